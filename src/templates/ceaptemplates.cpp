/*
 * Keeps the user's own templates in a text file, four lines to a template, next to a fixed list of
 * presets, and saves changes while other copies of the program may be using the same file.
 * create() and deleteChosen() pass a small edit to change(), which gets the lock from
 * beginChange(), rereads a changed file, applies the edit to m_own and has writeList() replace the
 * file if it is still as last seen. If another copy got in first, the edit is undone and repeated
 * on the newer content. m_seen describes the bytes that m_own was read from or written as, and
 * m_chosenOwn has to follow its row through rereads and deletions. CeapTemplatesReader does the
 * reading on a thread of its own, and CeapTemplates::take() puts such a result into the list.
 */
#include "ceaptemplates.h"

#include "common/changelock.h"
#include "common/textfile.h"
#include "common/texts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>

namespace {

// A line break inside a cell would shift every following template by a line; it is stored as a blank.
using Texts::oneLine;

// The bytes of the file for `lines`: the code page, or UTF-8 behind its byte-order mark for text
// that the code page cannot hold (possible only from a file read in UTF-8 or UTF-16).
QByteArray fileBytes(const QStringList &lines)
{
    QByteArray bytes;
    return TextFile::encodeIfFits(lines, bytes) ? bytes : TextFile::encodeUtf8(lines);
}

// "шаблон" after a number, as in "301 шаблон", "2 шаблона", "256 шаблонов".
QString templatesWord(int n)
{
    // The last digit decides except in the teens, hence the second test: 21 and 101 take this
    // form, 11 and 111 do not.
    if (n % 10 == 1 && n % 100 != 11)
        return QStringLiteral("шаблон");
    // 2 to 4, 22 to 24 and so on, but not 12 to 14: 112 leaves 12 after % 100 and falls through to
    // the last form.
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14))
        return QStringLiteral("шаблона");
    return QStringLiteral("шаблонов");
}

} // namespace

QString CeapTemplates::fileName()
{
    return QStringLiteral("CEAPTmplts.ftm");
}

const QList<CeapTemplate> &CeapTemplates::presets()
{
    // Built once on the first call, so the returned reference stays valid. The fields stand in the
    // order column0, name, comment, selection, and column0 is empty in these rows.
    static const QList<CeapTemplate> rows{
        {QString(), QStringLiteral("Норма"), QStringLiteral("C0,A En An Pn"),
         QStringLiteral("Panel12@cbPn Panel8@cbC0 Panel9@rbCA Panel10@cbEn Panel11@cbAn Panel15@RadioButton4 ")},
        {QString(), QStringLiteral("Флебопатия"), QStringLiteral("C0,S Ep An Pn"),
         QStringLiteral("Panel12@cbPn Panel8@cbC0 Panel9@rbCS Panel10@cbEp Panel11@cbAn Panel15@RadioButton4 ")},
        {QString(), QStringLiteral("Ретикулярный варикоз"), QStringLiteral("C1,A Ep As Pr:Tel,Ret"),
         QStringLiteral("pnPrr@cbPrTel SectionP Panel12 pnPrr@cbPrRet SectionP Panel12 Panel8@cbC1 "
                        "Panel9@rbCA Panel10@cbEp Panel11@cbAs Panel15@RadioButton4 ")},
        {QString(), QStringLiteral("Варикоз в БПВ до голени"), QStringLiteral("C2,3,S Ep As Pr:GSVa,GSVb"),
         QStringLiteral("pnPrr@cbPrGSVa SectionP Panel12 pnPrr@cbPrGSVb SectionP Panel12 Panel8@cbC2 "
                        "Panel8@cbC3 Panel9@rbCS Panel10@cbEp Panel11@cbAs Panel15@RadioButton4 ")},
        {QString(), QStringLiteral("Варикоз в МПВ"), QStringLiteral("C2,3,S Ep As Pr:SSV"),
         QStringLiteral("pnPrr@cbPrSSV SectionP Panel12 Panel8@cbC2 Panel8@cbC3 Panel9@rbCS "
                        "Panel10@cbEp Panel11@cbAs Panel15@RadioButton4 ")},
        {QString(), QStringLiteral("Варикоз в БПВ с язвой"), QStringLiteral("C2,3,4a,4b,6,S Ep As Pr:GSVa,GSVb"),
         QStringLiteral("pnPrr@cbPrGSVa SectionP Panel12 pnPrr@cbPrGSVb SectionP Panel12 Panel8@cbC2 "
                        "Panel8@cbC3 Panel8@cbC4a Panel8@cbC4b Panel8@cbC6 Panel9@rbCS Panel10@cbEp "
                        "Panel11@cbAs Panel15@RadioButton4 ")},
        {QString(), QStringLiteral("Латеральный варикоз"), QStringLiteral("C2,S Ep As Pr:NSV"),
         QStringLiteral("pnPrr@cbPrNSV SectionP Panel12 Panel8@cbC2 Panel9@rbCS Panel10@cbEp "
                        "Panel11@cbAs Panel15@RadioButton4 ")},
    };
    return rows;
}

