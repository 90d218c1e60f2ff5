// The version check end to end: the check of the downloaded file, the new-version window and its
// gate, the links it opens, and downloads from a real HTTPS server on this machine.

#include "testhttpsserver.h"
#include "common/fonts.h"
#include "update/newversionwindow.h"
#include "update/updatenotice.h"
#include "update/versioncheck.h"
#include "update/versiondownload.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

constexpr int kCheckWaitMs = 30000; // a bound for a hung check, not an expectation

const QString kLink = QStringLiteral("https://example.org/Ormeta-2.3.zip");
const QString kModule = QStringLiteral(ORMETA_DOWNLOAD_MODULE); // the download module as built

// Every entry ends with CR LF, the last one too, so a closing "" in the list adds an empty line:
// {"2.3", "*"} becomes the mark, "2.3\r\n" and "*\r\n".
QByteArray versionFile(const QStringList &lines)
{
    // The byte order mark goes in once, ahead of the first line. Rows that write their bytes by
    // hand leave it out, so the check is tried with and without it.
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

// Version 2.3 counts as new because the rows of checkAndGate_data() treat 2.2 as the program's own
// version.
QByteArray newVersionFile()
{
    return versionFile({"2.3", "01.03.2027", kLink, "*", "Новое"});
}

// What the new-version window showed when it came up.
struct Shown {
    // These are copies of the window's contents, so a test can compare them after the window has
    // closed or has been filled again.
    QString versionLine;
    QStringList links;
    QList<QPoint> linkPositions;
    bool linksTitleVisible = false;
    int newsTitleTop = 0;
    QRect news;
    QString newsText;
};

// Closes every new-version window that comes up modally, with its OK button, and records it.
class NoticeWatcher {
public:
    // Create the watcher before any call that may show the window. A modal window holds up its
    // caller but keeps events running, so this timer still fires and presses OK; without a watcher
    // the test would hang there.
    NoticeWatcher()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            // The cast gives null both when no modal window is up and when it is of another class,
            // so such windows are left alone and the timer simply tries again 10 ms later.
            auto *window = qobject_cast<NewVersionWindow *>(QApplication::activeModalWidget());
            if (!window)
                return;
            Shown s;
            // The children are looked up by object name, here and in the tests below, so these
            // names have to match the ones the window gives them.
            s.versionLine = window->findChild<QLabel *>(QStringLiteral("versionLine"))->text();
            for (QLabel *link : window->linkLabels()) {
                s.links.append(link->text());
                s.linkPositions.append(link->pos());
            }
            s.linksTitleVisible = !window->findChild<QLabel *>(QStringLiteral("linksTitle"))->isHidden();
            s.newsTitleTop = window->findChild<QLabel *>(QStringLiteral("newsTitle"))->y();
            auto *news = window->findChild<QPlainTextEdit *>(QStringLiteral("news"));
            s.news = news->geometry();
            s.newsText = news->toPlainText();
            shown.append(s);
            // The click comes last: it lets the blocked caller go on, and the test then reads what
            // was appended to `shown`.
            window->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
        });
        m_timer.start();
    }

    QList<Shown> shown;

private:
    QTimer m_timer;
};

// A program folder, the new-version window and the notice, its start timer stopped.
struct Fixture {
    // The default source suits tests that call finishCheck() on a file they wrote themselves. The
    // tests that call startCheck() pass their own source, which points at a server on this
    // machine.
    explicit Fixture(const VersionDownload::Source &source = VersionDownload::Source::standard())
        : notice(folder.path(), &window, nullptr, source)
    {
        // A check started by the timer in the middle of a test would upset the counts of
        // checkEnded and of windows shown.
        notice.checkTimer()->stop();
    }

    QString localFile() const { return QDir(folder.path()).filePath(QStringLiteral("vers.txt")); }

    // True only when all bytes were accepted. The file object closes on return, so the content is
    // on disk before the check reads it.
    bool writeLocalFile(const QByteArray &content) const
    {
        QFile file(localFile());
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

    // The order of these members matters: the notice is built from the folder's path and the
    // window's address, and being last it is destroyed first, while both still exist.
    QTemporaryDir folder;
    NewVersionWindow window;
    UpdateNotice notice;
};

} // namespace

