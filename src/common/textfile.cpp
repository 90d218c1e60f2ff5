#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif
#ifdef Q_OS_WIN
#include <io.h>
#include <qt_windows.h>
#endif

namespace TextFile {

namespace {

// Windows-1251, the code page of the program's files, compiled in: a system converter may be
// missing (Qt without ICU has none for it) and must never turn a file into nothing. Bytes below
// 0x80 are ASCII; these are the characters of 0x80 to 0xFF, as Windows maps them (the unassigned
// 0x98 to the control character U+0098, so that every byte reads back as it was written).
constexpr char16_t kUpperHalf[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // 0xB8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, // 0xC0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, // 0xC8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, // 0xD0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, // 0xD8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, // 0xE0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, // 0xE8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, // 0xF0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, // 0xF8
};

// What takes the place of a character the code page lacks, one byte for each such character.
constexpr char kUnmappable = '?';

// Every character is one byte, so both directions are a table lookup, and files of many
// megabytes are read and written at memory speed.
struct CodePage {
    char16_t toUnicode[256];
    QByteArray fromUnicode; // by UTF-16 unit; 0 where the code page has no such character
};

const CodePage &codePage()
{
    static const CodePage table = [] {
        CodePage t;
        t.fromUnicode = QByteArray(0x10000, '\0');
        for (int b = 0; b < 256; ++b) {
            const char16_t u = b < 0x80 ? char16_t(b) : kUpperHalf[b - 0x80];
            t.toUnicode[b] = u;
            t.fromUnicode[u] = char(b);
        }
        return t;
    }();
    return table;
}

// Asks for huge pages behind a large buffer that is about to be filled, where the system gives them
// on request (Linux's transparent huge pages in "madvise" mode). A file of 50 MB takes 150 MB of
// buffers on its way to the list; in pages of 4 KiB that is nearly 40,000 page faults, which on a
// virtual machine cost more than the reading and decoding themselves, in pages of 2 MiB 75.
void preferHugePages([[maybe_unused]] void *data, [[maybe_unused]] qsizetype bytes)
{
#ifdef Q_OS_LINUX
    constexpr quintptr kHuge = 2 * 1024 * 1024;
    if (bytes < qsizetype(4 * kHuge))
        return;
    const quintptr begin = (quintptr(data) + kHuge - 1) & ~(kHuge - 1);
    const quintptr end = (quintptr(data) + quintptr(bytes)) & ~(kHuge - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

// A string of `size` characters about to be filled.
QString stringToFill(qsizetype size)
{
    QString text(size, Qt::Uninitialized);
    preferHugePages(text.data(), size * qsizetype(sizeof(QChar)));
    return text;
}

bool fitsTable(QStringView text)
{
    const QByteArray &from = codePage().fromUnicode;
    for (const QChar c : text)
        if (c.unicode() != 0 && from.at(c.unicode()) == '\0')
            return false;
    return true;
}

} // namespace

QString decode(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder dec(QStringConverter::Utf16LE);
        return dec(bytes.mid(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder dec(QStringConverter::Utf16BE);
        return dec(bytes.mid(2));
    }
    const char16_t *to = codePage().toUnicode;
    QString text = stringToFill(bytes.size());
    QChar *out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(to[uchar(byte)]);
    return text;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QStringList decodeLines(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return splitLines(decode(bytes));
    // One byte a character: the line breaks are found in the bytes, and each line decoded alone.
    const char16_t *table = codePage().toUnicode;
    const char *data = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype breaks = 0;
    for (qsizetype i = 0; i < n; ++i)
        breaks += data[i] == '\n' || data[i] == '\r';
    QStringList lines;
    lines.reserve(breaks + 1);
    const auto take = [&](qsizetype from, qsizetype end) {
        QString line = stringToFill(end - from);
        QChar *out = line.data();
        for (qsizetype i = from; i < end; ++i)
            *out++ = QChar(table[uchar(data[i])]);
        lines.append(line);
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (data[i] == '\r' || data[i] == '\n') {
            take(start, i);
            if (data[i] == '\r' && i + 1 < n && data[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        take(start, n);
    return lines;
}

namespace {

// The lines in the code page, each ended by CR LF. A character the code page lacks becomes one
// kUnmappable, or, when `stopAtForeign`, ends the encoding with false and no bytes.
bool encodeTable(const QStringList &lines, QByteArray &bytes, bool stopAtForeign)
{
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    const QByteArray &from = codePage().fromUnicode;
    bytes = QByteArray(size, Qt::Uninitialized);
    preferHugePages(bytes.data(), bytes.size());
    char *out = bytes.data();
    for (const QString &line : lines) {
        const QChar *c = line.constData();
        const QChar *const end = c + line.size();
        for (; c != end; ++c) {
            const char byte = from.at(c->unicode());
            if (byte != '\0' || c->unicode() == 0) {
                *out++ = byte;
                continue;
            }
            if (stopAtForeign) {
                bytes.clear();
                return false;
            }
            *out++ = kUnmappable; // once for a character outside the 16-bit range too
            if (c->isHighSurrogate() && c + 1 != end && (c + 1)->isLowSurrogate())
                ++c;
        }
        *out++ = '\r';
        *out++ = '\n';
    }
    bytes.truncate(out - bytes.constData());
    return true;
}

} // namespace

bool encodeIfFits(const QStringList &lines, QByteArray &bytes)
{
    return encodeTable(lines, bytes, true);
}

QByteArray encode(const QStringList &lines)
{
    QByteArray bytes;
    encodeTable(lines, bytes, false);
    return bytes;
}

QByteArray encodeUtf8(const QStringList &lines)
{
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

bool fitsCodePage(const QString &text)
{
    return fitsTable(text);
}

QString foreignCharacters(const QString &text)
{
    QString found;
    for (char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        if (!fitsCodePage(one) && !found.contains(one))
            found += one;
    }
    return found;
}

QString quotedCharacters(const QString &characters)
{
    QStringList parts;
    for (char32_t c : characters.toUcs4())
        parts << QStringLiteral("«%1»").arg(QString::fromUcs4(&c, 1));
    return parts.join(QStringLiteral(", "));
}

QByteArray fingerprint(const QByteArray &bytes)
{
    return QByteArray::number(bytes.size()) + '/' + QByteArray::number(quint64(qHash(QByteArrayView(bytes), 0)), 16);
}

namespace {

QString notRegularFileText()
{
    return QStringLiteral("Это не обычный файл, а папка, канал или устройство: программа его не читает и не изменяет.");
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

QString tooBigText(qint64 size, qint64 maxSize)
{
    const double mb = std::ceil(double(size) * 10 / (1024 * 1024)) / 10;
    return QStringLiteral("Файл слишком большой (%1 МБ): программа читает файлы не больше %2 МБ. Файл оставлен как есть.")
        .arg(QLocale(QLocale::Russian).toString(mb, 'f', 1))
        .arg(maxSize / (1024 * 1024));
}

namespace {

// Opens `file` for reading when it is a regular file of at most `maxSize` bytes.
bool openToRead(QFile &file, QString *error, qint64 maxSize)
{
    const QFileInfo info(file.fileName());
    if (info.exists() && !info.isFile()) {
        setError(error, notRegularFileText());
        return false;
    }
    if (info.size() > maxSize) {
        setError(error, tooBigText(info.size(), maxSize));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, file.errorString());
        return false;
    }
    return true;
}

} // namespace

bool canRead(const QString &path, QString *error, qint64 maxSize)
{
    QFile file(path);
    return openToRead(file, error, maxSize);
}

bool readBytes(const QString &path, QByteArray &bytes, QString *error, qint64 maxSize)
{
    bytes.clear();
    QFile file(path);
    if (!openToRead(file, error, maxSize))
        return false;
    // What was measured is read in one go; a file that has grown since is read on, up to the limit.
    bytes.resize(qsizetype(std::min(file.size(), maxSize)));
    preferHugePages(bytes.data(), bytes.size());
    qint64 got = 0;
    while (got < bytes.size()) {
        const qint64 n = file.read(bytes.data() + got, bytes.size() - got);
        if (n <= 0)
            break;
        got += n;
    }
    bytes.truncate(qsizetype(got));
    for (QByteArray more; file.error() == QFileDevice::NoError && !(more = file.read(64 * 1024)).isEmpty();) {
        if (bytes.size() + more.size() > maxSize) {
            bytes.clear();
            setError(error, tooBigText(maxSize + 1, maxSize));
            return false;
        }
        bytes += more;
    }
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        setError(error, file.errorString());
        return false;
    }
    return true;
}

namespace {

// A file's size and times; size -1 for no file.
struct Stat {
    qint64 size = -1;
    QDateTime modified;
    QDateTime born;
};

Stat statOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return {info.size(), info.lastModified(), info.birthTime()};
}

// A file untouched for a while when it is read is vouched for by its size and times, as any later
// change then shows in them. How long depends on how finely the file system keeps times: a time of
// whole seconds may come from one that keeps them to two seconds (FAT); a finer one changes with
// the system's clock tick, a few milliseconds.
bool settled(const QDateTime &modified, const QDateTime &takenAt)
{
    if (!modified.isValid())
        return false;
    const qint64 needed = modified.time().msec() == 0 ? 3000 : 50;
    return modified.msecsTo(takenAt) >= needed;
}

} // namespace

Seen seenBytes(const QByteArray &bytes)
{
    return Seen{fingerprint(bytes), false, -1, {}, {}};
}

bool readSeen(const QString &path, QByteArray &bytes, Seen &seen, QString *error)
{
    const QDateTime takenAt = QDateTime::currentDateTimeUtc();
    const Stat before = statOf(path);
    if (before.size < 0 && !QFileInfo(path).isSymLink()) {
        bytes.clear();
        seen = Seen{fingerprint(QByteArray()), true, -1, {}, {}};
        return true;
    }
    if (!readBytes(path, bytes, error))
        return false;
    const Stat after = statOf(path);
    seen.fingerprint = fingerprint(bytes);
    seen.size = before.size;
    seen.modified = before.modified;
    seen.born = before.born;
    seen.vouched = before.size == after.size && before.modified == after.modified && before.born == after.born
                   && settled(before.modified, takenAt);
    return true;
}

Still stillAsSeen(const QString &path, const Seen &seen, QByteArray *bytes, Seen *now, QString *error)
{
    if (seen.vouched) {
        const Stat s = statOf(path);
        if (s.size == seen.size && s.modified == seen.modified && s.born == seen.born)
            return Still::Same;
    }
    QByteArray read;
    Seen fresh;
    if (!readSeen(path, read, fresh, error))
        return Still::Unreadable;
    const bool same = !seen.fingerprint.isEmpty() && fresh.fingerprint == seen.fingerprint;
    if (bytes)
        *bytes = std::move(read);
    if (now)
        *now = fresh;
    return same ? Still::Same : Still::Changed;
}

bool readLines(const QString &path, QStringList &lines, QString *error)
{
    QByteArray bytes;
    if (!readBytes(path, bytes, error))
        return false;
    lines = decodeLines(bytes);
    return true;
}

namespace {

// Whether the file's permissions let anyone write it: a file made read-only stays so, also for the
// administrator, whom the system would let write it anyway.
bool grantsWriting(const QFileInfo &info)
{
    // (WriteUser is no help: it says what this user may do, which for the administrator is anything.)
    constexpr auto anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return info.isWritable() && (info.permissions() & anyWrite);
}

QString writeProtectedText()
{
    return QStringLiteral("Файл защищён от записи: программа его не изменяет.");
}

QString linkText(const QFileInfo &link)
{
    return QStringLiteral("Это символическая ссылка на файл \"%1\": программа не изменяет файлы через ссылки, "
                          "чтобы не испортить файл в другом месте.")
        .arg(QDir::toNativeSeparators(link.symLinkTarget()));
}

// Puts what was written to `file` on the disk itself, so that the time a slow disk takes is spent
// before the file is checked and replaced, not between the two.
void syncToDisk(QFileDevice &file)
{
    if (file.handle() < 0)
        return;
#ifdef Q_OS_WIN
    ::FlushFileBuffers(reinterpret_cast<HANDLE>(::_get_osfhandle(file.handle())));
#else
    ::fsync(file.handle());
#endif
}

// Puts the file `from` in the place of `to`, replacing it, as one step of the file system, and
// without syncing again (what matters is on the disk already).
ReplaceResult renameOver(const QString &from, const QString &to, QString *error)
{
#ifdef Q_OS_WIN
    if (::MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
                      reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()),
                      MOVEFILE_REPLACE_EXISTING))
        return ReplaceResult::Replaced;
    const DWORD err = ::GetLastError();
    setError(error, qt_error_string(int(err)));
    // A program that reads the file (another copy of this one, a virus scanner) keeps it from
    // being replaced for as long as it has it open.
    if (err == ERROR_SHARING_VIOLATION || err == ERROR_LOCK_VIOLATION || err == ERROR_ACCESS_DENIED)
        return ReplaceResult::HeldOpen;
    return ReplaceResult::Failed;
#else
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return ReplaceResult::Replaced;
    setError(error, qt_error_string(errno));
    return ReplaceResult::Failed;
#endif
}

} // namespace

bool mayChange(const QString &path, QString *error)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        setError(error, linkText(info));
        return false;
    }
    if (!info.exists())
        return true;
    if (!info.isFile()) {
        setError(error, notRegularFileText());
        return false;
    }
    if (!grantsWriting(info)) {
        setError(error, writeProtectedText());
        return false;
    }
    return true;
}

QString temporaryTemplate(const QString &path)
{
    const QFileInfo info(path);
    return info.dir().filePath(u'.' + info.fileName() + QStringLiteral(".~ormeta-XXXXXX"));
}

ReplaceResult replaceBytes(const QString &path, const QByteArray &bytes, const std::function<bool()> &stillCurrent,
                           QString *error)
{
    if (!mayChange(path, error))
        return ReplaceResult::Failed;
    const QFileInfo old(path);
    QString tempPath;
    {
        QTemporaryFile temp(temporaryTemplate(path));
        if (!temp.open()) {
            setError(error, temp.errorString());
            return ReplaceResult::Failed;
        }
        // A new file gets the rights of the umask, an existing one keeps its own (a temporary file
        // is made for its owner alone). A write that stops short (a full disk, a size limit) fails
        // here.
        temp.setPermissions(old.exists() ? old.permissions() : newFilePermissions());
        if (temp.write(bytes) != bytes.size() || !temp.flush()) {
            setError(error, temp.errorString());
            return ReplaceResult::Failed;
        }
        syncToDisk(temp);
        // Closed for good only when the object goes (its close() keeps the file open), which
        // Windows needs before the file can be renamed.
        tempPath = temp.fileName();
        temp.setAutoRemove(false);
    }
    ReplaceResult replaced = ReplaceResult::Moved;
    if (!stillCurrent || stillCurrent())
        replaced = renameOver(tempPath, path, error);
    if (replaced != ReplaceResult::Replaced)
        QFile::remove(tempPath);
    return replaced;
}

// Replaces the file at `path` with `bytes` through a temporary file.
bool writeBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    return replaceBytes(path, bytes, {}, error) == ReplaceResult::Replaced;
}

QFileDevice::Permissions newFilePermissions()
{
    uint mask = 022;
#ifdef Q_OS_UNIX
    // The umask as the system reports it, else by setting it and back (the moment in between
    // could give a file made by another thread other rights).
    bool found = false;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                mask = line.mid(6).trimmed().toUInt(&found, 8);
                break;
            }
        }
    }
    if (!found) {
        const mode_t m = ::umask(022);
        ::umask(m);
        mask = uint(m);
    }
#endif
    const uint mode = 0666 & ~mask;
    QFileDevice::Permissions p;
    if (mode & 0400)
        p |= QFile::ReadOwner | QFile::ReadUser;
    if (mode & 0200)
        p |= QFile::WriteOwner | QFile::WriteUser;
    if (mode & 0040)
        p |= QFile::ReadGroup;
    if (mode & 0020)
        p |= QFile::WriteGroup;
    if (mode & 0004)
        p |= QFile::ReadOther;
    if (mode & 0002)
        p |= QFile::WriteOther;
    return p;
}

bool matchesWildcard(QStringView name, const QStringList &wildcards, Qt::CaseSensitivity cs)
{
    for (const QString &w : wildcards) {
        const qsizetype star = w.indexOf(u'*');
        if (star < 0) {
            if (name.compare(w, cs) == 0)
                return true;
            continue;
        }
        const QStringView head = QStringView(w).left(star);
        const QStringView tail = QStringView(w).mid(star + 1);
        if (name.size() >= head.size() + tail.size() && name.startsWith(head, cs) && name.endsWith(tail, cs))
            return true;
    }
    return false;
}

QStringList entriesLike(const QString &folder, const QStringList &wildcards, QDir::Filters filters,
                        QDir::SortFlags sort)
{
    const Qt::CaseSensitivity cs = filters.testFlag(QDir::CaseSensitive) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    QStringList found = QDir(folder).entryList(filters, sort);
    found.removeIf([&](const QString &name) { return !matchesWildcard(name, wildcards, cs); });
    return found;
}

QStringList interruptedSaves(const QString &folder, const QStringList &wildcards)
{
    // temporaryTemplate()'s names: the file's name behind a dot, then the mark and the six letters
    // and digits QTemporaryFile puts in place of the Xs.
    const QString mark = QStringLiteral(".~ormeta-");
    constexpr qsizetype kRandom = 6;
    const auto isRandom = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    };
    QStringList found;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::System)) {
        const qsizetype markAt = name.size() - kRandom - mark.size();
        if (markAt < 2 || !name.startsWith(u'.') || QStringView(name).mid(markAt, mark.size()) != mark)
            continue;
        const QStringView random = QStringView(name).right(kRandom);
        if (!std::all_of(random.begin(), random.end(), isRandom))
            continue;
        if (matchesWildcard(QStringView(name).mid(1, markAt - 1), wildcards, Qt::CaseSensitive))
            found << name;
    }
    return found;
}