QList<CeapTemplate> CeapTemplates::rowsFromLines(const QStringList &lines)
{
    QList<CeapTemplate> rows{CeapTemplate{}};
    rows.reserve(lines.size() / 4 + 1);
    int column = 0;
    for (const QString &line : lines) {
        // A new row is opened only when a further line needs it, so four lines give one row
        // without a blank one after it, and five give two, the second with only column0 filled.
        if (column > 3) {
            column = 0;
            rows.append(CeapTemplate{});
        }
        CeapTemplate &row = rows.last();
        // This order is the file format; linesFromRows() writes the cells in the same one, and the
        // two must change together.
        QString *cells[4] = {&row.column0, &row.name, &row.comment, &row.selection};
        *cells[column] = line;
        ++column;
    }
    return rows;
}

QStringList CeapTemplates::linesFromRows(const QList<CeapTemplate> &rows)
{
    QStringList lines;
    for (const CeapTemplate &row : rows) {
        // The blank row that stands for an empty list is left out here, so an empty list becomes
        // no lines at all. A row with other cells filled but no name is dropped as well.
        if (row.name.isEmpty())
            continue;
        // Empty cells are written as empty lines: exactly four lines per row keep the rows after
        // it in step.
        lines << oneLine(row.column0) << oneLine(row.name) << oneLine(row.comment) << oneLine(row.selection);
    }
    return lines;
}

// Returns an empty string when both texts can be stored; otherwise one sentence for each text with
// foreign characters, then the advice, joined by line breaks.
QString CeapTemplates::unsavableText(const QString &name, const QString &comment)
{
    QStringList problems;
    const QString inName = TextFile::foreignCharacters(name);
    if (!inName.isEmpty())
        problems << QStringLiteral("В названии шаблона есть знаки, которые нельзя сохранить в файле шаблонов: %1.")
                        .arg(TextFile::quotedCharacters(inName));
    const QString inComment = TextFile::foreignCharacters(comment);
    if (!inComment.isEmpty())
        problems << QStringLiteral("В комментарии к шаблону есть знаки, которые нельзя сохранить в файле шаблонов: %1.")
                        .arg(TextFile::quotedCharacters(inComment));
    if (problems.isEmpty())
        return QString();
    problems << QStringLiteral("Замените или удалите их, и шаблон можно будет сохранить.");
    return problems.join(u'\n');
}

QString CeapTemplates::fullListText(int count)
{
    const QString holds = count > MaxOwnTemplates
        ? QStringLiteral("В списке «Мои шаблоны» %1 %2, а вмещает он не больше %3.")
              .arg(count).arg(templatesWord(count)).arg(MaxOwnTemplates)
        : QStringLiteral("В списке «Мои шаблоны» уже %1 %2: больше он не вмещает.").arg(count).arg(templatesWord(count));
    // How many templates must go before one more fits: a list exactly at the limit gives 1, a list
    // three over it gives 4.
    const int excess = count - MaxOwnTemplates + 1;
    const QString rule = excess <= 1
        ? QStringLiteral("Удалите хотя бы один ненужный шаблон, и можно будет создать новый.")
        : QStringLiteral("Удалите не меньше %1 %2, и можно будет создать новый.")
              .arg(excess)
              .arg(excess % 10 == 1 && excess % 100 != 11 ? QStringLiteral("ненужного шаблона")
                                                           : QStringLiteral("ненужных шаблонов"));
    return holds + u'\n' + rule;
}

CeapTemplates::CeapTemplates(const QString &folder)
    : CeapTemplates(std::make_shared<DataFolder::TemplatesFolder>(folder))
{
}

