/*
 * Tests the TextFile functions that turn lines of text into Windows-1251 files and back. Some
 * tests write real files into a temporary folder and read them again; the others hand bytes or
 * strings straight to decode, encode and fitsCodePage. The code page is checked twice over:
 * against a few characters spelled out in the tests, then unit by unit against the converter of
 * the system, where there is one. Slots whose names end in _data supply the rows for the slot of
 * the same name, which Qt Test runs once per row.
 */
#include "common/textfile.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_WIN
#include "testutil/fileheldopen.h"
#include <qt_windows.h>
#else
#include <unistd.h>
#endif

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// slot ending in _data is not a test of its own.
class TestTextFile : public QObject
{
    Q_OBJECT
private slots:
    void readsEncodingsAndLineEnds_data();
    void readsEncodingsAndLineEnds();
    void writesCp1251WithCrLf();
    void roundTripKeepsTrailingBlanksAndEmptyLines();
    void failedWriteKeepsOldFile();
    void missingFileReportsError();
    void codePageCheck();
    void codePageEveryByte();
    void codePageEveryCharacter();
    void unmappableCharacters_data();
    void unmappableCharacters();
    void cyrillicPaths();
};

// The encoder writes no byte order mark unless asked to, so the rows that use these two helpers
// put FF FE or FE FF in front themselves.
static QByteArray utf16le(const QString &s)
{
    QStringEncoder enc(QStringConverter::Utf16LE);
    return enc(s);
}
static QByteArray utf16be(const QString &s)
{
    QStringEncoder enc(QStringConverter::Utf16BE);
    return enc(s);
}

// The first six rows spell the same three lines in different encodings and line ends, some with a
// final break and some without. They share one expected list, which fixes the rule that a final
// break ends the last line and starts no further one. So no bytes give no lines, while a single
// break gives one empty line.
void TestTextFile::readsEncodingsAndLineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    const QStringList ru{QStringLiteral("Имя шаблона"), QString(), QStringLiteral("Њ x ")};
    const QByteArray cp = "\xC8\xEC\xFF \xF8\xE0\xE1\xEB\xEE\xED\xE0"; // "Имя шаблона"
    const QString crlf = ru.join(QStringLiteral("\r\n"));
    QTest::newRow("cp1251 crlf") << cp + "\r\n\r\n\x8C x \r\n" << ru;
    QTest::newRow("cp1251 lf no final break") << cp + "\n\n\x8C x " << ru;
    QTest::newRow("cp1251 cr") << cp + "\r\r\x8C x \r" << ru;
    QTest::newRow("utf8 bom") << QByteArray("\xEF\xBB\xBF" + crlf.toUtf8()) << ru;
    QTest::newRow("utf16le bom") << QByteArray("\xFF\xFE" + utf16le(crlf + QStringLiteral("\n"))) << ru;
    QTest::newRow("utf16be bom") << QByteArray("\xFE\xFF" + utf16be(crlf)) << ru;
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("only a break") << QByteArray("\r\n") << QStringList{QString()};
    QTest::newRow("mixed ends") << QByteArray("a\r\nb\nc\rd") << QStringList{"a", "b", "c", "d"};
    // CR LF counts as one break, but CR CR LF as two and LF CR as two. The bytes therefore split
    // as a, CR, CR LF, b, LF, CR, c, with an empty line between the two breaks of each pair.
    QTest::newRow("lone CR before CR LF, LF before CR") << QByteArray("a\r\r\nb\n\rc") << QStringList{"a", "", "b", "", "c"};
}

void TestTextFile::readsEncodingsAndLineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.ftm"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    // Closing flushes the buffered bytes, so that readLines finds them on the disk.
    f.close();
    QStringList read;
    QVERIFY(TextFile::readLines(path, read));
    QCOMPARE(read, lines);
    // decodeLines has to agree with decoding first and splitting afterwards, for each encoding in
    // the rows.
    QCOMPARE(TextFile::decodeLines(bytes), TextFile::splitLines(TextFile::decode(bytes)));
}

