// The version file's check, what the new-version window shows of it and which link texts may be opened.

#include "common/textfile.h"
#include "update/versioncheck.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

using VersionCheck::Result;

namespace {

// Table-driven tests for reading a downloaded version file, trimming it for display and deciding
// which link texts open. Each `_data` slot fills a table, and the slot of the same name runs once
// per row, fetching the columns by name. The file tests write raw bytes into a fresh temporary
// folder, run the check and then look at both the parsed notice and what became of the file. The
// display tests work on strings alone, without a file. Nothing here goes to the network, and the
// rows share only the constants below.
QByteArray ansi(const QString &text)
{
    // `encode` ends the line with CR LF, so dropping two bytes leaves the text without a final
    // line end. Line ends inside `text` stay as given, which lets a row mix them freely.
    return TextFile::encode({text}).chopped(2);
}

// A version file in Windows-1251 with CR LF after every line, as the maker's server publishes it.
QByteArray ansiFile(const QStringList &lines)
{
    return TextFile::encode(lines);
}

const QString kDate = QStringLiteral("01.03.2027");
// The host is in lower case and there are no blanks around it, so this text equals both its own
// caption and the address it opens.
const QString kLink = QStringLiteral("https://example.org/Ormeta-2.3.zip");

} // namespace

// Qt Test finds the private slots through the meta-object and pairs `name_data()` with `name()` by
// spelling. Renaming only one of a pair leaves the test without its rows.
class TestVersionCheck : public QObject {
    Q_OBJECT
private slots:
    void checkLocalFile_data();
    void checkLocalFile();
    void shownPart_data();
    void shownPart();
    void openableAddress_data();
    void openableAddress();
    void linkCaption_data();
    void linkCaption();
    void address();
};