CeapTemplates::CeapTemplates(std::shared_ptr<DataFolder::TemplatesFolder> folder)
    : m_folder(std::move(folder))
    , m_seen(TextFile::seenBytes(QByteArray())) // what a missing or empty file gives
{
}

QString CeapTemplates::filePath() const
{
    return QDir(m_folder->path()).filePath(fileName());
}

// Rows without a name are not counted, so the blank row of an empty list uses up none of the
// limit.
int CeapTemplates::ownTemplateCount() const
{
    int n = 0;
    for (const CeapTemplate &row : m_own)
        if (!row.name.isEmpty())
            ++n;
    return n;
}

// List and m_seen are set together: a later comparison with m_seen is only worth something if it
// describes the bytes this list came from.
void CeapTemplates::takeFile(const QByteArray &bytes, const TextFile::Seen &seen)
{
    m_own = rowsFromLines(TextFile::decodeLines(bytes));
    m_seen = seen;
}

TemplatesFileResult CeapTemplates::load()
{
    return take(readFile(filePath()));
}

// Touches no member of an object, which lets CeapTemplatesReader run it on another thread. A
// missing file is not an error: it comes back with exists false and no rows.
OwnTemplatesFile CeapTemplates::readFile(const QString &path)
{
    OwnTemplatesFile file;
    file.result.path = path;
    file.exists = QFileInfo::exists(path);
    if (!file.exists)
        return file;
    QByteArray bytes;
    if (TextFile::readSeen(path, bytes, file.seen, &file.result.reason)) {
        file.own = rowsFromLines(TextFile::decodeLines(bytes));
    } else {
        file.result.ok = false;
        if (file.result.reason.isEmpty())
            file.result.reason = QStringLiteral("Файл не удалось прочитать.");
    }
    return file;
}

// Takes over what readFile() found. For a missing file both m_own and m_seen stay as they are;
// after the constructor m_seen already stands for an empty file, so the first save can go ahead.
TemplatesFileResult CeapTemplates::take(OwnTemplatesFile file)
{
    if (!file.exists)
        return file.result;
    if (file.result.ok) {
        m_own = std::move(file.own);
        m_seen = file.seen;
    } else {
        // With nothing seen, writeList() refuses to replace the file, and the next readIfChanged()
        // reads it in full instead of comparing. The list itself is left alone.
        m_seen.reset();
    }
    return file.result;
}

// Writes m_own to result.path, which beginChange() must have set. On success m_seen moves on to
// the new bytes; on failure m_own is not rolled back here, that is left to change().
TextFile::ReplaceResult CeapTemplates::writeList(TemplatesFileResult &result, const ChangeLock::Stopped &stopped)
{
    const QByteArray bytes = fileBytes(linesFromRows(m_own));
    if (bytes.size() > TextFile::MaxFileSize) {
        // the program would refuse its own file at the next start
        result.ok = false;
        result.reason = QStringLiteral("С этим шаблоном файл шаблонов стал бы больше %1 МБ, а программа читает файлы "
                                       "не больше %1 МБ.")
                            .arg(TextFile::MaxFileSize / (1024 * 1024));
        return TextFile::ReplaceResult::Failed;
    }
    const std::optional<TextFile::Seen> seen = m_seen;
    bool wasStopped = false;
    // Passed to replaceBytes() as the condition for replacing. A stop and a changed file both
    // answer false, so wasStopped records which it was. An empty m_seen also answers false.
    const auto stillCurrent = [&] {
        if (m_beforeReplace)
            m_beforeReplace();
        if (stopped && stopped()) {
            wasStopped = true;
            return false;
        }
        return seen && TextFile::stillAsSeen(result.path, *seen) == TextFile::Still::Same;
    };
    const TextFile::ReplaceResult replaced = TextFile::replaceBytes(result.path, bytes, stillCurrent, &result.reason);
    result.ok = replaced == TextFile::ReplaceResult::Replaced;
    if (result.ok) {
        // Times of a file just written cannot vouch for it yet: the next look reads it once.
        m_seen = TextFile::seenBytes(bytes);
        result.reason.clear();
    } else if (wasStopped) {
        result.cancelled = true;
        result.reason = QStringLiteral("Сохранение остановлено.");
        // Reported as Failed whatever replaceBytes() returned, because change() would take Moved
        // as a reason to try again.
        return TextFile::ReplaceResult::Failed;
    } else if (replaced == TextFile::ReplaceResult::Moved) {
        result.reason = QStringLiteral("Файл изменила другая копия программы.");
    } else if (result.reason.isEmpty()) {
        result.reason = QStringLiteral("Файл не удалось записать.");
    }
    return replaced;
}

