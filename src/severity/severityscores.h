#pragma once
// The four scores of the severity window, read from the captions of the ticked options, and the
// score line that follows the two CEAP code lines.

#include <QList>
#include <QLocale>
#include <QString>

// One radio button or check box as the scoring reads it.
struct ScoreMark {
    QString caption;
    bool checked = false;
};

struct SeverityScores {
    quint16 clinicalScore = 0;    // severity: the ten checked item scores, 0 to 30
    double refluxScore = 0;       // reflux: weights of the ticked segments, 0 to 10 in halves
    quint16 obstructionScore = 0; // obstruction: weights of the ticked segments, 0 to 9
    quint16 disabilityScore = 0;  // disability: the checked grade, 0 to 3

    // The score of a radio caption: its first character as a digit (0 if it is none).
    static int leadingScore(const QString &caption);
    // The weight of a check box caption: its last character; "5" stands for one half
    // (the captions end "0,5"), any other digit for its value, anything else for 0.
    static double trailingWeight(const QString &caption);

    // The last character of a caption as a digit (0 if it is none).
    static int trailingDigit(const QString &caption);

    // Sums the checked marks: every checked radio of the severity groups by its first
    // character, the ticked reflux and obstruction boxes by their last character, and the
    // checked disability radio by its first character.
    static SeverityScores count(const QList<QList<ScoreMark>> &severityGroups,
                                const QList<ScoreMark> &reflux, const QList<ScoreMark> &obstruction,
                                const QList<ScoreMark> &disability);

    // refluxScore in the shortest general form (no trailing zeros, at most 15 significant digits)
    // with the decimal separator of `locale`.
    static QString refluxText(double value, const QLocale &locale);

    // "Тяжесть: 6, Рефлюкс: 2, Обструкция: 4, Нетрудоспособность: 1."
    QString scoreLine(const QLocale &locale = QLocale::system()) const;

    // The window's output: the main window's text unchanged, CR LF and the score line, without a
    // line break at the end. An empty main text gives the score line alone.
    static QString outputText(const QString &ceapText, const QString &scoreLine);
};
