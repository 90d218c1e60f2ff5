// The yardstick: a bare Qt Widgets program showing one empty window of the main window's size.
#include "quit_when_idle.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(963, 679);
    QuitWhenIdle quit(&window);
    window.show();
    return app.exec();
}