// Receives the addresses that the program hands to the desktop.
class OpenedLinks : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices finds this by the name "open" given to setUrlHandler(), so it must stay a
    // slot of that name taking a QUrl.
    void open(const QUrl &url) { urls.append(url); }
};

// Qt Test runs initTestCase() first and then the other slots in the order declared; a slot with
// the suffix _data supplies the rows for its namesake and is not run as a test itself.
class TestUpdateNotice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void checkAndGate_data();
    void checkAndGate();
    void windowBuiltForANewVersionOnly_data();
    void windowBuiltForANewVersionOnly();
    void filledWindow_data();
    void filledWindow();
    void linkClicks();
    void bigVersionFile();
    void download_data();
    void download();
    void unwritableFolder();
    void withoutTheDownloadModule();
    void limits_data();
    void limits();
    void endWhileDownloading();
    void quitWhileDownloading();
    void heldWhileTemplatesChange();

private:
    // Set once by initTestCase(). Tests that need a real answer over TLS skip themselves when it
    // is false; those that expect no answer in any case run regardless.
    bool m_servesTls = true;
};

// Whether this system's TLS can serve with the test certificate: Wine's Schannel cannot import
// its key, so a download from the test server can only fail there.
static bool canServeTls()
{
    TestHttpsServer server;
    QSslSocket client;
    // QueryPeer asks for the certificate but does not fail on one that is not trusted, so the
    // result tells only whether the server side can complete a handshake.
    client.setPeerVerifyMode(QSslSocket::QueryPeer);
    QSignalSpy encrypted(&client, &QSslSocket::encrypted);
    QSignalSpy failed(&client, &QSslSocket::errorOccurred);
    client.connectToHostEncrypted(QStringLiteral("127.0.0.1"), quint16(server.host().section(u':', 1).toUInt()));
    // The wait ends at the first sign of success or failure, so a system that cannot serve is
    // known without using up the ten seconds. A timeout counts as unable.
    return QTest::qWaitFor([&] { return !encrypted.isEmpty() || !failed.isEmpty(); }, 10000) && !encrypted.isEmpty();
}

void TestUpdateNotice::initTestCase()
{
    // The fonts have to be there before the first window is built, since filledWindow() compares
    // font sizes, label sizes and positions.
    Fonts::registerDesignFonts();
    QVERIFY2(!TestCerts::authority().isEmpty(), "test certificates missing");
    m_servesTls = canServeTls();
}

void TestUpdateNotice::checkAndGate_data()
{
    QTest::addColumn<bool>("hasFile");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("newVersion");
    QTest::addColumn<bool>("fileStays");

    QTest::newRow("no file") << false << QByteArray() << false << false;
    // fileStays is false here although nothing is shown: a file that could be read as a version
    // file is removed after the check whatever its version.
    QTest::newRow("same version") << true << versionFile({"2.2", "01.03.2027", kLink, "*", "Новое"})
                                  << false << false;
    // 2.1 is lower than 2.2 and still counts as new: the check asks whether the version differs,
    // not whether it is higher.
    QTest::newRow("other version") << true << versionFile({"2.1", "01.03.2027", kLink, "*", "Новое"})
                                   << true << false;
    // The blank after 2.2 is enough to make it another version, so the first line is compared
    // without trimming.
    QTest::newRow("version with a blank") << true << QByteArray("2.2 \r\n01.03.2027\r\n*\r\n\r\n\r\n")
                                          << true << false;
    // An overlong first line marks the content as no version file. The 2.3 on the second line is
    // not considered, and the file is left where it is.
    QTest::newRow("first line too long") << true << QByteArray("<html>\r\n2.3\r\n") << false << true;
    // Two lines are enough for a notice; links, the "*" marker and news may all be absent.
    QTest::newRow("short file with another version") << true << QByteArray("2.3\r\n01.03.2027\r\n")
                                                     << true << false;
}

