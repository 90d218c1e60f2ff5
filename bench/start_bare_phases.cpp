// The yardstick's start step by step, in the same rows as ormeta-bench-phases: the bare Qt Widgets
// program showing one empty window of the main window's size.
#include "phase_clock.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    PhaseClock clock;
    QApplication app(argc, argv);
    clock.step("application");
    QWidget window;
    window.resize(963, 679);
    {
        PaintWatch watch(&window);
        window.show();
        clock.step("show");
        watch.wait();
    }
    clock.step("first paint");
    QCoreApplication::processEvents();
    clock.step("idle");
    clock.finish();
}
