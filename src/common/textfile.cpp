#include "textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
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
    bool fits = true;
    for (const QString &line : lines) {
        size += line.size() + 2;
        fits = fits && fitsTable(line);
    }
    if (!fits) { // what the code page lacks, the system's converter replaces
        QString text;
        text.reserve(size);
        for (const QString &line : lines) {
            text += line;
            text += QStringLiteral("\r\n");
        }
        QStringEncoder enc(kCodePage);
        return enc(text);
    }
    const QByteArray &from = codePage().fromUnicode;
    QByteArray bytes(size, Qt::Uninitialized);
    char *out = bytes.data();
    for (const QString &line : lines) {
        for (const QChar c : line)
            *out++ = from.at(c.unicode());
        *out++ = '\r';
        *out++ = '\n';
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