void TestTextFile::writesCp1251WithCrLf()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.ftm"));
    QVERIFY(TextFile::writeLines(path, {QStringLiteral("Аб"), QStringLiteral("Њ")}));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Each line gets its own CR LF, the last one too: C0 E1 is "Аб" and 8C is "Њ".
    QCOMPARE(f.readAll(), QByteArray("\xC0\xE1\r\n\x8C\r\n"));
    f.close(); // Windows replaces no file that is open

    // An empty list replaces the earlier content with a file of no bytes, not with a lone line
    // break.
    QVERIFY(TextFile::writeLines(path, {}));
    QCOMPARE(QFileInfo(path).size(), 0);
}

void TestTextFile::roundTripKeepsTrailingBlanksAndEmptyLines()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.ftm"));
    // The list begins and ends with an empty line and holds a line with a trailing blank. The last
    // empty line survives because it is written as a break of its own after the break that ends
    // the line before it.
    const QStringList lines{QString(), QStringLiteral("Норма"), QStringLiteral("C0,A En An Pn"),
                            QStringLiteral("Panel12@cbPn Panel8@cbC0 "), QString()};
    QVERIFY(TextFile::writeLines(path, lines));
    QStringList read;
    QVERIFY(TextFile::readLines(path, read));
    QCOMPARE(read, lines);
}

void TestTextFile::failedWriteKeepsOldFile()
{
#ifndef Q_OS_WIN
    // Root is not held back by the permission bits, so the write would succeed and the test could
    // not provoke its failure.
    if (geteuid() == 0)
        QSKIP("root writes into read-only folders");
#endif
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.ftm"));
    QVERIFY(TextFile::writeLines(path, {QStringLiteral("old")}));
    QString error;
#ifdef Q_OS_WIN
    {
        const FileHeldOpen held(path); // a folder made read-only can still be written on Windows
        // Without this check, a file that was not really held would make the next line fail for a
        // misleading reason.
        QVERIFY(held.isHeld());
        QVERIFY(!TextFile::writeLines(path, {QStringLiteral("new")}, &error));
    }
#else
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QVERIFY(!TextFile::writeLines(path, {QStringLiteral("new")}, &error));
    // Write permission comes back so that the temporary folder can be emptied and removed when the
    // test ends.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
#endif
    QVERIFY(!error.isEmpty());
    QStringList read;
    QVERIFY(TextFile::readLines(path, read));
    QCOMPARE(read, QStringList{QStringLiteral("old")});
}

