// The program's start step by step, then the first click on the severity command and on the
// composer's button, each until its window has painted. Prints one line per step:
// "step<TAB>milliseconds".
#include "app/startup.h"
#include "app/mainwindow.h"
#include "common/desktopsetup.h"
#include "common/fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace {

// Notes the first paint of the window with the given object name, which may not exist yet.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(const QString &windowName) : m_name(windowName) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    // Handles events until the window has painted once (five seconds at most).
    void wait()
    {
        QElapsedTimer t;
        t.start();
        while (!m_painted && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == m_name)
            m_painted = true;
        return false;
    }

private:
    QString m_name;
    bool m_painted = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer t;
    t.start();
    double last = 0;
    const auto step = [&t, &last](const char *name) {
        const double now = t.nsecsElapsed() / 1e6;
        std::printf("%s\t%.2f\n", name, now - last);
        last = now;
    };
    QApplication app(argc, argv);
    step("application");
    Fonts::registerDesignFonts();
    step("design fonts");
    DesktopSetup::loadToolkitTranslation();
    step("Qt's Russian texts");
    DesktopSetup::installToolTipTiming();
    step("tool tip timing");
    QTemporaryDir folder;
    AppWindows windows = createWindows(folder.path(), step);
    {
        PaintWatch watch(windows.mainWindow->objectName());
        windows.mainWindow->show();
        step("show");
        watch.wait();
    }
    step("first paint");
    QCoreApplication::processEvents();
    step("idle");

    // the first click on the severity command, to its painted window
    if (auto *severity = windows.mainWindow->findChild<QAbstractButton *>(QStringLiteral("SpeedButton3"))) {
        PaintWatch watch(QStringLiteral("Form1"));
        t.start();
        last = 0;
        severity->click();
        watch.wait();
        step("click to severity window");
    }
    // the first click on "Клинический ДИАГНОЗ", to the painted composer
    if (auto *diagnosis = windows.mainWindow->findChild<QWidget *>(QStringLiteral("Panel5"))) {
        PaintWatch watch(QStringLiteral("Form6"));
        t.start();
        last = 0;
        QTest::mouseClick(diagnosis, Qt::LeftButton, {}, QPoint(5, 5));
        watch.wait();
        step("click to composer");
    }
    std::fflush(stdout);
    _exit(0);
}
