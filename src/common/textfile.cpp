#include "textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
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
    QString text(bytes.size(), Qt::Uninitialized);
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
        QString line(end - from, Qt::Uninitialized);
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

QByteArray encode(const QStringList &lines)
{
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    const QByteArray &from = codePage().fromUnicode;
    QByteArray bytes(size, Qt::Uninitialized);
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
            *out++ = kUnmappable; // once for a character outside the 16-bit range too
            if (c->isHighSurrogate() && c + 1 != end && (c + 1)->isLowSurrogate())
                ++c;
        }
        *out++ = '\r';
        *out++ = '\n';
    }
    bytes.truncate(out - bytes.constData());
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

bool readBytes(const QString &path, QByteArray &bytes, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool readLines(const QString &path, QStringList &lines, QString *error)
{
    QByteArray bytes;
    if (!readBytes(path, bytes, error))
        return false;
    lines = decodeLines(bytes);
    return true;
}

// Replaces the file at `path` with `bytes` through a temporary file.
bool writeBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    // flush() before commit(): QSaveFile's commit does not notice a write that stopped short
    // (a full disk, a size limit) and would put the cut file in place of the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

bool writeLines(const QString &path, const QStringList &lines, QString *error)
{
    return writeBytes(path, encode(lines), error);
}

bool writeLinesUtf8(const QString &path, const QStringList &lines, QString *error)
{
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return writeBytes(path, bytes, error);
}

CreateResult createLines(const QString &path, const QStringList &lines, QString *error)
{
    if (QFileInfo::exists(path))
        return CreateResult::Exists;
    // The content goes into a temporary file beside the new one first, so that nobody ever reads
    // it half written, and is then put in place under its name only if that name is still free.
    QTemporaryFile temp(path + QStringLiteral(".XXXXXX"));
    const QByteArray bytes = encode(lines);
    if (!temp.open() || temp.write(bytes) != bytes.size() || !temp.flush()) {
        if (error)
            *error = temp.errorString();
        return CreateResult::Failed;
    }
#ifdef Q_OS_UNIX
    ::fsync(temp.handle());
    // A hard link is made only where no file of that name exists, as one step of the system.
    if (::link(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(path).constData()) == 0)
        return CreateResult::Created; // the temporary name goes with `temp`
    const int err = errno;
    if (err == EEXIST)
        return CreateResult::Exists;
    if (err != EPERM && err != EOPNOTSUPP && err != ENOSYS && err != EMLINK) {
        if (error)
            *error = qt_error_string(err);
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
        if (error)
            *error = temp.errorString();
        return CreateResult::Failed;
    }
    temp.setAutoRemove(false);
    return CreateResult::Created;
}

} // namespace TextFile
