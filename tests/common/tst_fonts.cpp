// The design's Tahoma spaces its lines as on Windows; a damaged font file is left as it is.

#include "common/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QtTest>

// One pair of slots measures the registered Tahoma through Qt's own metrics. The other hands
// malformed bytes straight to withWindowsLineSpacing, so it needs no installed font.
class TestFonts : public QObject
{
    Q_OBJECT
private slots:
    void winesTahomaSpacedAsOnWindows_data();
    void winesTahomaSpacedAsOnWindows();
    void damagedFontsLeftAlone_data();
    void damagedFontsLeftAlone();
};

void TestFonts::winesTahomaSpacedAsOnWindows_data()
{
    QTest::addColumn<int>("px");
    QTest::addColumn<qreal>("lineSpacing"); // (usWinAscent 2049 + usWinDescent 423) / 2048 em
    QTest::newRow("11 px, a strike of its own") << 11 << 13.27;
    QTest::newRow("14 px, no strike") << 14 << 16.89;
    QTest::newRow("29 px") << 29 << 34.99;
}

void TestFonts::winesTahomaSpacedAsOnWindows()
{
    QFETCH(int, px);
    QFETCH(qreal, lineSpacing);
#ifdef Q_OS_WIN
    QSKIP("Windows draws its own Tahoma: nothing is registered");
#endif
    if (!QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")))
        QSKIP("Wine's Tahoma is not installed");
    Fonts::registerDesignFonts();
    const QFontMetricsF fm(Fonts::tahoma(px));
    // QFontInfo names the family Qt really matched; without this check the spacing of a substitute
    // could be measured.
    QCOMPARE(QFontInfo(Fonts::tahoma(px)).family(), QStringLiteral("Tahoma"));
    // At 11 px the spacing is 11 * 2472 / 2048 = 13.28, within 0.05 of the row's 13.27; one
    // rounded to 13 would fail.
    QVERIFY2(qAbs(fm.lineSpacing() - lineSpacing) < 0.05, qPrintable(QString::number(fm.lineSpacing())));
}

void TestFonts::damagedFontsLeftAlone_data()
{
    QTest::addColumn<QByteArray>("font");
    // A 12-byte font header and one 16-byte table record: tag, checksum, offset and length, four
    // big-endian bytes each.
    QByteArray directory(12 + 16, '\0');
    directory[5] = 1; // one table
    directory.replace(12, 4, "OS/2");
    QByteArray beyond = directory;
    beyond[12 + 8] = char(0x7f); // its offset far beyond the end
    beyond[12 + 15] = 100;       // 100 bytes long
    QTest::newRow("empty") << QByteArray();
    // The explicit length keeps the bytes after the leading zero, which would otherwise end the
    // string.
    QTest::newRow("shorter than a directory") << QByteArray("\0\1\0\0", 4);
    QTest::newRow("OS/2 beyond the end") << beyond;
    // The count now says 64 tables, but only one record follows.
    QTest::newRow("more tables than there are") << QByteArray(directory).replace(5, 1, "\x40");
}

void TestFonts::damagedFontsLeftAlone()
{
    QFETCH(QByteArray, font);
    QCOMPARE(Fonts::withWindowsLineSpacing(font), font);
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
