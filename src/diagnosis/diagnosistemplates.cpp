/*
 * Writes the state of a panel to a small text file and plays such a file back into the composer.
 * The first line of a file is the template's name, and each further line stands for one item.
 * Saving turns the panel into lines and puts them into a new numbered file; applying turns lines
 * into steps and runs them as one joint change. Saving and deleting first take a lock on the
 * folder. A list entry keeps the fingerprint of the bytes it was read from, and applying or
 * deleting an entry goes ahead on a readable file only while that fingerprint still matches.
 */
#include "diagnosistemplates.h"

#include "common/changelock.h"
#include "common/textfile.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace DiagnosisTemplates {

using Diagnosis::Item;
using Diagnosis::Kind;

namespace {

QStringList textLines(const QString &text)
{
    return TextFile::splitLines(text);
}

// File names follow the file system's rules for letter case.
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseSensitive;
#endif

QDir::Filters listFilters()
{
    QDir::Filters f = QDir::Files | QDir::Hidden;
    // QDir matches name patterns without regard to case unless this flag is set, so it has to
    // follow the same rule as the comparisons of file names.
    if (kFileNameCase == Qt::CaseSensitive)
        f |= QDir::CaseSensitive;
    return f;
}

// Saving and deleting templates wait for each other across the running copies of the program.
const QString kLockName = QStringLiteral("DiagnosisTemplates");

// How the file of a list entry stands now, against what the list read.
enum class FileNow { Same, Gone, Changed, Unreadable };

// `lines` receives the lines of a file that is the Same, `readError` the reason of a failed reading.
FileNow checkEntry(const DiagnosisTemplate &entry, QStringList *lines, QString *readError)
{
    QByteArray bytes;
    if (!TextFile::readBytes(entry.path, bytes, readError, MaxFileSize)) {
        if (readError->isEmpty())
            *readError = QStringLiteral("Файл не удалось прочитать.");
        // exists() follows links, so it is also false for a link whose target is missing. Such a
        // link still takes up its name, hence it counts as unreadable and not as gone.
        if (!QFileInfo::exists(entry.path) && !QFileInfo(entry.path).isSymLink())
            return FileNow::Gone;
        return FileNow::Unreadable;
    }
    // An entry listed with an error has no fingerprint to compare with, so a file that has become
    // readable since then counts as changed.
    if (!entry.error.isEmpty() || TextFile::fingerprint(bytes) != entry.fingerprint)
        return FileNow::Changed;
    // Decoded from the very bytes that were compared: a second reading could meet other content.
    if (lines)
        *lines = TextFile::decodeLines(bytes);
    return FileNow::Same;
}

} // namespace

// Item lines come in panel order: a ticked box gives its bare name, a line edit "*name-text", a
// text edit "$name-text". Unticked boxes are left out, so a template can tick boxes but has no way
// to say that one is to be unticked.
QStringList fileLines(const Diagnosis::Panel &panel, const QString &name)
{
    QStringList lines{name};
    for (const Item &i : panel.items) {
        switch (i.kind) {
        case Kind::CheckBox:
            if (i.checked)
                lines.append(i.name);
            break;
        case Kind::LineEdit:
            // Only a text that differs from the stored keyword is written. A line edit that was
            // emptied does differ, so it is stored as "*name-" and applying it empties the field
            // again.
            if (i.text != i.keyword)
                lines.append(QStringLiteral("*") + i.name + QStringLiteral("-") + i.text);
            break;
        case Kind::TextEdit: {
            const QStringList ml = textLines(i.text);
            // One item has to stay on one line of the file, so the lines of the text are joined
            // with the stored line break, which parse() splits at again.
            if (!ml.isEmpty() && !i.text.isEmpty())
                lines.append(QStringLiteral("$") + i.name + QStringLiteral("-") + ml.join(QChar(kStoredLineBreak)));
            break;
        }
        }
    }
    return lines;
}

QStringList fileFilters(const QStringList &panelNames)
{
    QStringList filters;
    for (const QString &p : panelNames)
        filters << p + QStringLiteral("*.ftm");
    return filters;
}

