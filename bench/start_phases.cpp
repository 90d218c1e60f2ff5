// The program's start step by step, then the first click on the severity command and on the
// composer's button, each until its window has painted (see phase_clock.h for the output).
#include "phase_clock.h"

#include "app/startup.h"
#include "ceap/mainwindow.h"
#include "common/desktopsetup.h"
#include "common/fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

namespace {

// A left click at `pos`, as the mouse gives it.
void click(QWidget *widget, QPoint pos)
{
    const QPointF local(pos);
    const QPointF global(widget->mapToGlobal(pos));
    QMouseEvent press(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, local, global, Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(widget, &release);
}

} // namespace

int main(int argc, char *argv[])
{
    PhaseClock clock;
    QApplication app(argc, argv);
    clock.step("application");
    Fonts::registerDesignFonts();
    clock.step("design fonts");
    DesktopSetup::loadToolkitTranslation();
    clock.step("Qt's Russian texts");
    DesktopSetup::installToolTipTiming();
    clock.step("tool tip timing");
    QTemporaryDir folder;
    AppWindows windows = createWindows(folder.path(), [&clock](const char *name) { clock.step(name); });
    {
        PaintWatch watch(windows.mainWindow);
        windows.mainWindow->show();
        clock.step("show");
        watch.wait();
    }
    clock.step("first paint");
    QCoreApplication::processEvents();
    clock.step("idle");

    // the first click on the severity command, to its painted window
    if (auto *severity = windows.mainWindow->findChild<QAbstractButton *>(QStringLiteral("severityButton"))) {
        PaintWatch watch(QStringLiteral("severityWindow"));
        clock.restart();
        severity->click();
        watch.wait();
        clock.step("click to severity window");
    }
    // the first click on "Клинический ДИАГНОЗ", to the painted composer
    if (auto *diagnosis = windows.mainWindow->findChild<QWidget *>(QStringLiteral("diagnosisButton"))) {
        PaintWatch watch(QStringLiteral("diagnosisWindow"));
        clock.restart();
        click(diagnosis, QPoint(5, 5));
        watch.wait();
        clock.step("click to composer");
    }
    folder.remove();
    clock.finish();
}