void TestVersionCheck::checkLocalFile_data()
{
    // Every row below must stream its values in exactly this column order and with these types.
    // The outcome is held as an int, so the enum is cast on both sides.
    QTest::addColumn<bool>("hasFile");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("differs");
    QTest::addColumn<bool>("fileStays");
    QTest::addColumn<QString>("versionLine");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QStringList>("news");

    // The expected version line is the file's first line, this separator and the second line. Rows
    // whose file has no second line expect the first line alone.
    const QString dated = QStringLiteral(" от ") + kDate;
    const QStringList noLines;

    // `fileStays` is false here simply because there was no file, and the check must not create
    // one.
    QTest::newRow("no file") << false << QByteArray() << int(Result::NoFile) << false << false
                             << QString() << noLines << noLines;
    // A file of zero bytes is told apart from a missing one: it is rejected and left in place.
    QTest::newRow("empty file: nothing arrived") << true << QByteArray() << int(Result::Rejected)
                                                 << false << true << QString() << noLines << noLines;
    // These rows take 2.2 as the program's own version. Should that version change, this row and
    // the short-file row with 2.2 have to change with it. An accepted file is removed even when
    // there is nothing new.
    QTest::newRow("same version") << true << ansiFile({"2.2", kDate, kLink, "*", "Новое"})
                                  << int(Result::Checked) << false << false << "2.2" + dated
                                  << QStringList{kLink} << QStringList{"Новое"};
    // The comparison is for equality, not order: 2.1 is below 2.2 and still counts as different.
    QTest::newRow("older version counts as different")
        << true << ansiFile({"2.1", kDate, kLink, "*", "Новое"}) << int(Result::Checked) << true
        << false << "2.1" + dated << QStringList{kLink} << QStringList{"Новое"};
    // The first line is compared untrimmed, and the blank also survives into the version line,
    // giving two blanks before the date.
    QTest::newRow("same version with a trailing blank counts as different")
        << true << ansiFile({"2.2 ", kDate, kLink, "*", "Новое"}) << int(Result::Checked) << true
        << false << "2.2 " + dated << QStringList{kLink} << QStringList{"Новое"};
    // Together with the next row this fixes the length limit: "2.2.1" has five characters and
    // passes, "2.2.10" has six and is rejected.
    QTest::newRow("first line of five characters is a version")
        << true << ansiFile({"2.2.1", kDate, kLink, "*", "Новое"}) << int(Result::Checked) << true
        << false << "2.2.1" + dated << QStringList{kLink} << QStringList{"Новое"};
    QTest::newRow("first line of six characters: file stays")
        << true << ansiFile({"2.2.10", kDate, kLink, "*", "Новое"}) << int(Result::Rejected) << false
        << true << QString() << noLines << noLines;
    // A server's error page can arrive in place of the version file. Its first line, `<!DOCTYPE
    // html>`, has 15 characters, so the length rule alone turns it away.
    QTest::newRow("an HTML page: file stays")
        << true << QByteArray("<!DOCTYPE html>\n<html><body>Not found</body></html>\n")
        << int(Result::Rejected) << false << true << QString() << noLines << noLines;
    QTest::newRow("two links kept exactly, blanks included")
        << true
        << ansiFile({"2.3", kDate, kLink, " https://example.org/Ormeta setup.exe ", "*", "Новое"})
        << int(Result::Checked) << true << false << "2.3" + dated
        << QStringList{kLink, " https://example.org/Ormeta setup.exe "} << QStringList{"Новое"};
    // Without a line that is exactly "*" the list of links never ends, so even "Новое" lands among
    // the links.
    QTest::newRow("no marker: links to the end, no news")
        << true << ansiFile({"2.3", kDate, kLink, "https://example.org/b", "Новое"})
        << int(Result::Checked) << true << false << "2.3" + dated
        << QStringList{kLink, "https://example.org/b", "Новое"} << noLines;
    // Only an exact "*" separates links from news. "* " is kept as a link, and the reading goes on
    // to the real marker.
    QTest::newRow("a marker with a blank is a link")
        << true << ansiFile({"2.3", kDate, kLink, "* ", "*", "Новое"}) << int(Result::Checked) << true
        << false << "2.3" + dated << QStringList{kLink, "* "} << QStringList{"Новое"};
    QTest::newRow("marker at once: no links")
        << true << ansiFile({"2.3", kDate, "*", "Новое", "Ещё"}) << int(Result::Checked) << true
        << false << "2.3" + dated << noLines << QStringList{"Новое", "Ещё"};
    // The last entry is an empty line with its own CR LF, so the file ends in two line ends. The
    // final one closes that empty line and does not start another.
    QTest::newRow("empty news lines are kept")
        << true << ansiFile({"2.3", kDate, kLink, "*", "", "Первое", "", "", "Второе", ""})
        << int(Result::Checked) << true << false << "2.3" + dated << QStringList{kLink}
        << QStringList{"", "Первое", "", "", "Второе", ""};
    QTest::newRow("fewer than five lines: version and date")
        << true << ansiFile({"2.3", kDate, kLink}) << int(Result::Checked) << true << false
        << "2.3" + dated << QStringList{kLink} << noLines;
    // No line end at all: the single line is still read, and no separator or date is added to it.
    QTest::newRow("version line alone") << true << QByteArray("2.3") << int(Result::Checked) << true
                                        << false << "2.3" << noLines << noLines;
    // The closing CR LF must not yield an empty second line, or the version line would become "2.2
    // от ".
    QTest::newRow("same version in a short file")
        << true << QByteArray("2.2\r\n") << int(Result::Checked) << false << false << "2.2" << noLines
        << noLines;
    // The byte-order mark has to be removed before the first line is measured and compared. The
    // date is passed on as plain text, so "15 марта 2027" is as good as digits.
    QTest::newRow("UTF-8 with byte-order mark, LF")
        << true
        << QByteArray("\xEF\xBB\xBF") + QStringLiteral("2.3\n15 марта 2027\n%1\n*\nИсправлено «A»\n").arg(kLink).toUtf8()
        << int(Result::Checked) << true << false << "2.3 от 15 марта 2027" << QStringList{kLink}
        << QStringList{"Исправлено «A»"};
    {
        // The encoder writes no byte-order mark by default, so the row puts FF FE in front itself.
        // Here a lone CR ends each line.
        QStringEncoder enc(QStringConverter::Utf16LE);
        const QByteArray body = enc(QStringLiteral("2.3\r15 марта\r%1\r*\rНовое").arg(kLink));
        QTest::newRow("UTF-16 LE with byte-order mark, CR")
            << true << QByteArray("\xFF\xFE") + body << int(Result::Checked) << true << false
            << "2.3 от 15 марта" << QStringList{kLink} << QStringList{"Новое"};
    }
    // CR LF must count as one line end even beside lone CR and LF. Counted as two, it would put an
    // empty line where the date is expected.
    QTest::newRow("mixed line ends")
        << true << ansi(QStringLiteral("2.3\r\n%1\n%2\r*\r\nНовое").arg(kDate, kLink))
        << int(Result::Checked) << true << false << "2.3" + dated << QStringList{kLink}
        << QStringList{"Новое"};
}

