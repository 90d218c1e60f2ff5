#pragma once
// The user's templates of the composer's tabs: one text file per template in the program's
// folder, named after the tab's panel and a three-digit number ("pnVD001.ftm" … "pnVD999.ftm").
//
// Line 1 is the template's name; then, in the panel order, one line per stored item: a ticked
// check box as its name; a line edit whose text differs from its stored keyword as "*", name, "-",
// text; a non-empty text edit as "$", name, "-", its lines joined by "Њ".

#include "diagnosis/diagnosismodel.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// The object a template list entry owns.
struct DiagnosisTemplate {
    QString name;
    QString path; // full path of the file
};
Q_DECLARE_METATYPE(DiagnosisTemplate)

namespace DiagnosisTemplates {

// The separator of a text edit's lines within one file line.
inline constexpr char16_t kStoredLineBreak = u'\u040A'; // "Њ"

// The file lines of a template named `name` holding the current state of `panel`.
QStringList fileLines(const Diagnosis::Panel &panel, const QString &name);

// The first free file "<panel>NNN.ftm" of `folder`, NNN from 001 to 999; empty when all are taken.
QString freeFile(const QString &folder, const QString &panelName);

// The templates of the panel found in `folder`, sorted by name without regard to letter case.
QList<DiagnosisTemplate> readList(const QString &folder, const QString &panelName);

// One change a template makes to its tab.
struct Step {
    enum Kind { Tick, SetText, AddTextLines };
    Kind kind = Tick;
    QString name;
    QStringList values; // SetText: the text; AddTextLines: the lines to add
};

// The changes of a template's lines (its name line excluded). Empty lines, lines naming no item of
// the panel and lines naming an item of another kind than the line says are left out.
QList<Step> parse(const QStringList &lines, const Diagnosis::Panel &panel);

// Makes the changes one after another, each raising the item's event as the user's change would.
void apply(Diagnosis::Composer &composer, const QList<Step> &steps);

enum class SaveResult { Saved, NotEncodable, NoFreeNumber, WriteFailed };
// Saves the panel's state under `name` in the first free file. `path` receives the file chosen
// (also on a write failure), `error` the system's reason of a failure.
SaveResult save(const QString &folder, const Diagnosis::Panel &panel, const QString &name,
                QString *path = nullptr, QString *error = nullptr);

// Reads the template file completely and adds it to the tab of `panelName`. On a read failure
// changes nothing and returns false with the system's reason in `error`.
bool applyFile(Diagnosis::Composer &composer, const QString &panelName, const QString &path,
               QString *error = nullptr);

} // namespace DiagnosisTemplates