void TestTextFile::missingFileReportsError()
{
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY(!TextFile::writeLines(dir.filePath(QStringLiteral("no/such/folder/f.ftm")), {QStringLiteral("x")}, &error));
        QVERIFY(!error.isEmpty());
    }
    QTemporaryDir dir;
    // The list starts filled to show that a failed read leaves the caller's lines as they were,
    // neither cleared nor half replaced.
    QStringList read{QStringLiteral("kept")};
    QString error;
    QVERIFY(!TextFile::readLines(dir.filePath(QStringLiteral("none.ftm")), read, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(read, QStringList{QStringLiteral("kept")});
}

void TestTextFile::codePageCheck()
{
    QVERIFY(TextFile::fitsCodePage(QStringLiteral("Варикоз в БПВ — Њ № ±")));
    QVERIFY(!TextFile::fitsCodePage(QStringLiteral("Варикоз ✓")));
    QVERIFY(!TextFile::fitsCodePage(QStringLiteral("日本")));
}

// The system's own Windows-1251, to hold the compiled-in table against: code page 1251 of Windows,
// elsewhere Qt's converter when it has one (with ICU). Empty when there is none.
static QString systemDecode(const QByteArray &bytes)
{
#ifdef Q_OS_WIN
    // One UTF-16 unit per byte is room enough, as the code page has one byte for each character. A
    // failed conversion returns 0 and so shortens the text to nothing, which callers take as
    // having no converter.
    QString text(bytes.size(), Qt::Uninitialized);
    const int n = MultiByteToWideChar(1251, 0, bytes.constData(), int(bytes.size()),
                                      reinterpret_cast<wchar_t *>(text.data()), int(text.size()));
    text.resize(n);
    return text;
#else
    QStringDecoder dec("windows-1251");
    return dec.isValid() ? QString(dec(bytes)) : QString();
#endif
}

// The byte of the system's own Windows-1251 for each UTF-16 unit of `text`, -1 where the code
// page has no such character (no look-alike either: "é" is not "e"). Empty when the system has no
// such converter.
static QList<int> systemBytes(const QString &text)
{
    QList<int> result;
    result.reserve(text.size());
#ifdef Q_OS_WIN
    QByteArray bytes(text.size(), '\0');
    // The system puts "?" for what it cannot write, and the flag keeps it from choosing a similar
    // letter instead.
    const int n = WideCharToMultiByte(1251, WC_NO_BEST_FIT_CHARS, reinterpret_cast<const wchar_t *>(text.utf16()),
                                      int(text.size()), bytes.data(), int(bytes.size()), "?", nullptr);
    if (n != text.size())
        return {};
    // A "?" in the result means failure unless the source had one: "✓" gives -1, a real "?" gives
    // 63. The cast to uchar keeps bytes from 0x80 up positive, so that 0xC0 is 192 and cannot be
    // confused with -1.
    for (qsizetype i = 0; i < n; ++i)
        result << (bytes.at(i) == '?' && text.at(i) != u'?' ? -1 : uchar(bytes.at(i)));
#else
    QStringEncoder enc("windows-1251");
    if (!enc.isValid())
        return {};
    for (const QChar c : text) { // one at a time: ICU drops some characters it cannot write
        // Whatever state one failed character leaves behind must not reach the next one.
        enc.resetState();
        const QByteArray bytes = enc(QStringView(&c, 1));
        // ICU writes the control character SUB for what it cannot write
        const bool written = bytes.size() == 1 && (bytes.at(0) != '\x1A' || c == u'\x1A');
        result << (written ? uchar(bytes.at(0)) : -1);
    }
#endif
    return result;
}

// All 256 bytes read as the system reads them, and are written back byte for byte.
void TestTextFile::codePageEveryByte()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    // The whole text goes through decode and not through the line functions, because bytes 0D and
    // 0A are among the 256 and would split it.
    const QString text = TextFile::decode(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(TextFile::encode({text}), all + "\r\n");
    // Each byte gave one unit, so a position in the text is the value of its byte, and the letters
    // can be looked up by code.
    QCOMPARE(text.mid(0xC0, 3), QStringLiteral("АБВ"));
    QCOMPARE(text.mid(0xFD, 3), QStringLiteral("эюя"));
    QCOMPARE(text.mid(0x80, 2), QStringLiteral("\u0402\u0403"));
    QCOMPARE(text.at(0x88), QChar(0x20AC)); // €
    QCOMPARE(text.at(0x98), QChar(0x98)); // unassigned, kept as Windows keeps it
    QCOMPARE(text.at(0xA8), QChar(u'Ё'));
    QCOMPARE(text.at(0xB8), QChar(u'ё'));
    QCOMPARE(text.at(0xB9), QChar(u'№'));

    const QString system = systemDecode(all);
    // The skip comes after the fixed checks above, which run on systems without a converter too.
    if (system.isEmpty())
        QSKIP("this system has no Windows-1251 of its own to compare with");
    QCOMPARE(system.size(), 256);
    for (int b = 0; b < 256; ++b)
        QVERIFY2(text.at(b) == system.at(b),
                 qPrintable(QStringLiteral("byte %1: U+%2, the system says U+%3")
                                .arg(b, 2, 16)
                                .arg(text.at(b).unicode(), 4, 16, QLatin1Char('0'))
                                .arg(system.at(b).unicode(), 4, 16, QLatin1Char('0'))));
}

// Every UTF-16 unit: the 256 the code page has become their byte, as the system writes them;
// every other one becomes "?", never nothing.
void TestTextFile::codePageEveryCharacter()
{
    QString all;
    // Surrogates stand for no character alone and are left out, which leaves 65536 - 2048 = 63488
    // units. All of them are encoded as one line, whose CR LF is then chopped off.
    for (int u = 0; u < 0x10000; ++u)
        if (!QChar::isSurrogate(char32_t(u)))
            all += QChar(char16_t(u));
    const QByteArray bytes = TextFile::encode({all}).chopped(2);
    QCOMPARE(bytes.size(), all.size());
    const QString back = TextFile::decode(bytes);
    const QList<int> system = systemBytes(all);
    QCOMPARE(system.size(), system.isEmpty() ? 0 : all.size());
    int fitting = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        // A "?" byte means that the character was lost, except where the text itself had a
        // question mark. Fitting characters must come back unchanged; for the others fitsCodePage
        // must say no.
        const bool fits = bytes.at(i) != '?' || all.at(i) == u'?';
        fitting += fits;
        QVERIFY2(fits ? back.at(i) == all.at(i) : !TextFile::fitsCodePage(QString(all.at(i))),
                 qPrintable(QStringLiteral("U+%1").arg(all.at(i).unicode(), 4, 16, QLatin1Char('0'))));
        if (!system.isEmpty())
            QVERIFY2(system.at(i) == (fits ? uchar(bytes.at(i)) : -1),
                     qPrintable(QStringLiteral("U+%1: byte %2, the system says %3")
                                    .arg(all.at(i).unicode(), 4, 16, QLatin1Char('0'))
                                    .arg(fits ? uchar(bytes.at(i)) : -1)
                                    .arg(system.at(i))));
    }
    QCOMPARE(fitting, 256);
}