// Once the download has ended the notice shows itself for another version only, and from then
// on every call of the gate shows it again.
void TestUpdateNotice::checkAndGate()
{
    QFETCH(bool, hasFile);
    QFETCH(QByteArray, content);
    QFETCH(bool, newVersion);
    QFETCH(bool, fileStays);

    Fixture f;
    if (hasFile)
        QVERIFY(f.writeLocalFile(content));
    NoticeWatcher watcher;
    QSignalSpy ended(&f.notice, &UpdateNotice::checkEnded);

    // Calling finishCheck() directly plays the end of a download with whatever file lies in the
    // folder, so this test needs no server. The signal and the window both come before it returns,
    // which is why the counts are checked without waiting.
    f.notice.finishCheck();
    QCOMPARE(ended.size(), 1);
    QCOMPARE(f.notice.hasNewVersion(), newVersion);
    QCOMPARE(watcher.shown.size(), newVersion ? 1 : 0);
    QCOMPARE(QFile::exists(f.localFile()), fileStays);

    // One showing from finishCheck() and three from the gate make four. In the rows with a new
    // version the file is already gone by now, so the gate relies on what the check remembered.
    for (int i = 0; i < 3; ++i)
        f.notice.showIfNewVersion();
    QCOMPARE(watcher.shown.size(), newVersion ? 4 : 0);
    QCOMPARE(f.window.isVisible(), false);
}

void TestUpdateNotice::windowBuiltForANewVersionOnly_data()
{
    // The rows are shared with checkAndGate(); their fileStays column is simply not fetched here.
    checkAndGate_data();
}

