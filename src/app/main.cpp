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
    QApplication::setApplicationName(QStringLiteral("ormeta"));
    QApplication::setWindowIcon(Pictures::icon(QStringLiteral(":/ceap/logo.png")));
    DesktopSetup::prepareApplication();
    AppWindows windows = createWindows(DataFolder::forThisProgram(), {}, DataFolder::readOnlyProgramFolderOfThisProgram());
    windows.mainWindow->show();
    const int rc = app.exec();
    destroyWindows(windows);
    return rc;
}