// Returns null when the change must not go on, with the reason in result. Otherwise the caller has
// to keep the returned object until the file is written, since the lock is held through it.
std::unique_ptr<ChangeLock> CeapTemplates::beginChange(TemplatesFileResult &result,
                                                      const ChangeLock::KeepWaiting &keepWaiting)
{
    const DataFolder::TemplatesFolder::Move move = m_folder->prepareChange(keepWaiting);
    // Asked for only after prepareChange(), so that the path is the one the folder has once that
    // step is done.
    result.path = filePath();
    if (move.cancelled) {
        result.ok = false;
        result.cancelled = true;
        result.reason = QStringLiteral("Файл шаблонов занят другой копией программы.");
        return nullptr;
    }
    if (!move.ok) {
        result.ok = false;
        result.path = move.path;
        result.reason = move.reason;
        return nullptr;
    }
    result.copiedTo = move.copiedTo;
    auto lock = std::make_unique<ChangeLock>(m_folder->path(), fileName(), keepWaiting);
    switch (lock->state()) {
    case ChangeLock::State::Locked:
    // Where locks do not work the change still goes ahead, and the comparison in writeList() alone
    // guards against other writers.
    case ChangeLock::State::Unavailable:
        return lock;
    case ChangeLock::State::Busy:
        result.ok = false;
        result.cancelled = true;
        result.reason = QStringLiteral("Файл шаблонов занят другой копией программы.");
        return nullptr;
    case ChangeLock::State::Foreign:
        result.ok = false;
        result.path = lock->path();
        result.reason = ChangeLock::foreignLockText(lock->path());
        return nullptr;
    }
    return nullptr;
}

// Writes the list as it stands, without rereading the file first. If the file has changed since it
// was last seen, the save fails instead of merging or trying again, and m_own keeps its rows.
TemplatesFileResult CeapTemplates::save()
{
    TemplatesFileResult result;
    const std::unique_ptr<ChangeLock> lock = beginChange(result, {});
    if (!lock)
        return result;
    for (CeapTemplate &row : m_own) // as the file gives them back
        for (QString *cell : {&row.column0, &row.name, &row.comment, &row.selection})
            *cell = oneLine(*cell);
    writeList(result);
    return result;
}

// Brings m_own up to date with the file. Returns false only when the file could not be read, and
// then the list, m_seen and the highlight are untouched; true covers both an unchanged file and a
// reread one, told apart by result.refreshed.
bool CeapTemplates::readIfChanged(TemplatesFileResult &result)
{
    result.path = filePath();
    QByteArray bytes;
    TextFile::Seen now;
    QString reason;
    // Without an m_seen there is nothing to compare with, so a successful read counts as Changed
    // and the list is rebuilt from it.
    const TextFile::Still still = m_seen ? TextFile::stillAsSeen(result.path, *m_seen, &bytes, &now, &reason)
                                  : TextFile::readSeen(result.path, bytes, now, &reason) ? TextFile::Still::Changed
                                                                                       : TextFile::Still::Unreadable;
    if (still == TextFile::Still::Unreadable) {
        result.ok = false;
        result.reason = reason.isEmpty() ? QStringLiteral("Файл не удалось прочитать.") : reason;
        return false;
    }
    if (still == TextFile::Still::Same) {
        if (!now.fingerprint.isEmpty())
            m_seen = now; // read again: its times may vouch for it from now on
        return true;
    }
    // The highlight follows its template: to the equal row nearest its old place.
    const bool hadChosen = canDelete();
    // Copied before takeFile() replaces the list, as the old index may mean a different row
    // afterwards.
    const CeapTemplate chosen = hadChosen ? m_own.at(m_chosenOwn) : CeapTemplate{};
    const int oldPlace = m_chosenOwn;
    takeFile(bytes, now);
    m_chosenOwn = -1;
    if (hadChosen) {
        for (int r = 0; r < m_own.size(); ++r) {
            // With the old place 5 and equal rows at 2 and 6, row 6 wins. On a tie, such as 4 and
            // 6, the strict comparison keeps the earlier row. When no row is equal, the highlight
            // stays at -1.
            if (m_own.at(r) == chosen && (m_chosenOwn < 0 || std::abs(r - oldPlace) < std::abs(m_chosenOwn - oldPlace)))
                m_chosenOwn = r;
        }
    }
    result.refreshed = true;
    return true;
}