void TestVersionCheck::checkLocalFile()
{
    QFETCH(bool, hasFile);
    QFETCH(QByteArray, content);
    QFETCH(int, outcome);
    QFETCH(bool, differs);
    QFETCH(bool, fileStays);
    QFETCH(QString, versionLine);
    QFETCH(QStringList, links);
    QFETCH(QStringList, news);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("vers.txt"));
    // The block closes the file, and so flushes it, before the check reads it and perhaps deletes
    // it.
    if (hasFile) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    const Result result = VersionCheck::checkLocalFile(folder.path());
    QCOMPARE(int(result.outcome), outcome);
    QCOMPARE(result.differs, differs);
    QCOMPARE(QFile::exists(path), fileStays);
    // A rejected file must not only remain but keep its exact bytes, so it is read back raw and
    // compared with what was written.
    if (fileStays) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }
    QCOMPARE(result.notice.versionLine, versionLine);
    QCOMPARE(result.notice.links, links);
    QCOMPARE(result.notice.news, news);
}

void TestVersionCheck::shownPart_data()
{
    QTest::addColumn<QString>("versionLine");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QStringList>("news");
    QTest::addColumn<QString>("shownVersionLine");
    QTest::addColumn<QStringList>("shownLinks");
    QTest::addColumn<QString>("shownNews");

    using VersionCheck::MaxShownNewsCharacters;
    const QString version = QStringLiteral("2.3 от ") + kDate;
    const QString ellipsis = QStringLiteral("…");
    // Numbers the copies from 0, so a list of 100 ends with 99 and a wrongly kept or dropped entry
    // shows in the comparison.
    const auto repeated = [](const QString &text, int n) {
        QStringList list;
        for (int i = 0; i < n; ++i)
            list << text.arg(i);
        return list;
    };
    const QStringList tenLinks = repeated(QStringLiteral("https://example.org/%1"), 10);
    // The address start has 20 characters, so with 180 letters this link is exactly 200 long;
    // `link201` is one over.
    const QString link200 = QStringLiteral("https://example.org/") + QString(180, u'a');
    const QString link201 = link200 + u'b';
    // One visible character, but two UTF-16 units in a QString, which is what the lengths below
    // count.
    const QString emoji = QStringLiteral("\U0001F600");

    QTest::newRow("a small notice exactly, blanks and empty lines included")
        << version << QStringList{kLink, " https://example.org/b "} << QStringList{"", "Первое", ""}
        << version << QStringList{kLink, " https://example.org/b "} << "\nПервое\n";
    // Links past the tenth vanish without an ellipsis, unlike news that is cut.
    QTest::newRow("ten links, not the eleventh")
        << version << tenLinks + QStringList{"https://example.org/more"} << QStringList{} << version
        << tenLinks << QString();
    // A link that is too long loses its beginning, not its end, and gets its host in front:
    // "example.org: " is 13 characters, the ellipsis 1 and the tail 186, together 200.
    QTest::newRow("links cut after 200 characters, the host kept")
        << version << QStringList{link200, link201} << QStringList{} << version
        << QStringList{link200, "example.org: " + ellipsis + link201.right(186)} << QString();
    // The version line is limited to 100 characters: "2.3 от " takes 7, then 92 digits and the
    // ellipsis.
    QTest::newRow("a long date cut")
        << "2.3 от " + QString(200, u'9') << QStringList{} << QStringList{}
        << "2.3 от " + QString(92, u'9') + ellipsis << QStringList{} << QString();
    QTest::newRow("100 news lines kept")
        << version << QStringList{} << repeated(QStringLiteral("строка %1"), 100) << version
        << QStringList{} << repeated(QStringLiteral("строка %1"), 100).join(u'\n');
    // The ellipsis follows the hundredth line directly, with no line break between them.
    QTest::newRow("news beyond 100 lines left out")
        << version << QStringList{} << repeated(QStringLiteral("строка %1"), 101) << version
        << QStringList{} << repeated(QStringLiteral("строка %1"), 100).join(u'\n') + ellipsis;
    // Line breaks count towards the bound: 4999 + 1 + 5000 makes exactly 10000, so nothing is cut.
    QTest::newRow("news of the character bound kept")
        << version << QStringList{} << QStringList{QString(4999, u'a'), QString(5000, u'b')} << version
        << QStringList{} << QString(4999, u'a') + u'\n' + QString(5000, u'b');
    QTest::newRow("a news line beyond the character bound cut")
        << version << QStringList{} << QStringList{QString(1048576, u'a')} << version << QStringList{}
        << QString(MaxShownNewsCharacters - 1, u'a') + ellipsis;
    // The full text would be 9999 + 1 + 1 = 10001 characters. The ellipsis takes the place of the
    // line break, so no empty last line appears.
    QTest::newRow("the bound on a line break")
        << version << QStringList{} << QStringList{QString(9999, u'a'), "b"} << version << QStringList{}
        << QString(9999, u'a') + ellipsis;
    // 4999 letters, the break, 4999 more and the ellipsis make 10000. The line "c" is dropped
    // without a mark of its own.
    QTest::newRow("the bound within a later line")
        << version << QStringList{} << QStringList{QString(4999, u'a'), QString(6000, u'b'), "c"}
        << version << QStringList{} << QString(4999, u'a') + u'\n' + QString(4999, u'b') + ellipsis;
    // A cut after 9999 units would fall between the two halves of the emoji, so it moves back by
    // one and the result is 9999 long instead of 10000.
    QTest::newRow("a character is not cut in halves")
        << version << QStringList{} << QStringList{QString(9998, u'a') + emoji + "b"} << version
        << QStringList{} << QString(9998, u'a') + ellipsis;
}

