// A second yardstick: the bare window with one line of text in the program's font, Tahoma 11 px
// registered as the program registers it. The difference to the bare window is what any window
// that shows text pays before its first paint (the font configuration, a font engine, shaping).
#include "quit_when_idle.h"

#include "common/fonts.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Fonts::registerDesignFonts();
    QWidget window;
    window.resize(963, 679);
    QLabel line(QStringLiteral("C - Клинические проявления"), &window);
    line.setFont(Fonts::tahoma(11));
    line.move(10, 10);
    QuitWhenIdle quit(&window);
    window.show();
    return app.exec();
}