// Only reads, so it takes no lock.
TemplatesFileResult CeapTemplates::refresh()
{
    TemplatesFileResult result;
    readIfChanged(result);
    return result;
}

// The index may be -1 for no choice, or one past the end after the last row was deleted, and it
// may point at the blank row; each of these means there is nothing to delete.
bool CeapTemplates::canDelete() const
{
    return m_chosenOwn >= 0 && m_chosenOwn < m_own.size() && !m_own.at(m_chosenOwn).name.isEmpty();
}

bool CeapTemplates::canCreate() const
{
    return ownTemplateCount() < MaxOwnTemplates;
}

bool CeapTemplates::appendTemplate(const CeapTemplate &row)
{
    if (!canCreate())
        return false;
    m_own.append(row);
    return true;
}

// Leaves at least one row: when no named one remains, a blank row is put in, just as
// rowsFromLines() gives for an empty file.
void CeapTemplates::dropNamelessRows()
{
    QList<CeapTemplate> kept;
    for (const CeapTemplate &row : m_own)
        if (!row.name.isEmpty())
            kept.append(row);
    if (kept.isEmpty())
        kept.append(CeapTemplate{});
    m_own = kept;
}

// The place a row will have once the nameless rows are dropped: in a list of blank, A, B, row 2
// gives 1.
int CeapTemplates::namedIndex(int row) const
{
    int n = 0;
    for (int r = 0; r < row && r < m_own.size(); ++r)
        if (!m_own.at(r).name.isEmpty())
            ++n;
    return n;
}

// Runs apply on the list as the file holds it now, then writes. apply may be called several times,
// each time on a restored or reread list, so it must not count on having run once. When it returns
// false it must have left the list unchanged, because nothing is rolled back on that path; what it
// noted in result goes to the caller.
TemplatesFileResult CeapTemplates::change(const std::function<bool(TemplatesFileResult &)> &apply,
                                          const ChangeLock::KeepWaiting &keepWaiting, const ChangeLock::Stopped &stopped)
{
    TemplatesFileResult result;
    const std::unique_ptr<ChangeLock> lock = beginChange(result, keepWaiting);
    if (!lock) {
        if (result.cancelled) { // the list shows the file as it is
            TemplatesFileResult now;
            readIfChanged(now);
            result.refreshed = now.refreshed;
        }
        return result;
    }
    // Without the lock (where locks do not work) the check before replacing is all there is; with
    // it, the check also catches a writer that does not take the lock.
    constexpr int kAttempts = 20;
    // Windows: how long a file another program keeps open is tried again.
    constexpr int kHeldOpenMs = 3000;
    constexpr int kHeldOpenStepMs = 100;
    QElapsedTimer heldOpen;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // what an attempt that found the file changed said goes with it
        result.ok = true;
        result.reason.clear();
        if (!readIfChanged(result))
            return result; // not written over a file that could not be read
        // Taken after the reread, so that undoing brings back the file's content and not the older
        // list the call began with.
        const QList<CeapTemplate> before = m_own;
        const int chosenBefore = m_chosenOwn;
        if (!apply(result))
            return result;
        const TextFile::ReplaceResult replaced = writeList(result, stopped);
        if (replaced == TextFile::ReplaceResult::Replaced || replaced == TextFile::ReplaceResult::Failed) {
            if (!result.ok) { // the list shows the file as it is
                m_own = before;
                m_chosenOwn = chosenBefore;
            }
            return result;
        }
        // The edit is taken out before the next attempt; otherwise an unchanged file would not be
        // reread and the edit would be applied twice, a created template appearing two times.
        m_own = before;
        m_chosenOwn = chosenBefore;
        if (replaced == TextFile::ReplaceResult::HeldOpen) {
            // Another program reads the file at this moment: tried again shortly, waiting as for
            // another copy; reported when it stays open.
            if (!heldOpen.isValid())
                heldOpen.start();
            // The timer is started once per call and not restarted, so all waits together are held
            // to 3000 ms, about 30 steps of 100 ms. Without keepWaiting the first refusal is
            // final.
            if (!keepWaiting || heldOpen.elapsed() >= kHeldOpenMs) {
                result.reason = QStringLiteral("Файл открыт другой программой, и заменить его не удалось: %1")
                                    .arg(result.reason);
                return result;
            }
            if (!keepWaiting()) {
                result.cancelled = true;
                result.reason = QStringLiteral("Файл шаблонов занят другой копией программы.");
                return result;
            }
            QThread::msleep(kHeldOpenStepMs);
            // Cancels the loop's increment: waiting for a file held open is limited by time, and
            // the 20 attempts are left for files that keep changing.
            --attempt;
        }
        // Moved: another copy replaced the file while this one wrote: the change is made again on
        // what the file holds now.
    }
    result.ok = false;
    result.reason = QStringLiteral("Файл всё время меняет другая копия программы.");
    return result;
}