void TestVersionCheck::shownPart()
{
    QFETCH(QString, versionLine);
    QFETCH(QStringList, links);
    QFETCH(QStringList, news);
    QFETCH(QString, shownVersionLine);
    QFETCH(QStringList, shownLinks);
    QFETCH(QString, shownNews);

    const VersionCheck::Notice notice{versionLine, links, news};
    const VersionCheck::ShownNotice shown = VersionCheck::shownPart(notice);
    QCOMPARE(shown.versionLine, shownVersionLine);
    QCOMPARE(shown.linkCaptions, shownLinks);
    // The sizes come first, so a wrong cut fails with two plain numbers instead of two texts of
    // thousands of characters.
    QCOMPARE(shown.news.size(), shownNews.size());
    QCOMPARE(shown.news, shownNews);
}

void TestVersionCheck::linkCaption_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("caption");
    const QString ellipsis = QStringLiteral("…");
    const QString tricky = "https://maker.example.com&" + QString(300, u'a') + "@evil.example/setup.exe";
    QTest::newRow("a link that shows its host") << kLink << kLink;
    QTest::newRow("blanks kept") << " https://example.org/b " << " https://example.org/b ";
    QTest::newRow("a port") << "https://example.org:8443/a.zip" << "https://example.org:8443/a.zip";
    QTest::newRow("capitals") << "HTTPS://Example.org/a.zip" << "HTTPS://Example.org/a.zip";
    QTest::newRow("a host alone") << "https://example.org" << "https://example.org";
    // The host does not follow the scheme directly here, so it is put in front even though the
    // link is short enough to show whole.
    QTest::newRow("another host after a user name")
        << "https://maker.example.com@evil.example/setup.exe"
        << "evil.example: https://maker.example.com@evil.example/setup.exe";
    // "evil.example: " is 14 characters and the ellipsis 1, which leaves 185 of the 200 for the
    // end of the link.
    QTest::newRow("another host after a long user name, cut")
        << tricky << "evil.example: " + ellipsis + tricky.right(200 - 15);
    // The true host stands whole right after the scheme, so the caption needs nothing in front.
    QTest::newRow("a host that merely begins like another")
        << "https://maker.example.com.evil.example/setup.exe" << "https://maker.example.com.evil.example/setup.exe";
    QTest::newRow("a text that opens nothing") << "ftp://example.org/a.zip" << "ftp://example.org/a.zip";
    // With no address to open there is no host to name, so the beginning is kept: 3 + 196
    // characters and the ellipsis make 200.
    QTest::newRow("a long text that opens nothing, cut at its end")
        << "C:\\" + QString(300, u'x') << "C:\\" + QString(196, u'x') + ellipsis;
}

