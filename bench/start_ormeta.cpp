// The program's start as the user gets it: createWindows() as the program calls it, the main window
// shown.
#include "quit_when_idle.h"

#include "app/startup.h"
#include "ceap/mainwindow.h"
#include "common/desktopsetup.h"

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    DesktopSetup::prepareApplication();
    QTemporaryDir folder;
    AppWindows windows = createWindows(folder.path());
    QuitWhenIdle quit(windows.mainWindow, [&folder] { folder.remove(); });
    windows.mainWindow->show();
    return app.exec();
}