void TestTextFile::unmappableCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("tick") << QStringLiteral("Ё✓ё") << QByteArray("\xA8?\xB8\r\n");
    QTest::newRow("no look-alike") << QStringLiteral("é ß") << QByteArray("? ?\r\n");
    QTest::newRow("CJK") << QStringLiteral("日本") << QByteArray("??\r\n");
    QTest::newRow("beyond 16 bits: one mark") << QStringLiteral("a😀b") << QByteArray("a?b\r\n");
    // A proper pair of surrogates becomes one mark, but halves without a partner get one each.
    QTest::newRow("lone surrogates") << (QString(QChar(0xD800)) + u'x' + QChar(0xDC00)) << QByteArray("?x?\r\n");
    // The length is given because a byte array built from a plain literal would stop at the NUL.
    QTest::newRow("NUL") << QString(QChar(0)) << QByteArray("\0\r\n", 3);
}

void TestTextFile::unmappableCharacters()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(TextFile::encode({text}), bytes);
    // This comparison holds only while no row's own text contains a question mark, since "?" in
    // the expected bytes is read as a character that did not fit.
    QCOMPARE(TextFile::fitsCodePage(text), !bytes.contains('?'));
}

// Folders and files named in Cyrillic letters, as a Russian user's folders are.
void TestTextFile::cyrillicPaths()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Документы врача"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("Шаблоны ёЁ.ftm"));
    const QStringList lines{QStringLiteral("Варикоз"), QStringLiteral("Panel8@cbC2 ")};
    QVERIFY(TextFile::writeLines(path, lines));
    // Listing the folder shows the name as the file system has it. Reading back through the same
    // path alone would not notice a name garbled alike both times.
    QVERIFY(QDir(folder).entryList(QDir::Files).contains(QStringLiteral("Шаблоны ёЁ.ftm")));
    QStringList read;
    QVERIFY(TextFile::readLines(path, read));
    QCOMPARE(read, lines);
    QCOMPARE(TextFile::createLines(QDir(folder).filePath(QStringLiteral("Новый.ftm")), lines),
             TextFile::CreateResult::Created);
    // The second call finds the file made by the first one and has to report it as Exists.
    QCOMPARE(TextFile::createLines(QDir(folder).filePath(QStringLiteral("Новый.ftm")), lines),
             TextFile::CreateResult::Exists);
}

// The tests need no window system, so this main starts only a core application. The .moc include
// after it is needed because the class with Q_OBJECT stands in a .cpp file.
QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