// A notice that builds its window when needed builds it once, for another version only, and
// shows that one window at every call of the gate.
void TestUpdateNotice::windowBuiltForANewVersionOnly()
{
    QFETCH(bool, hasFile);
    QFETCH(QByteArray, content);
    QFETCH(bool, newVersion);

    QTemporaryDir folder;
    if (hasFile) {
        QFile file(QDir(folder.path()).filePath(QStringLiteral("vers.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }
    // Declared before the notice so that it outlives it: the notice gets only a raw pointer from
    // the builder below, and ownership stays with this variable.
    std::unique_ptr<NewVersionWindow> window;
    int builds = 0;
    // The builder counts its calls. A second call would also replace the window and leave the
    // first pointer dangling, so the count of one below matters for more than speed.
    UpdateNotice notice(folder.path(), [&window, &builds] {
        ++builds;
        window = std::make_unique<NewVersionWindow>();
        return window.get();
    });
    notice.checkTimer()->stop();
    NoticeWatcher watcher;
    notice.finishCheck();
    notice.showIfNewVersion();
    // With a new version two showings come from one build: finishCheck() shows the window once and
    // showIfNewVersion() once more. Without one the builder is not called at all.
    QCOMPARE(builds, newVersion ? 1 : 0);
    QCOMPARE(watcher.shown.size(), newVersion ? 2 : 0);
    if (newVersion)
        QCOMPARE(watcher.shown.first().versionLine, watcher.shown.last().versionLine);
}

void TestUpdateNotice::filledWindow_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("versionLine");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QList<QPoint>>("linkPositions");
    QTest::addColumn<bool>("linksTitleVisible");
    QTest::addColumn<int>("newsTitleTop");
    QTest::addColumn<QRect>("news");
    QTest::addColumn<QString>("newsText");

    // Links start at 72 and take 20 pixels each, so two of them put the news title at 112 and the
    // news at 132. The blanks around the second link are kept, and the empty last news line
    // survives as the closing line break.
    QTest::newRow("two links and news with empty lines")
        << versionFile({"2.3", "01.03.2027", kLink, "  https://example.org/Ormeta setup.exe ", "*",
                        "Исправлено:", "", "- печать", ""})
        << "2.3 от 01.03.2027" << QStringList{kLink, "  https://example.org/Ormeta setup.exe "}
        << QList<QPoint>{{18, 72}, {18, 92}} << true << 112 << QRect(8, 132, 458, 183)
        << "Исправлено:\n\n- печать\n";
    // Without links their title is hidden and the news moves up to 72. Its height grows to match,
    // so the lower edge stays put: 72 + 243 = 315, as 132 + 183 = 315 with two links.
    QTest::newRow("no links") << versionFile({"2.3", "01.03.2027", "*", "Новое", "Ещё"})
                              << "2.3 от 01.03.2027" << QStringList{} << QList<QPoint>{} << false
                              << 52 << QRect(8, 72, 458, 243) << "Новое\nЕщё";
    // With no "*" every line after the date is a link and the news is empty. One link leaves the
    // news at 112 with a height of 203, again ending at 315.
    QTest::newRow("no marker") << versionFile({"2.3", "01.03.2027", kLink}) << "2.3 от 01.03.2027"
                               << QStringList{kLink} << QList<QPoint>{{18, 72}} << true << 92
                               << QRect(8, 112, 458, 203) << "";
}

void TestUpdateNotice::filledWindow()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, versionLine);
    QFETCH(QStringList, links);
    QFETCH(QList<QPoint>, linkPositions);
    QFETCH(bool, linksTitleVisible);
    QFETCH(int, newsTitleTop);
    QFETCH(QRect, news);
    QFETCH(QString, newsText);

    Fixture f;
    QVERIFY(f.writeLocalFile(content));
    NoticeWatcher watcher;
    f.notice.finishCheck();
    QCOMPARE(watcher.shown.size(), 1);
    // A reference into the watcher's list is fine here because no further window comes up that
    // could append to it.
    const Shown &s = watcher.shown.first();
    QCOMPARE(s.versionLine, versionLine);
    QCOMPARE(s.links, links);
    QCOMPARE(s.linkPositions, linkPositions);
    QCOMPARE(s.linksTitleVisible, linksTitleVisible);
    QCOMPARE(s.newsTitleTop, newsTitleTop);
    QCOMPARE(s.news, news);
    QCOMPARE(s.newsText, newsText);

    QCOMPARE(f.window.windowTitle(), QStringLiteral("Вышла новая версия Ormeta!"));
    QCOMPARE(f.window.size(), QSize(474, 357));
    QVERIFY(!f.window.findChild<QPlainTextEdit *>(QStringLiteral("news"))->isEnabled());
    for (QLabel *link : f.window.linkLabels()) {
        QCOMPARE(link->font().pointSize(), 10);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        // The label is exactly as large as its text asks for, so the empty space to its right does
        // not react to a click.
        QCOMPARE(link->size(), link->sizeHint());
    }
}

// A link is opened only when it is a web address; the label shows every text as it came.
void TestUpdateNotice::linkClicks()
{
    // Every scheme used in the links gets this handler, so an address wrongly opened is recorded
    // here instead of starting a program on the machine running the test.
    OpenedLinks opened;
    const QStringList schemes{"https", "http", "javascript", "file", "ftp", "mailto"};
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &opened, "open");
    // A failed QVERIFY or QCOMPARE returns from the test at once; the guard still removes the
    // handlers then. Being declared after `opened`, it runs before that object is destroyed.
    const auto unset = qScopeGuard([&] {
        for (const QString &scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    });

    const QStringList links{kLink,
                            "javascript:alert(document.cookie)",
                            "file:///C:/Windows/System32/calc.exe",
                            " http://example.org/mirror ",
                            "ftp://example.org/a.zip",
                            "C:\\Windows\\System32\\calc.exe"};
    Fixture f;
    QVERIFY(f.writeLocalFile(versionFile(QStringList{"2.2", "01.03.2027"} + links + QStringList{"*", ""})));
    f.notice.finishCheck(); // same version: filled, not shown
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));

    QStringList captions;
    for (QLabel *link : f.window.linkLabels()) {
        captions.append(link->text());
        // The click lands two pixels from the left edge at half height, which is on the text
        // however short the label is.
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, link->height() / 2));
    }
    QCOMPARE(captions, links);
    // Two of the six clicks get through, in click order. The mirror's address is opened without
    // the blanks around it, while its caption above still has them.
    QCOMPARE(opened.urls, (QList<QUrl>{QUrl(kLink), QUrl("http://example.org/mirror")}));
}

