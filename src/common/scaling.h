#pragma once
// Scaling of a window to the height of the primary screen.
//
// When the screen is higher than a threshold T, a window and everything on it (positions, sizes,
// fonts) is scaled to 100 + round((H - 950) * 100 / D) percent, halves rounded to the even
// neighbour. Rule A: T = D = 1000 (main window, about, statistics, create-template dialog);
// rule B: T = D = 800 (severity, help, partners); the templates panel: T = 100, D = 1000.

#include <QRect>

class QWidget;

namespace Scaling {

struct Rule {
    int threshold;
    int divisor;
};
inline constexpr Rule RuleA{1000, 1000};
inline constexpr Rule RuleB{800, 800};
inline constexpr Rule TemplatesPanelRule{100, 1000};

// The percentage for a screen `height` pixels high; 100 when the height is not above the threshold.
int percent(int height, Rule rule);

// Multiplies by percent/100 the geometry, size limits, explicitly set fonts and the picture sizes
// of buttons and tab bars of `window` and of every widget inside it. Works on absolutely placed widgets, as every window of the program is.
void scaleTree(QWidget *window, int percent);
// The same for a part added to a window that has been scaled already: its place and size in its
// parent, its font when set explicitly, and every widget inside it.
void scalePart(QWidget *part, int percent);

// The percentage `window` was scaled by (scaleTree); 100 for a window never scaled.
int percentOf(const QWidget *window);

// Scales `window` by its rule for the primary screen's height and gives every text the room it
// needs (TextFit::fitTexts); returns the percentage used.
int applyRule(QWidget *window, Rule rule);

int primaryScreenHeight();

// The part of the screen that holds `window` which windows may take (without task bars).
QRect availableArea(const QWidget *window);

// Moves `window` so that it stands in the centre of the screen of the active window (the one that
// opens it), or of the primary screen; its title bar stays on the screen.
void centreOnScreen(QWidget *window);

// A length scaled by percent/100, rounded to the nearest pixel.
int scaled(int length, int percent);

} // namespace Scaling
