#include "severityscores.h"

int SeverityScores::leadingScore(const QString &caption)
{
    if (caption.isEmpty())
        return 0;
    const int digit = caption.at(0).digitValue();
    return digit < 0 ? 0 : digit;
}

double SeverityScores::trailingWeight(const QString &caption)
{
    if (caption.isEmpty())
        return 0;
    const QChar last = caption.back();
    if (last == QLatin1Char('5'))
        return 0.5;
    const int digit = last.digitValue();
    return digit < 0 ? 0 : digit;
}

int SeverityScores::trailingDigit(const QString &caption)
{
    if (caption.isEmpty())
        return 0;
    const int digit = caption.back().digitValue();
    return digit < 0 ? 0 : digit;
}

SeverityScores SeverityScores::count(const QList<QList<ScoreMark>> &severityGroups,
                                     const QList<ScoreMark> &reflux,
                                     const QList<ScoreMark> &obstruction,
                                     const QList<ScoreMark> &disability)
{
    SeverityScores s;
    for (const QList<ScoreMark> &group : severityGroups)
        for (const ScoreMark &m : group)
            if (m.checked)
                s.clinicalScore = static_cast<quint16>(s.clinicalScore + leadingScore(m.caption));
    for (const ScoreMark &m : reflux)
        if (m.checked)
            s.refluxScore += trailingWeight(m.caption);
    for (const ScoreMark &m : obstruction)
        if (m.checked)
            s.obstructionScore = static_cast<quint16>(s.obstructionScore + trailingDigit(m.caption));
    for (const ScoreMark &m : disability)
        if (m.checked)
            s.disabilityScore = static_cast<quint16>(s.disabilityScore + leadingScore(m.caption));
    return s;
}

QString SeverityScores::refluxText(double value, const QLocale &locale)
{
    // Digits stay Latin whatever the locale; only the separator is regional.
    QString text = QString::number(value, 'g', 15);
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    return text;
}

QString SeverityScores::scoreLine(const QLocale &locale) const
{
    return QStringLiteral("Тяжесть: ") + QString::number(clinicalScore)
           + QStringLiteral(", Рефлюкс: ") + refluxText(refluxScore, locale)
           + QStringLiteral(", Обструкция: ") + QString::number(obstructionScore)
           + QStringLiteral(", Нетрудоспособность: ") + QString::number(disabilityScore)
           + QLatin1Char('.');
}

QString SeverityScores::outputText(const QString &ceapText, const QString &scoreLine)
{
    if (ceapText.isEmpty())
        return scoreLine;
    return ceapText + QStringLiteral("\r\n") + scoreLine;
}
