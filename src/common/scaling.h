#pragma once
// Scaling of a window to the height of the primary screen.
//
// When the screen is higher than a threshold T, a window and everything on it (positions, sizes,
// fonts) is scaled to 100 + round((H - 950) * 100 / D) percent, halves rounded to the even
// neighbour. Rule A: T = D = 1000 (main window, about, statistics, create-template dialog);
// rule B: T = D = 800 (severity, help, partners); the templates panel: T = 100, D = 1000.

#include <QMargins>
#include <QRect>
#include <QSize>

#include <functional>

class QBoxLayout;
class QSpacerItem;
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

// ---- windows drawn to a fixed pixel design (the main window, the severity window, the
// composer's catalogue panels), their controls placed absolutely

// Multiplies by percent/100 the geometry, size limits, explicitly set fonts and the picture sizes
// of buttons and tab bars of `window` and of every widget inside it.
void scaleTree(QWidget *window, int percent);
// The same for a part added to a window that has been scaled already: its place and size in its
// parent, its font when set explicitly, and every widget inside it.
void scalePart(QWidget *part, int percent);

// Scales `window` by its rule for the primary screen's height and gives every text the room it
// needs (TextFit::fitTexts); returns the percentage used.
int applyRule(QWidget *window, Rule rule);

// ---- windows laid out by Qt's layouts: scaled by their fonts alone

// The design's lengths in pixels at a window's scale.
struct Lengths {
    int percent = 100;
    int operator()(int design) const;
    QSize operator()(QSize design) const;
    QMargins operator()(QMargins design) const;
};

// Calls `set` with the lengths of `window` at its scale now, and again whenever scaleFonts()
// scales the window: the margins, gaps and sizes of its layout that the design gives in pixels.
void keepLengths(QWidget *window, std::function<void(const Lengths &)> set);

// A gap of `design` pixels in `layout`, along its direction, kept at the scale of `window`. A
// negative gap lets what follows overlap what stands before it, as the design has it.
QSpacerItem *addGap(QBoxLayout *layout, int design, QWidget *window);

// Scales `window` to `percent` of its design: the font of the window and of every widget inside it
// that has a font of its own (from the sizes the first scaling found), then the lengths it keeps
// (keepLengths). Its layouts then give every text the room it needs.
void scaleFonts(QWidget *window, int percent);

// The same by the window's rule for the primary screen's height, and lays the window out at once;
// returns the percentage used.
int applyFontRule(QWidget *window, Rule rule);

// Lays `window` and the widgets inside it out at once, as their layouts would when it is first
// shown: the window takes its size and every widget its place.
void layOutNow(QWidget *window);

// The percentage `window` was scaled by (scaleTree, scaleFonts); 100 for a window never scaled.
int percentOf(const QWidget *window);

int primaryScreenHeight();

// The part of the screen that holds `window` which windows may take (without task bars).
QRect availableArea(const QWidget *window);

// Moves `window` so that it stands in the centre of the screen of the active window (the one that
// opens it), or of the primary screen; its title bar stays on the screen.
void centreOnScreen(QWidget *window);

// A length scaled by percent/100, rounded to the nearest pixel.
int scaled(int length, int percent);

} // namespace Scaling
