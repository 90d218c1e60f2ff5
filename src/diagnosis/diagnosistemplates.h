#pragma once
// The user's templates of the composer's tabs: one text file per template in the program's
// folder, named after the tab's panel and a three-digit number ("pnVD001.ftm" … "pnVD999.ftm").
//
// Line 1 is the template's name; then, in the panel order, one line per stored item: a ticked
// check box as its name; a line edit whose text differs from its stored keyword as "*", name, "-",
// text; a non-empty text edit as "$", name, "-", its lines joined by "Њ".

#include "common/changelock.h"
#include "diagnosis/composer.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// The object a template list entry owns.
struct DiagnosisTemplate {
    QString name;   // the first line; the file's name for a file without lines or one that cannot be read
    QString path;   // full path of the file
    QByteArray fingerprint; // of the file's content as the list read it
    QString error;  // the system's reason when the file could not be read

    // Whether `other` is this template as another reading of a folder (perhaps another folder:
    // the templates moved) lists it: the same file name, holding the same.
    bool sameAs(const DiagnosisTemplate &other) const;
};
Q_DECLARE_METATYPE(DiagnosisTemplate)

namespace DiagnosisTemplates {

// The separator of a text edit's lines within one file line.
inline constexpr char16_t kStoredLineBreak = u'\u040A'; // "Њ"

// The largest template file the program reads: the program writes a few hundred bytes; a bigger
// file is listed with a message, as one that cannot be read, and is never read whole.
inline constexpr qint64 MaxFileSize = 1024 * 1024;

// The file lines of a template named `name` holding the current state of `panel`.
QStringList fileLines(const Diagnosis::Panel &panel, const QString &name);

// The names of the template files of the panels: "<panel>*.ftm" for each.
QStringList fileFilters(const QStringList &panelNames);

// Removes the temporary files that saves interrupted in `folder` left behind ("pnVD001.ftm.XXXXXX"),
// when no other copy of the program is saving or deleting a template. Returns the names removed.
QStringList removeInterruptedSaves(const QString &folder, const QStringList &panelNames);

// The first free file "<panel>NNN.ftm" of `folder`, NNN from 001 to 999; empty when all are taken.
QString freeFile(const QString &folder, const QString &panelName);

// The templates of the panel found in `folder`, sorted by name without regard to letter case. A
// file that cannot be read is listed too, under its file name and with its `error`, so that the
// user learns of it and can delete it.
QList<DiagnosisTemplate> readList(const QString &folder, const QString &panelName);

// Empty when a template named `name` of the panel's current state can be written in the code page
// of the template files, else a message for the user naming the characters that cannot.
QString unsavableText(const Diagnosis::Panel &panel, const QString &name);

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

// Makes the changes one after another, each raising the item's event as the user's change would;
// the lines added to a text edit are added in one change, and the tab's mark and the output text
// are brought up to date once, at the end.
void apply(Diagnosis::Composer &composer, const QList<Step> &steps);

enum class SaveResult { Saved, NotEncodable, NoFreeNumber, WriteFailed, Busy };
// Saves the panel's state under `name` in the first free file, chosen as it is written: a file
// that exists, also one another copy of the program writes at the same moment, is never replaced.
// While another copy saves or deletes a template, waits as long as `keepWaiting` says (Busy when
// it stops, or when `stopped` says so before the file appears). `path` receives the file chosen
// (also on a write failure), `error` the reason of a failure.
SaveResult save(const QString &folder, const Diagnosis::Panel &panel, const QString &name,
                QString *path = nullptr, QString *error = nullptr, const ChangeLock::KeepWaiting &keepWaiting = {},
                const ChangeLock::Stopped &stopped = {});
// The same with the file's lines built already (fileLines()), for the panel named `panelName`:
// works in any thread.
SaveResult saveLines(const QString &folder, const QString &panelName, const QStringList &lines,
                     QString *path = nullptr, QString *error = nullptr, const ChangeLock::KeepWaiting &keepWaiting = {},
                     const ChangeLock::Stopped &stopped = {});

// Reads the template file completely and adds it to the tab of `panelName`. On a read failure
// changes nothing and returns false with the system's reason in `error`.
bool applyFile(Diagnosis::Composer &composer, const QString &panelName, const QString &path,
               QString *error = nullptr);

enum class EntryResult { Done, Changed, Gone, Failed, Busy };
// Adds the template of a list entry to the tab of `panelName`, when its file still holds what the
// list read. A file that now holds another template (another copy of the program deleted the
// entry's template and saved a new one under its number) is Changed and applies nothing, a file
// that is no longer there Gone; a file that cannot be read Failed, with the reason in `error`.
EntryResult applyEntry(Diagnosis::Composer &composer, const QString &panelName, const DiagnosisTemplate &entry,
                       QString *error = nullptr);
// Deletes the file of a list entry, when it still holds what the list read (an entry listed as
// unreadable: when it still cannot be read), checked immediately before it is deleted. A template
// already deleted is Gone, one replaced by a new one under the same number Changed and stays; a
// failure to read or delete is Failed, with the reason in `error`, and so is a file made
// read-only, which the program never deletes. Waits for another copy as save() does (Busy also
// when `stopped` says so before the file is deleted).
EntryResult remove(const DiagnosisTemplate &entry, QString *error = nullptr,
                   const ChangeLock::KeepWaiting &keepWaiting = {}, const ChangeLock::Stopped &stopped = {});

} // namespace DiagnosisTemplates