TemplatesFileResult CeapTemplates::create(const CeapTemplate &row, const ChangeLock::KeepWaiting &keepWaiting,
                                          const ChangeLock::Stopped &stopped)
{
    // Stored as the file will give it back.
    const CeapTemplate stored{oneLine(row.column0), oneLine(row.name), oneLine(row.comment), oneLine(row.selection)};
    // A full list is reported through result.full, not as a file error: change() returns with ok
    // still true, so callers must look at both. The limit is tested after the reread and therefore
    // counts templates added by other copies. stored may be captured by reference because change()
    // calls the lambda before it returns.
    return change(
        [this, &stored](TemplatesFileResult &result) {
            if (appendTemplate(stored))
                return true;
            result.full = true;
            return false;
        },
        keepWaiting, stopped);
}

TemplatesFileResult CeapTemplates::deleteChosen(const ChangeLock::KeepWaiting &keepWaiting,
                                                const ChangeLock::Stopped &stopped)
{
    // Nothing chosen means no lock is taken and the file is not touched.
    if (!canDelete()) {
        TemplatesFileResult result;
        result.path = filePath();
        return result;
    }
    return change(
        [this](TemplatesFileResult &result) {
            // Asked again because the reread in change() may have found no row equal to the chosen
            // one and set m_chosenOwn to -1.
            if (!canDelete()) { // another copy deleted it meanwhile
                result.gone = true;
                return false;
            }
            // The list becomes what the file gives back: the named rows, the deleted one left out.
            const int place = namedIndex(m_chosenOwn);
            // Clearing the name is what deletes the row, since dropNamelessRows() then removes it.
            // The place must be worked out before that, while the old index still fits the list.
            m_own[m_chosenOwn].name.clear();
            dropNamelessRows();
            // The highlight passes to the row that followed: with A, B, C and B deleted, place 1
            // is now C. After deleting C, place 2 lies past the end and canDelete() says no.
            m_chosenOwn = place;
            return true;
        },
        keepWaiting, stopped);
}

QStringList CeapTemplates::removeInterruptedSaves()
{
    return ChangeLock::removeInterruptedSaves(m_folder->dataFolder(), fileName(), {fileName()});
}

// Checks on the calling thread whether an existing file can be read and starts the thread only if
// so. A missing file also goes to the thread, where readFile() reports it.
CeapTemplatesReader::CeapTemplatesReader(const QString &path) : m_file(std::make_shared<OwnTemplatesFile>())
{
    m_checked.path = path;
    if (QFileInfo::exists(path) && !TextFile::canRead(path, &m_checked.reason)) {
        m_checked.ok = false;
        // Set so that CeapTemplates::take() treats this as a failed read; with exists false it
        // would return early and keep its old m_seen.
        m_file->exists = true;
        m_file->result = m_checked;
        return;
    }
    // The thread holds its own share of the result object and writes to it with no lock, so nobody
    // may look at it before the thread has ended.
    m_thread.reset(QThread::create([path, file = m_file] { *file = CeapTemplates::readFile(path); }));
    m_thread->start();
}

CeapTemplatesReader::~CeapTemplatesReader()
{
    // A QThread must not be destroyed while it is running, so leaving early still waits for the
    // read to finish.
    if (m_thread)
        m_thread->wait();
}

// Blocks until the read is done. The result is moved out, so it can be taken only once.
OwnTemplatesFile CeapTemplatesReader::take()
{
    if (m_thread)
        m_thread->wait();
    return std::move(*m_file);
}