QStringList removeInterruptedSaves(const QString &folder, const QStringList &panelNames)
{
    // No panel names would mean an empty filter list, which names no files to look at, so the
    // folder is left alone.
    if (panelNames.isEmpty())
        return {};
    return ChangeLock::removeInterruptedSaves(folder, kLockName, fileFilters(panelNames));
}

// Returns the lowest unused number, so the number of a deleted template is taken again: with
// pnVD001.ftm and pnVD003.ftm present, the result is pnVD002.ftm. It is empty when 001 to 999 are
// all taken. The name is not reserved, and the caller must be ready to find it taken when creating
// the file.
QString freeFile(const QString &folder, const QString &panelName)
{
    const QDir dir(folder);
    for (int n = 1; n <= 999; ++n) {
        const QString path =
            dir.filePath(panelName + QStringLiteral("%1.ftm").arg(n, 3, 10, QLatin1Char('0')));
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) // a link to nothing takes its name too
            return path;
    }
    return QString();
}

QList<DiagnosisTemplate> readList(const QString &folder, const QString &panelName)
{
    QList<DiagnosisTemplate> list;
    const QDir dir(folder);
    const QStringList files =
        TextFile::entriesLike(folder, {panelName + QStringLiteral("*.ftm")}, listFilters(), QDir::Name);
    for (const QString &file : files) {
        if (!file.startsWith(panelName, kFileNameCase))
            continue;
        DiagnosisTemplate entry;
        entry.path = dir.absoluteFilePath(file);
        QByteArray bytes;
        QStringList lines;
        if (TextFile::readBytes(entry.path, bytes, &entry.error, MaxFileSize)) {
            entry.fingerprint = TextFile::fingerprint(bytes);
            lines = TextFile::decodeLines(bytes);
        } else if (entry.error.isEmpty()) {
            entry.error = QStringLiteral("Файл не удалось прочитать.");
        }
        // A file without lines, or one that cannot be read, gets an entry under its file name, so
        // that it can be deleted.
        entry.name = lines.isEmpty() ? QFileInfo(file).completeBaseName() : lines.first();
        list.append(entry);
    }
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Entries with equal names keep the order of the file listing, because the sort is stable.
    std::stable_sort(list.begin(), list.end(), [&collator](const DiagnosisTemplate &a, const DiagnosisTemplate &b) {
        return collator.compare(a.name.toCaseFolded(), b.name.toCaseFolded()) < 0;
    });
    return list;
}

// Returns the message for the user, or an empty string when everything can be written. Name and
// entered texts are checked apart, so that the message tells where the characters are.
QString unsavableText(const Diagnosis::Panel &panel, const QString &name)
{
    QStringList problems;
    const QString inName = TextFile::foreignCharacters(name);
    if (!inName.isEmpty())
        problems << QStringLiteral("В имени шаблона есть знаки, которые нельзя записать в файл шаблона "
                                   "(кодировка Windows-1251): %1.")
                        .arg(TextFile::quotedCharacters(inName));
    // Built by fileLines() so that just the texts that would be written are checked. The name line
    // is left empty and dropped, as the name has its own check above.
    QStringList texts = fileLines(panel, QString());
    texts.removeFirst();
    const QString inTexts = TextFile::foreignCharacters(texts.join(u'\n'));
    if (!inTexts.isEmpty())
        problems << QStringLiteral("В тексте, введённом на вкладке, есть знаки, которые нельзя записать в файл шаблона "
                                   "(кодировка Windows-1251): %1.")
                        .arg(TextFile::quotedCharacters(inTexts));
    if (problems.isEmpty())
        return QString();
    problems.prepend(QStringLiteral("Шаблон не сохранён."));
    problems << QStringLiteral("Замените или удалите эти знаки и сохраните шаблон снова.");
    return problems.join(u'\n');
}