// A version file of a mebibyte: the window shows what it has room for, every link label above the
// OK button and the news below them, and a link shown cut still opens its whole address.
void TestUpdateNotice::bigVersionFile()
{
    const QString longLink = QStringLiteral("https://example.org/") + QString(5000, u'a');
    // The overlong date tests the limit on the version line, which joins version and date: it must
    // begin "2.3 от 999" and then be cut.
    QStringList lines{"2.3", QString(100000, u'9')};
    lines << longLink;
    for (int i = 0; i < 2000; ++i)
        lines << QStringLiteral("https://example.org/mirror/%1").arg(i);
    // Cyrillic letters take two bytes in UTF-8, so this single news line alone brings 600000 bytes
    // towards the size checked below.
    lines << "*" << QString(300000, u'н');
    for (int i = 0; i < 20000; ++i)
        lines << QStringLiteral("Исправление номер %1").arg(i);

    OpenedLinks opened;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &opened, "open");
    const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); });
    Fixture f;
    QVERIFY(f.writeLocalFile(versionFile(lines)));
    QVERIFY(QFileInfo(f.localFile()).size() > 1000000);
    NoticeWatcher watcher;
    f.notice.finishCheck();
    QCOMPARE(watcher.shown.size(), 1);

    auto *okButton = f.window.findChild<QPushButton *>(QStringLiteral("okButton"));
    // The button's place is converted to window coordinates, so the comparisons below hold even if
    // it sits inside another widget.
    const QRect ok(okButton->mapTo(&f.window, QPoint(0, 0)), okButton->size());
    const QList<QLabel *> &links = f.window.linkLabels();
    QVERIFY(!links.isEmpty());
    QVERIFY(links.size() <= VersionCheck::MaxShownLinks);
    for (QLabel *link : links)
        QVERIFY2(link->geometry().bottom() < ok.top(), qPrintable(link->text()));
    QVERIFY(links.first()->text().size() <= VersionCheck::MaxShownLinkLength);
    QVERIFY(links.first()->text().startsWith(QStringLiteral("example.org: …")));
    // "example.org: …" is 14 characters long: 11 for the host, then colon, blank and ellipsis.
    // What follows it must be the tail of the real address, so a cut label shows the host and the
    // end of the link.
    QVERIFY(longLink.endsWith(links.first()->text().mid(14)));
    // A link short enough to fit is shown unchanged, even next to one that was cut.
    QCOMPARE(links.at(1)->text(), QStringLiteral("https://example.org/mirror/0"));

    auto *newsTitle = f.window.findChild<QLabel *>(QStringLiteral("newsTitle"));
    auto *news = f.window.findChild<QPlainTextEdit *>(QStringLiteral("news"));
    QVERIFY(newsTitle->geometry().bottom() < news->y());
    QVERIFY(news->height() > 0 && news->geometry().bottom() < ok.top());
    const QString newsText = news->toPlainText();
    QVERIFY(newsText.size() <= VersionCheck::MaxShownNewsCharacters);
    QVERIFY(newsText.startsWith(QString(1000, u'н')));
    QVERIFY(newsText.endsWith(u'…'));
    const QString versionLine = f.window.findChild<QLabel *>(QStringLiteral("versionLine"))->text();
    QVERIFY(versionLine.startsWith(QStringLiteral("2.3 от 999")));
    QVERIFY(versionLine.size() <= VersionCheck::MaxShownVersionLength);

    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QTest::mouseClick(links.first(), Qt::LeftButton, {}, QPoint(2, links.first()->height() / 2));
    // The label holds only the cut text, so the full address of 5020 characters has to be kept
    // apart from it.
    QCOMPARE(opened.urls, QList<QUrl>{QUrl(longLink)});
}

void TestUpdateNotice::download_data()
{
    QTest::addColumn<QString>("certName"); // empty: nothing listens
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("toPlainHttp"); // the server sends the client on to plain HTTP
    QTest::addColumn<bool>("newVersion");
    QTest::addColumn<bool>("fileStays"); // as the answer brought it

    const QByteArray same = versionFile({"2.2", "01.03.2027", kLink, "*", "Новое"});

    QTest::newRow("new version") << "server" << true << 200 << newVersionFile() << false << true
                                 << false;
    // The download succeeds here, but the check then removes the file, so the folder ends up as
    // empty as after a failure.
    QTest::newRow("same version") << "server" << true << 200 << same << false << false << false;
    // Nothing is left of a download that failed or brought nothing, not even an earlier file.
    QTest::newRow("untrusted certificate") << "server" << false << 200 << newVersionFile() << false
                                           << false << false;
    // The authority is trusted here, so the only thing left to refuse is the host name in the
    // certificate.
    QTest::newRow("certificate for another host") << "othername" << true << 200 << newVersionFile()
                                                  << false << false << false;
    QTest::newRow("connection refused") << "" << true << 200 << QByteArray() << false << false << false;
    QTest::newRow("error page") << "server" << true << 404 << newVersionFile() << false << false
                                << false;
    QTest::newRow("redirection to plain HTTP") << "server" << true << 301 << QByteArray() << true
                                               << false << false;
    QTest::newRow("empty answer") << "server" << true << 200 << QByteArray() << false << false << false;
    // A whole answer that is no version file stays until the next run's download.
    QTest::newRow("a page instead of a version file")
        << "server" << true << 200 << QByteArray("<!DOCTYPE html>\r\n<html></html>\r\n") << false
        << false << true;
}