// A link label shows the host its address opens, also where the caption is cut.
void TestVersionCheck::linkCaption()
{
    QFETCH(QString, link);
    QFETCH(QString, caption);
    const QString shown = VersionCheck::linkCaption(link);
    QCOMPARE(shown, caption);
    QVERIFY(shown.size() <= VersionCheck::MaxShownLinkLength);
    // Ties the caption to what a click would open, whatever the row expects. The host either leads
    // the caption or follows the scheme; blanks are trimmed and case ignored because QUrl puts the
    // host in lower case while the caption keeps the link's spelling.
    const QUrl opened = VersionCheck::openableAddress(link);
    if (!opened.isEmpty())
        QVERIFY2(shown.startsWith(opened.host()) || shown.trimmed().startsWith(opened.scheme() + "://" + opened.host(), Qt::CaseInsensitive),
                 qPrintable(shown));
}

void TestVersionCheck::openableAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("opened"); // empty: not opened

    QTest::newRow("https") << kLink << kLink;
    QTest::newRow("http") << "http://example.org/a.zip" << "http://example.org/a.zip";
    // QUrl lowers the scheme and host, so the opened address differs from the text in spelling
    // only.
    QTest::newRow("scheme in capitals") << "HTTPS://Example.org/a.zip" << "https://example.org/a.zip";
    QTest::newRow("blanks around") << "  https://example.org/a.zip " << "https://example.org/a.zip";
    QTest::newRow("javascript") << "javascript:alert(1)" << QString();
    QTest::newRow("local file") << "file:///C:/Windows/System32/calc.exe" << QString();
    QTest::newRow("windows path") << "C:\\Windows\\System32\\calc.exe" << QString();
    QTest::newRow("network share") << "\\\\server\\share\\setup.exe" << QString();
    QTest::newRow("relative name") << "setup.exe" << QString();
    QTest::newRow("mail") << "mailto:someone@example.org" << QString();
    QTest::newRow("ftp") << "ftp://example.org/a.zip" << QString();
    // An accepted scheme is not enough: with three slashes the host is empty, and the text opens
    // nothing.
    QTest::newRow("https without host") << "https:///etc/passwd" << QString();
    QTest::newRow("empty") << "" << QString();
}

void TestVersionCheck::openableAddress()
{
    QFETCH(QString, text);
    QFETCH(QString, opened);
    const QUrl url = VersionCheck::openableAddress(text);
    // A refused text comes back as an empty QUrl, which is matched with the table's empty string.
    QCOMPARE(url.isEmpty() ? QString() : url.toString(), opened);
}

void TestVersionCheck::address()
{
    QCOMPARE(VersionCheck::addressForHost(QStringLiteral("updates.example.org")).toString(),
             QStringLiteral("https://updates.example.org/wp-content/uploads/CEAP/version.txt"));
    // The argument may carry a port, which must end up as the port of the address and not be
    // escaped into the host.
    QCOMPARE(VersionCheck::addressForHost(QStringLiteral("127.0.0.1:8443")).toString(),
             QStringLiteral("https://127.0.0.1:8443/wp-content/uploads/CEAP/version.txt"));
    // The built-in host is only required to exist, so it can change without touching this test;
    // scheme and path are fixed.
    const QUrl standard = VersionCheck::standardAddress();
    QVERIFY(standard.isValid());
    QCOMPARE(standard.scheme(), QStringLiteral("https"));
    QVERIFY(!standard.host().isEmpty());
    QCOMPARE(standard.path(), QStringLiteral("/wp-content/uploads/CEAP/version.txt"));
}

// Runs on a QCoreApplication, so no display is needed. The moc file has to be included after the
// class because the class is declared in this source file.
QTEST_GUILESS_MAIN(TestVersionCheck)
#include "tst_versioncheck.moc"
