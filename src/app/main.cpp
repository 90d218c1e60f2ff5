#include "app/startup.h"
#include "ceap/mainwindow.h"
#include "common/datafolder.h"
#include "common/desktopsetup.h"
#include "common/pictures.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // names the user's data folder: ~/.local/share/ormeta, on Windows %APPDATA%\Ormeta
#ifdef Q_OS_WIN
    QApplication::setApplicationName(QStringLiteral("Ormeta"));
#else
    QApplication::setApplicationName(QStringLiteral("ormeta"));
#endif
    QApplication::setWindowIcon(Pictures::icon(QStringLiteral(":/ceap/logo.png")));
    DesktopSetup::prepareApplication();
    AppWindows windows = createWindows(DataFolder::forThisProgram(), {}, DataFolder::readOnlyProgramFolderOfThisProgram());
    windows.mainWindow->show();
    const int rc = app.exec();
    destroyWindows(windows);
    return rc;
}
