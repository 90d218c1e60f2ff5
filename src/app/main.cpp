#include "app/startup.h"
#include "app/mainwindow.h"
#include "common/fonts.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/logo.png")));
    Fonts::registerDesignFonts();
    AppWindows windows = createWindows(QCoreApplication::applicationDirPath());
    windows.mainWindow->show();
    const int rc = app.exec();
    destroyWindows(windows);
    return rc;
}
