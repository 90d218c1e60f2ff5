/*
 * Sets up the application before the windows are created, runs the event loop, then destroys the
 * windows while QApplication still exists and returns the loop's code.
 */
#include "app/startup.h"
#include "ceap/mainwindow.h"
#include "common/datafolder.h"
#include "common/desktopsetup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QLatin1String(DesktopSetup::ProgramName));
    DesktopSetup::prepareApplication();
    AppWindows windows = createWindows(DataFolder::forThisProgram(), {}, DataFolder::readOnlyProgramFolderOfThisProgram());
    windows.mainWindow->show();
    const int rc = app.exec();
    destroyWindows(windows);
    return rc;
}