// Lines that name no item of the panel, or an item of another kind than their prefix calls for,
// are passed over, and the rest of the template still applies. The caller removes the name line
// first, since it could otherwise be taken for an item.
QList<Step> parse(const QStringList &lines, const Diagnosis::Panel &panel)
{
    QList<Step> steps;
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        const QChar first = line.at(0);
        if (first == u'*' || first == u'$') {
            // The first dash ends the name, so the value may contain dashes: "*edX-5-7" has its
            // dash at index 4 and gives the name "edX" and the value "5-7". Item names must
            // therefore have no dash.
            const qsizetype dash = line.indexOf(u'-');
            if (dash < 0)
                continue;
            const QString name = line.mid(1, dash - 1);
            const QString value = line.mid(dash + 1);
            const Item *item = panel.find(name);
            if (!item)
                continue;
            if (first == u'*' && item->kind == Kind::LineEdit)
                steps.append({Step::SetText, name, {value}});
            else if (first == u'$' && item->kind == Kind::TextEdit)
                steps.append({Step::AddTextLines, name, value.split(QChar(kStoredLineBreak))});
            continue;
        }
        const Item *item = panel.find(line);
        if (item && item->kind == Kind::CheckBox)
            steps.append({Step::Tick, line, {}});
    }
    return steps;
}

// A template is laid over the present state: boxes are ticked, line edits are replaced, and text
// edits are added to. Items that the template doesn't mention get no step.
void apply(Diagnosis::Composer &composer, const QList<Step> &steps)
{
    composer.changeTogether([&composer, &steps] {
        for (const Step &s : steps) {
            switch (s.kind) {
            case Step::Tick:
                composer.setChecked(s.name, true);
                break;
            case Step::SetText:
                composer.setText(s.name, s.values.value(0));
                break;
            case Step::AddTextLines: {
                // The present text is looked up when the step runs, not while parsing, so the new
                // lines follow what the field holds by then: "a\nb" with the piece "c" becomes
                // "a\nb\nc".
                const Item *textEdit = composer.item(s.name);
                if (!textEdit)
                    break;
                // The pieces become lines of their own after the text edit's lines, in one change; the
                // text ends without a line break.
                QStringList lines = textLines(textEdit->text);
                lines += s.values;
                composer.setText(s.name, lines.join(u'\n'));
                break;
            }
            }
        }
    });
}

SaveResult save(const QString &folder, const Diagnosis::Panel &panel, const QString &name, QString *path,
                QString *error, const ChangeLock::KeepWaiting &keepWaiting, const ChangeLock::Stopped &stopped)
{
    return saveLines(folder, panel.name, fileLines(panel, name), path, error, keepWaiting, stopped);
}

SaveResult saveLines(const QString &folder, const QString &panelName, const QStringList &lines, QString *path,
                     QString *error, const ChangeLock::KeepWaiting &keepWaiting, const ChangeLock::Stopped &stopped)
{
    // Checked before the lock is asked for, so text that the code page can't hold causes no
    // waiting and leaves no file behind.
    if (!TextFile::fitsCodePage(lines.join(u'\n')))
        return SaveResult::NotEncodable;
    // A new file never replaces one: without the lock (where locks do not work) saving is as safe.
    const ChangeLock lock(folder, kLockName, keepWaiting);
    if (lock.state() == ChangeLock::State::Busy)
        return SaveResult::Busy;
    if (lock.state() == ChangeLock::State::Foreign) {
        if (path)
            *path = lock.path();
        if (error)
            *error = ChangeLock::foreignLockText(lock.path());
        return SaveResult::WriteFailed;
    }
    // Each round asks for a free name anew, since the name just tried may have been taken
    // meanwhile. The limit keeps the loop finite if creation keeps finding the file there.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QString file = freeFile(folder, panelName);
        if (file.isEmpty())
            break;
        // Set before the file is created, so that after a failed write the caller can name the
        // file concerned.
        if (path)
            *path = file;
        switch (TextFile::createLines(file, lines, error, stopped)) {
        case TextFile::CreateResult::Created:
            return SaveResult::Saved;
        case TextFile::CreateResult::Exists:
            continue; // written by another copy a moment ago: the next free number
        case TextFile::CreateResult::Stopped:
            return SaveResult::Busy;
        case TextFile::CreateResult::Failed:
            return SaveResult::WriteFailed;
        }
    }
    return SaveResult::NoFreeNumber;
}