void TestUpdateNotice::download()
{
    QFETCH(QString, certName);
    QFETCH(bool, trusted);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, toPlainHttp);
    QFETCH(bool, newVersion);
    QFETCH(bool, fileStays);
    // The refused connection needs no TLS server, so that row runs on every system.
    if (!certName.isEmpty() && !m_servesTls)
        QSKIP("this system's TLS cannot serve with the test certificate (Wine's Schannel)");

    TestHttpsServer plain{QString()}; // would serve a new version to anyone sent there
    QVERIFY(plain.isListening());
    plain.answer(200, newVersionFile());
    std::unique_ptr<TestHttpsServer> server;
    QString host;
    if (certName.isEmpty()) {
        // This server is destroyed at the end of the branch, which frees the port: the later
        // connection is refused instead of being left waiting.
        QTcpServer closed; // a port on which nothing listens any more
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        host = QStringLiteral("127.0.0.1:%1").arg(closed.serverPort());
    } else {
        server = std::make_unique<TestHttpsServer>(certName);
        QVERIFY(server->isListening());
        server->answer(status, body,
                       toPlainHttp ? "Location: http://" + plain.host().toLatin1()
                                         + "/wp-content/uploads/CEAP/version.txt\r\n"
                                   : QByteArray());
        host = server->host();
    }
    // An untrusted row passes an empty authority, so the server's certificate has nothing to vouch
    // for it.
    VersionDownload::Source source{VersionCheck::addressForHost(host),
                                   trusted ? TestCerts::read(QStringLiteral("ca.pem")) : QByteArray(), kModule};

    Fixture f(source);
    QVERIFY(f.writeLocalFile("stale")); // a download replaces what an earlier run left
    NoticeWatcher watcher;
    QSignalSpy ended(&f.notice, &UpdateNotice::checkEnded);
    f.notice.startCheck();
    // Starting the check by hand must leave the start timer idle, or a second check would follow.
    QVERIFY(!f.notice.checkTimer()->isActive());
    QVERIFY(ended.wait(kCheckWaitMs));

    QCOMPARE(f.notice.hasNewVersion(), newVersion);
    QCOMPARE(watcher.shown.size(), newVersion ? 1 : 0);
    if (newVersion)
        QCOMPARE(watcher.shown.first().versionLine, QStringLiteral("2.3 от 01.03.2027"));
    QCOMPARE(QFile::exists(f.localFile()), fileStays);
    if (fileStays) {
        QFile file(f.localFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The comparison is byte for byte: a page that is no version file is kept exactly as the
        // server sent it.
        QCOMPARE(file.readAll(), body);
    }
    // QDir::Hidden brings in names that start with a dot, so a leftover temporary file of that
    // kind would be noticed too.
    QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files | QDir::Hidden), // no temporary file either
             fileStays ? QStringList{QStringLiteral("vers.txt")} : QStringList{});

    // Neither the redirection nor any other row may lead the client to the plain HTTP server.
    QVERIFY(plain.requests.isEmpty());
    // The request is examined only where a plain download is expected to get through: the rows
    // with a refused certificate have none to show, and the error page and the redirection are
    // left out.
    if (server && status == 200 && trusted && certName == QLatin1String("server")) {
        QCOMPARE(server->requests.size(), 1);
        const QByteArray &request = server->requests.first();
        QVERIFY2(request.startsWith("GET /wp-content/uploads/CEAP/version.txt HTTP/1.1\r\n"), request);
        // Header names may come in any case, so the head is put into lower case before the search.
        QVERIFY2(request.toLower().contains("\r\ncache-control: no-cache"), request);
    }

    // One showing at the end of the check and two from the gate make three.
    for (int i = 0; i < 2; ++i)
        f.notice.showIfNewVersion();
    QCOMPARE(watcher.shown.size(), newVersion ? 3 : 0);
}

