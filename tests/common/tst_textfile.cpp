#include "common/textfile.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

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
};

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

void TestTextFile::readsEncodingsAndLineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    const QStringList ru{QStringLiteral("Имя шаблона"), QString(), QStringLiteral("Њ x ")};
    QStringEncoder cp("windows-1251");
    const QString crlf = ru.join(QStringLiteral("\r\n"));
    QTest::newRow("cp1251 crlf") << QByteArray(cp(crlf + QStringLiteral("\r\n"))) << ru;
    QTest::newRow("cp1251 lf no final break") << QByteArray(cp(ru.join(u'\n'))) << ru;
    QTest::newRow("cp1251 cr") << QByteArray(cp(ru.join(u'\r') + u'\r')) << ru;
    QTest::newRow("utf8 bom") << QByteArray("\xEF\xBB\xBF" + crlf.toUtf8()) << ru;
    QTest::newRow("utf16le bom") << QByteArray("\xFF\xFE" + utf16le(crlf + QStringLiteral("\n"))) << ru;
    QTest::newRow("utf16be bom") << QByteArray("\xFE\xFF" + utf16be(crlf)) << ru;
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("only a break") << QByteArray("\r\n") << QStringList{QString()};
    QTest::newRow("mixed ends") << QByteArray("a\r\nb\nc\rd") << QStringList{"a", "b", "c", "d"};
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
    f.close();
    QStringList read;
    QVERIFY(TextFile::readLines(path, read));
    QCOMPARE(read, lines);
    QCOMPARE(TextFile::decodeLines(bytes), TextFile::splitLines(TextFile::decode(bytes)));
}

void TestTextFile::writesCp1251WithCrLf()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.ftm"));
    QVERIFY(TextFile::writeLines(path, {QStringLiteral("Аб"), QStringLiteral("Њ")}));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("\xC0\xE1\r\n\x8C\r\n"));

    QVERIFY(TextFile::writeLines(path, {}));
    QCOMPARE(QFileInfo(path).size(), 0);
}

void TestTextFile::roundTripKeepsTrailingBlanksAndEmptyLines()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.ftm"));
    const QStringList lines{QString(), QStringLiteral("Норма"), QStringLiteral("C0,A En An Pn"),
                            QStringLiteral("Panel12@cbPn Panel8@cbC0 "), QString()};
    QVERIFY(TextFile::writeLines(path, lines));
    QStringList read;
    QVERIFY(TextFile::readLines(path, read));
    QCOMPARE(read, lines);
}

void TestTextFile::failedWriteKeepsOldFile()
{
    if (geteuid() == 0)
        QSKIP("root writes into read-only folders");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.ftm"));
    QVERIFY(TextFile::writeLines(path, {QStringLiteral("old")}));
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QString error;
    QVERIFY(!TextFile::writeLines(path, {QStringLiteral("new")}, &error));
    QVERIFY(!error.isEmpty());
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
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

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