// Reads the file as it is now, with no fingerprint to hold it against. False means that reading
// failed; an unknown panel gives true and changes nothing.
bool applyFile(Diagnosis::Composer &composer, const QString &panelName, const QString &path, QString *error)
{
    const Diagnosis::Panel *panel = composer.panel(panelName);
    if (!panel)
        return true;
    QByteArray bytes;
    if (!TextFile::readBytes(path, bytes, error, MaxFileSize))
        return false;
    QStringList lines = TextFile::decodeLines(bytes);
    // The first line is the template's name and not an item. A file without lines gives no steps.
    if (!lines.isEmpty())
        lines.removeFirst();
    apply(composer, parse(lines, *panel));
    return true;
}

EntryResult applyEntry(Diagnosis::Composer &composer, const QString &panelName, const DiagnosisTemplate &entry,
                       QString *error)
{
    const Diagnosis::Panel *panel = composer.panel(panelName);
    if (!panel)
        return EntryResult::Done;
    QStringList lines;
    // Kept apart from the caller's error, which is filled only when the result is Failed.
    QString readError;
    switch (checkEntry(entry, &lines, &readError)) {
    case FileNow::Same:
        break;
    case FileNow::Changed:
        return EntryResult::Changed;
    case FileNow::Gone:
        return EntryResult::Gone;
    case FileNow::Unreadable:
        if (error)
            *error = readError;
        return EntryResult::Failed;
    }
    if (!lines.isEmpty())
        lines.removeFirst();
    apply(composer, parse(lines, *panel));
    return EntryResult::Done;
}

EntryResult remove(const DiagnosisTemplate &entry, QString *error, const ChangeLock::KeepWaiting &keepWaiting,
                   const ChangeLock::Stopped &stopped)
{
    // Held until the function returns, so the check of the file and its removal happen under the
    // same lock. The check has to come after it, because the file may change during the wait.
    const ChangeLock lock(QFileInfo(entry.path).absolutePath(), kLockName, keepWaiting);
    if (lock.state() == ChangeLock::State::Busy)
        return EntryResult::Busy;
    if (lock.state() == ChangeLock::State::Foreign) {
        if (error)
            *error = ChangeLock::foreignLockText(lock.path());
        return EntryResult::Failed;
    }
    QString readError;
    switch (checkEntry(entry, nullptr, &readError)) {
    case FileNow::Same:
        // A link goes alone, whatever it points to; a file made read-only stays, as the CEAP
        // templates file does.
        if (!QFileInfo(entry.path).isSymLink() && !TextFile::mayChange(entry.path, error))
            return EntryResult::Failed;
        break;
    case FileNow::Gone:
        return EntryResult::Gone;
    case FileNow::Changed:
        return EntryResult::Changed;
    case FileNow::Unreadable:
        if (!entry.error.isEmpty())
            break; // listed as unreadable, and still so: the user deletes it for that
        if (error)
            *error = readError;
        return EntryResult::Failed;
    }
    // The last point at which the deletion can be called off; it is reported like a busy lock,
    // with the file still in place.
    if (stopped && stopped())
        return EntryResult::Busy;
    QFile file(entry.path);
    if (!file.remove()) {
        // The file may have vanished after the check, which is told apart from a removal that was
        // refused.
        if (!QFileInfo::exists(entry.path))
            return EntryResult::Gone;
        if (error)
            *error = file.errorString();
        return EntryResult::Failed;
    }
    return EntryResult::Done;
}

} // namespace DiagnosisTemplates

// Compares the file name without its folder, the fingerprint, and whether reading failed, but not
// the wording of the error. The fingerprint matters because a number can be reused: a new template
// under the name of a deleted one differs from it by content.
bool DiagnosisTemplate::sameAs(const DiagnosisTemplate &other) const
{
    return QFileInfo(path).fileName().compare(QFileInfo(other.path).fileName(), DiagnosisTemplates::kFileNameCase) == 0
           && fingerprint == other.fingerprint && error.isEmpty() == other.error.isEmpty();
}