// A folder where the file cannot be made: no download, no notice.
void TestUpdateNotice::unwritableFolder()
{
    TestHttpsServer server;
    server.answer(200, newVersionFile());
    QTemporaryDir parent;
    const QString missing = QDir(parent.path()).filePath(QStringLiteral("missing"));
    NewVersionWindow window;
    UpdateNotice notice(missing, &window, nullptr,
                        {VersionCheck::addressForHost(server.host()), TestCerts::read(QStringLiteral("ca.pem")), kModule});
    NoticeWatcher watcher;
    QSignalSpy ended(&notice, &UpdateNotice::checkEnded);
    notice.startCheck();
    QVERIFY(ended.wait(kCheckWaitMs));
    QVERIFY(!notice.hasNewVersion());
    QVERIFY(watcher.shown.isEmpty());
    // The check gives up before it asks the server for anything, so this test needs no working TLS
    // and has no skip.
    QVERIFY(server.requests.isEmpty());
    QVERIFY(!QFileInfo::exists(missing));
}

// Without its download module the check fails like an unreachable server: no file, no notice,
// and the network libraries are loaded only by the module.
void TestUpdateNotice::withoutTheDownloadModule()
{
    TestHttpsServer server;
    server.answer(200, newVersionFile());
    QTemporaryDir parent;
    // The module's path lies in a fresh, empty folder, so loading it is bound to fail.
    Fixture f({VersionCheck::addressForHost(server.host()), TestCerts::read(QStringLiteral("ca.pem")),
               QDir(parent.path()).filePath(QStringLiteral("libormeta-download.so"))});
    QVERIFY(f.writeLocalFile("stale"));
    NoticeWatcher watcher;
    QSignalSpy ended(&f.notice, &UpdateNotice::checkEnded);
    f.notice.startCheck();
    QVERIFY(ended.wait(kCheckWaitMs));
    QVERIFY(!f.notice.hasNewVersion());
    QVERIFY(watcher.shown.isEmpty());
    QVERIFY(server.requests.isEmpty());
    // The stale file goes even though no download could start, so an old file cannot be taken for
    // a new answer.
    QVERIFY(!QFileInfo::exists(f.localFile()));
}

void TestUpdateNotice::limits_data()
{
    QTest::addColumn<bool>("answers"); // else the server takes the connection and never speaks
    QTest::addColumn<int>("delivery");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("timeLimitMs");

    // The answer begins as a valid file for version 2.3 and goes past MaxSize by the length of
    // that beginning. If the part received were kept, it would pass for a new version and the test
    // would see it.
    QByteArray oversized = newVersionFile() + "\r\n";
    oversized += QByteArray(VersionDownload::MaxSize, 'x');
    using Delivery = TestHttpsServer::Delivery;
    // The oversized rows keep the normal time limit, so that the size is what stops them. The two
    // stalled rows below use 500 ms to end quickly.
    QTest::newRow("oversized answer") << true << int(Delivery::Whole) << oversized << VersionDownload::TimeLimitMs;
    // With no Content-Length to judge by, the excess can only be noticed while the bytes come in.
    QTest::newRow("oversized answer of no stated length")
        << true << int(Delivery::WithoutLength) << oversized << VersionDownload::TimeLimitMs;
    QTest::newRow("answer that stops halfway") << true << int(Delivery::HalfThenStall) << newVersionFile() << 500;
    QTest::newRow("server that never answers") << false << int(Delivery::Whole) << QByteArray() << 500;
}

// A download that would go beyond its size or its time stops and keeps nothing: no file, no
// temporary file, no notice.
void TestUpdateNotice::limits()
{
    QFETCH(bool, answers);
    QFETCH(int, delivery);
    QFETCH(QByteArray, body);
    QFETCH(int, timeLimitMs);
    if (answers && !m_servesTls)
        QSKIP("this system's TLS cannot serve with the test certificate (Wine's Schannel)");

    TestHttpsServer server;
    QVERIFY(server.isListening());
    server.answer(200, body, {}, TestHttpsServer::Delivery(delivery));
    // Nothing handles this server's connections: the system accepts them, but the client's
    // handshake gets no reply.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    const QString host = answers ? server.host() : QStringLiteral("127.0.0.1:%1").arg(silent.serverPort());
    VersionDownload::Source source{VersionCheck::addressForHost(host), TestCerts::read(QStringLiteral("ca.pem")),
                                   kModule, timeLimitMs};

    Fixture f(source);
    NoticeWatcher watcher;
    QSignalSpy ended(&f.notice, &UpdateNotice::checkEnded);
    f.notice.startCheck();
    QVERIFY(ended.wait(kCheckWaitMs));
    QVERIFY(!f.notice.hasNewVersion());
    QVERIFY(watcher.shown.isEmpty());
    QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    // Exactly one request also shows that a stopped download is not tried again.
    QCOMPARE(server.requests.size(), answers ? 1 : 0);
}

