// Every window of the program stands wholly on the real screen it is shown on, frame and title bar
// included, with the system's own window frames: the Windows build runs it under Wine on a screen
// of 1920 x 1080 pixels at 144 dpi (scripts/windows-dpi.sh), where Qt sees 1280 x 720.

#include "app/startup.h"
#include "ceap/mainwindow.h"
#include "common/desktopsetup.h"
#include "info/partnerstrip.h"
#include "testutil/programwindows.h"

#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString describe(const QRect &r)
{
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

} // namespace

class TestWindowsOnScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowIsWhollyOnTheScreen_data();
    void windowIsWhollyOnTheScreen();

private:
    QWidget *shown(const QString &name);
    QTemporaryDir m_folder;
    AppWindows m_windows;
};

void TestWindowsOnScreen::initTestCase()
{
    DesktopSetup::prepareApplication();
    QVERIFY(m_folder.isValid());
    m_windows = createWindows(m_folder.path());
    m_windows.mainWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_windows.mainWindow));
    const QScreen *screen = m_windows.mainWindow->screen();
    qInfo("screen %s, available %s, pixel ratio %g, %g dpi", qPrintable(describe(screen->geometry())),
          qPrintable(describe(screen->availableGeometry())), screen->devicePixelRatio(),
          screen->logicalDotsPerInch() * screen->devicePixelRatio());
}

void TestWindowsOnScreen::cleanupTestCase()
{
    destroyWindows(m_windows);
}

// The window of `name` where the program shows it: the side windows beside the main window.
QWidget *TestWindowsOnScreen::shown(const QString &name)
{
    return openAsTheProgramDoes(m_windows, name, [this] {
        // out in full after the half second of preparing and the growth, a click on the L heading
        QTest::qWait(600);
        emit m_windows.mainWindow->partnerStripRequested();
        return QTest::qWaitFor([this] { return m_windows.partnerStrip.ifBuilt() && m_windows.partnerStrip->width() >= 180; });
    });
}

void TestWindowsOnScreen::windowIsWhollyOnTheScreen_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"main", "severity", "partners", "about", "help", "composer", "new version",
                             "templates", "partner strip", "statistics", "create template"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestWindowsOnScreen::windowIsWhollyOnTheScreen()
{
    QFETCH(QString, name);
    QWidget *w = shown(name);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTest::qWait(50); // the frame's final size
    const QRect screen = w->screen()->availableGeometry();
    const QRect frame = w->frameGeometry();
    if (w != m_windows.mainWindow && w != m_windows.templatesPanel && w != m_windows.partnerStrip)
        w->hide();
    QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1 on a screen of %2").arg(describe(frame), describe(screen))));
}

QTEST_MAIN(TestWindowsOnScreen)
#include "tst_windowsonscreen.moc"