QStringList removeInterruptedSaves(const QString &folder, const QStringList &wildcards, int minAgeSeconds)
{
    QStringList removed;
    const QDir dir(folder);
    const QDateTime now = QDateTime::currentDateTime();
    for (const QString &name : interruptedSaves(folder, wildcards)) {
        const QFileInfo info(dir.filePath(name));
        if (minAgeSeconds > 0 && info.lastModified().secsTo(now) < minAgeSeconds)
            continue;
        if (QFile::remove(info.filePath()))
            removed << name;
    }
    return removed;
}

bool writeLines(const QString &path, const QStringList &lines, QString *error)
{
    return writeBytes(path, encode(lines), error);
}

CreateResult createLines(const QString &path, const QStringList &lines, QString *error,
                         const std::function<bool()> &stopped)
{
    return createBytes(path, encode(lines), error, stopped);
}

CreateResult createBytes(const QString &path, const QByteArray &bytes, QString *error,
                         const std::function<bool()> &stopped)
{
    if (QFileInfo::exists(path))
        return CreateResult::Exists;
    // The content goes into a temporary file beside the new one first, so that nobody ever reads
    // it half written, and is then put in place under its name only if that name is still free.
    QTemporaryFile temp(temporaryTemplate(path));
    if (!temp.open() || temp.write(bytes) != bytes.size() || !temp.flush()) {
        setError(error, temp.errorString());
        return CreateResult::Failed;
    }
#ifdef Q_OS_UNIX
    // A temporary file is made for its owner alone; the template file gets the usual rights.
    temp.setPermissions(newFilePermissions());
#endif
    syncToDisk(temp);
    if (stopped && stopped())
        return CreateResult::Stopped;
#ifdef Q_OS_UNIX
    // A hard link is made only where no file of that name exists, as one step of the system.
    if (::link(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(path).constData()) == 0)
        return CreateResult::Created; // the temporary name goes with `temp`
    const int err = errno;
    if (err == EEXIST)
        return CreateResult::Exists;
    if (err != EPERM && err != EOPNOTSUPP && err != ENOSYS && err != EMLINK) {
        setError(error, qt_error_string(err));
        return CreateResult::Failed;
    }
    // A file system without hard links: renaming below checks for an existing file first.
#endif
    temp.close();
    if (QFileInfo::exists(path))
        return CreateResult::Exists;
    if (!temp.rename(path)) {
        if (QFileInfo::exists(path))
            return CreateResult::Exists;
        setError(error, temp.errorString());
        return CreateResult::Failed;
    }
    temp.setAutoRemove(false);
    return CreateResult::Created;
}

} // namespace TextFile