// Ending the program while the server keeps the check waiting ends the check and waits for it.
void TestUpdateNotice::endWhileDownloading()
{
    QTcpServer silent; // accepts and never answers the TLS handshake
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    QSignalSpy connected(&silent, &QTcpServer::newConnection);
    VersionDownload::Source source{
        VersionCheck::addressForHost(QStringLiteral("127.0.0.1:%1").arg(silent.serverPort())),
        TestCerts::read(QStringLiteral("ca.pem")), kModule};

    QTemporaryDir folder;
    NewVersionWindow window;
    auto notice = std::make_unique<UpdateNotice>(folder.path(), &window, nullptr, source);
    QSignalSpy ended(notice.get(), &UpdateNotice::checkEnded);
    notice->startCheck();
    // Waiting for the connection makes sure that the check is under way when the notice is
    // destroyed; otherwise the test could pass without interrupting anything.
    QVERIFY(connected.wait(kCheckWaitMs));
    notice.reset();
    // The spy may still be read after the notice is gone. A count of zero means that the
    // destructor ended the check without reporting an outcome.
    QCOMPARE(ended.size(), 0);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

// The application's end stops a download under way: its connection closes, nothing of it is kept,
// and the check does not end with a notice.
void TestUpdateNotice::quitWhileDownloading()
{
    if (!m_servesTls)
        QSKIP("this system's TLS cannot serve with the test certificate (Wine's Schannel)");
    TestHttpsServer server;
    QVERIFY(server.isListening());
    server.answer(200, newVersionFile(), {}, TestHttpsServer::Delivery::HalfThenStall);
    Fixture f({VersionCheck::addressForHost(server.host()), TestCerts::read(QStringLiteral("ca.pem")), kModule});
    NoticeWatcher watcher;
    QSignalSpy ended(&f.notice, &UpdateNotice::checkEnded);
    f.notice.startCheck();
    // The server runs in this same thread, so it answers only while the wait lets events through;
    // a blocking wait would never see the request.
    QVERIFY(QTest::qWaitFor([&] { return !server.requests.isEmpty(); }, kCheckWaitMs));
    QTest::qWait(100); // the first half arrives
    QCOMPARE(server.openConnections(), 1);

    // the program's event loop ends as when its main window closes
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    // The server, too, learns of the closed connection only through events, so the count is polled
    // and not read once.
    QVERIFY(QTest::qWaitFor([&] { return server.openConnections() == 0; }, kCheckWaitMs));
    // A little more time for events, so that a late checkEnded would arrive before the count is
    // taken.
    QTest::qWait(50);
    QCOMPARE(ended.size(), 0);
    QVERIFY(watcher.shown.isEmpty());
}

// While a change of the templates files runs, the check's outcome waits: the new-version window
// comes after the change, not in the middle of it.
void TestUpdateNotice::heldWhileTemplatesChange()
{
    Fixture f;
    QVERIFY(f.writeLocalFile(newVersionFile()));
    NoticeWatcher watcher;
    QSignalSpy ended(&f.notice, &UpdateNotice::checkEnded);
    f.notice.hold(true);
    f.notice.finishCheck();
    // The held outcome keeps back the signal as well as the window, so whoever waits for
    // checkEnded waits too.
    QCOMPARE(ended.size(), 0);
    QVERIFY(watcher.shown.isEmpty());
    f.notice.hold(false);
    // Releasing the hold delivers the outcome within the call itself, once, with no second
    // finishCheck() needed.
    QCOMPARE(ended.size(), 1);
    QCOMPARE(watcher.shown.size(), 1);
}

// The moc file included after this is needed because classes with Q_OBJECT are defined in this
// source file and not in a header.
QTEST_MAIN(TestUpdateNotice)
#include "tst_updatenotice.moc"
