#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryFile>

#include <cmath>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace TextFile {

namespace {

constexpr const char *kCodePage = "windows-1251";

// Windows-1251 gives every character one byte, so both directions are a table lookup; the tables
// are made once from the system's converter, so that they say exactly what it says. Files of
// many megabytes are then read and written at memory speed.
struct CodePage {
    char16_t toUnicode[256];
    QByteArray fromUnicode; // by UTF-16 unit; 0 where the code page has no such character
};

const CodePage &codePage()
{
    static const CodePage table = [] {
        CodePage t;
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            QStringDecoder dec(kCodePage);
            const QString one = dec(QByteArrayView(&byte, 1));
            t.toUnicode[b] = one.size() == 1 && !dec.hasError() ? one.at(0).unicode() : char16_t(0xFFFD);
        }
        t.fromUnicode = QByteArray(0x10000, '\0');
        for (int b = 1; b < 256; ++b) {
            const char16_t u = t.toUnicode[b];
            QStringEncoder enc(kCodePage);
            const QByteArray back = enc(QStringView(&u, 1));
            // only characters that come back as they went (U+0000 is byte 0 anyway)
            if (!enc.hasError() && back.size() == 1 && uchar(back.at(0)) == b)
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

bool encodeIfFits(const QStringList &lines, QByteArray &bytes)
{
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    const QByteArray &from = codePage().fromUnicode;
    bytes = QByteArray(size, Qt::Uninitialized);
    preferHugePages(bytes.data(), bytes.size());
    char *out = bytes.data();
    for (const QString &line : lines) {
        for (const QChar c : line) {
            const char byte = from.at(c.unicode());
            if (byte == '\0' && c.unicode() != 0) {
                bytes.clear();
                return false;
            }
            *out++ = byte;
        }
        *out++ = '\r';
        *out++ = '\n';
    }
    return true;
}

QByteArray encode(const QStringList &lines)
{
    QByteArray bytes;
    if (encodeIfFits(lines, bytes))
        return bytes;
    // What the code page lacks, the system's converter replaces.
    QString text;
    for (const QString &line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    QStringEncoder enc(kCodePage);
    return enc(text);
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

QString tooBigText(qint64 size)
{
    const double mb = std::ceil(double(size) * 10 / (1024 * 1024)) / 10;
    return QStringLiteral("Файл слишком большой (%1 МБ): программа читает файлы не больше %2 МБ. Файл оставлен как есть.")
        .arg(QLocale(QLocale::Russian).toString(mb, 'f', 1))
        .arg(MaxFileSize / (1024 * 1024));
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

namespace {

// Opens `file` for reading when it is a regular file of at most MaxFileSize bytes.
bool openToRead(QFile &file, QString *error)
{
    const QFileInfo info(file.fileName());
    if (info.exists() && !info.isFile()) {
        setError(error, notRegularFileText());
        return false;
    }
    if (info.size() > MaxFileSize) {
        setError(error, tooBigText(info.size()));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, file.errorString());
        return false;
    }
    return true;
}

} // namespace

bool canRead(const QString &path, QString *error)
{
    QFile file(path);
    return openToRead(file, error);
}

bool readBytes(const QString &path, QByteArray &bytes, QString *error)
{
    bytes.clear();
    QFile file(path);
    if (!openToRead(file, error))
        return false;
    // What was measured is read in one go; a file that has grown since is read on, up to the limit.
    bytes.resize(qsizetype(std::min(file.size(), MaxFileSize)));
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
        if (bytes.size() + more.size() > MaxFileSize) {
            bytes.clear();
            setError(error, tooBigText(MaxFileSize + 1));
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

// Puts what was written on the disk itself, so that the time a slow disk takes is spent before the
// file is checked and replaced, not after. Elsewhere the save's commit does it.
void syncToDisk([[maybe_unused]] QFileDevice &file)
{
#ifdef Q_OS_UNIX
    if (file.handle() >= 0)
        ::fsync(file.handle());
#endif
}

} // namespace

ReplaceResult replaceBytes(const QString &path, const QByteArray &bytes, const std::function<bool()> &stillCurrent,
                           QString *error)
{
    const QFileInfo old(path);
    if (old.exists() && !old.isFile()) {
        setError(error, notRegularFileText());
        return ReplaceResult::Failed;
    }
    if (old.exists() && !grantsWriting(old)) {
        setError(error, QStringLiteral("Файл защищён от записи: программа его не изменяет."));
        return ReplaceResult::Failed;
    }
    // flush() before commit(): QSaveFile's commit does not notice a write that stopped short
    // (a full disk, a size limit) and would put the cut file in place of the old one. A new file
    // gets the rights of the umask from QSaveFile, an existing one keeps its own.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(error, file.errorString());
        return ReplaceResult::Failed;
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        setError(error, file.errorString());
        file.cancelWriting();
        return ReplaceResult::Failed;
    }
    syncToDisk(file);
    if (stillCurrent && !stillCurrent()) {
        file.cancelWriting();
        return ReplaceResult::Moved;
    }
    if (!file.commit()) {
        setError(error, file.errorString());
        return ReplaceResult::Failed;
    }
    return ReplaceResult::Replaced;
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

QStringList interruptedSaves(const QString &folder, const QString &namePattern)
{
    // QSaveFile and QTemporaryFile add a dot and six random letters to the file's name. A name a
    // person gives ("CEAPTmplts.ftm.backup", ".Backup", ".BACKUP") is not taken for one: the
    // random letters are taken only with a capital after the first and a small letter somewhere,
    // as all but one in twenty of them have.
    const QRegularExpression temporary(QRegularExpression::anchoredPattern(
        QStringLiteral("(?:%1)\\.(?=[A-Za-z]*[a-z])[A-Za-z](?=[a-z]*[A-Z])[A-Za-z]{5}").arg(namePattern)));
    QStringList found;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        if (temporary.match(name).hasMatch())
            found << name;
    return found;
}

QStringList removeInterruptedSaves(const QString &folder, const QString &namePattern)
{
    QStringList removed;
    const QDir dir(folder);
    for (const QString &name : interruptedSaves(folder, namePattern))
        if (QFile::remove(dir.filePath(name)))
            removed << name;
    return removed;
}

bool writeLines(const QString &path, const QStringList &lines, QString *error)
{
    return writeBytes(path, encode(lines), error);
}

CreateResult createLines(const QString &path, const QStringList &lines, QString *error)
{
    return createBytes(path, encode(lines), error);
}

CreateResult createBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    if (QFileInfo::exists(path))
        return CreateResult::Exists;
    // The content goes into a temporary file beside the new one first, so that nobody ever reads
    // it half written, and is then put in place under its name only if that name is still free.
    QTemporaryFile temp(path + QStringLiteral(".XXXXXX"));
    if (!temp.open() || temp.write(bytes) != bytes.size() || !temp.flush()) {
        setError(error, temp.errorString());
        return CreateResult::Failed;
    }
#ifdef Q_OS_UNIX
    // A temporary file is made for its owner alone; the template file gets the usual rights.
    temp.setPermissions(newFilePermissions());
    ::fsync(temp.handle());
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
