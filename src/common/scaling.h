#pragma once
// Scaling of a window to the height of the primary screen, and to the screen it is shown on.
//
// When the screen is higher than a threshold T, a window and everything on it (positions, sizes,
// fonts) is scaled to 100 + round((H - 950) * 100 / D) percent, halves rounded to the even
// neighbour. Rule A: T = D = 1000 (main window, composer, about, statistics, create-template
// dialog); rule B: T = D = 800 (severity, help, partners); the templates panel: T = 100, D = 1000.
//
// A window that would not stand wholly on the screen's available area with its frame is made
// smaller by the same means just enough to fit, and it stands in the centre by its frame. No text
// is drawn smaller than 8 pixels because of either: a text designed at 8 pixels or more stays at
// 8 or more, a smaller one keeps its size.

#include <QFont>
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

// The smallest size a text is made by scaling, in pixels.
inline constexpr int LeastTextPx = 8;
// The smallest size a text of `design` size (pixels, or points where the font is given in points)
// may be made: LeastTextPx, or its own size where that is smaller.
qreal leastTextSize(const QFont &design);

// ---- windows drawn to a fixed pixel design (the main window, the severity window, the
// composer's catalogue panels), their controls placed absolutely

// Scales `window` and every widget inside it to `percent` of its design: the geometry, size
// limits, explicitly set fonts and the picture sizes of buttons and tab bars they had when the
// window was first scaled (its design), whatever scaling or fitting changed since; then the lengths
// the window keeps (keepLengths). Widgets made after the first scaling are left alone, but for the
// parts given to scalePart().
void scaleTree(QWidget *window, int percent);
// The same for a part added to a window that has been scaled already, made at its design size:
// its place and size in its parent, its font when set explicitly, and every widget inside it; the
// window's later scalings scale it too.
void scalePart(QWidget *part, int percent);

// Scales `window` by its rule for the primary screen's height, or less where it would not fit
// the screen (fitOnScreen), and gives every text the room it needs: TextFit::fitTexts, or `fit`
// where the window fits its texts itself (run after each scaling); returns the percentage used.
int applyRule(QWidget *window, Rule rule, std::function<void()> fit = {});

// ---- windows laid out by Qt's layouts: scaled by their fonts alone

// The design's lengths in pixels at a window's scale.
struct Lengths {
    int percent = 100;
    int operator()(int design) const;
    QSize operator()(QSize design) const;
    QMargins operator()(QMargins design) const;
};

// Calls `set` with the lengths of `window` at its scale now, and again whenever scaleFonts() or
// scaleTree() scales the window: the margins, gaps and sizes of its layout that the design gives
// in pixels.
void keepLengths(QWidget *window, std::function<void(const Lengths &)> set);

// A gap of `design` pixels in `layout`, along its direction, kept at the scale of `window`. A
// negative gap lets what follows overlap what stands before it, as the design has it.
QSpacerItem *addGap(QBoxLayout *layout, int design, QWidget *window);

// Scales `window` to `percent` of its design: the font of the window and of every widget inside it
// that has a font of its own (from the sizes the first scaling found), then the lengths it keeps
// (keepLengths). Its layouts then give every text the room it needs.
void scaleFonts(QWidget *window, int percent);

// The same by the window's rule for the primary screen's height, or less where it would not fit
// the screen (fitOnScreen), and lays the window out at once; returns the percentage used.
int applyFontRule(QWidget *window, Rule rule);

// Lays `window` and the widgets inside it out at once, as their layouts would when it is first
// shown: the window takes its size and every widget its place.
void layOutNow(QWidget *window);

// The percentage `window` was scaled by (scaleTree, scaleFonts); 100 for a window never scaled.
int percentOf(const QWidget *window);

int primaryScreenHeight();

// The part of the screen that holds `window` which windows may take (without task bars).
QRect availableArea(const QWidget *window);

// The frame the window system puts around `window` (title bar and borders), in its pixels: its
// own once the window system has framed it, else that of a framed window of the program that is
// shown, else a usual title bar and border; none for a window without a frame.
QMargins frameMargins(const QWidget *window);

// The screen area `window` is shown on: that of the active window (the one that opens it), or of
// the primary screen.
QRect areaToShowOn(const QWidget *window);

// Brings a window scaled by applyRule() or applyFontRule() to its rule's percentage or, where it
// would not stand wholly on the area it is shown on with its frame, to the largest smaller one at
// which it does, never so small that a text falls below LeastTextPx; nothing is done while the
// area and the frame are those of the last time. Returns the percentage.
int fitOnScreen(QWidget *window);

// The smallest percentage the texts of `window` as designed allow (LeastTextPx).
int leastPercent(const QWidget *window);

// Fits `window` on the screen of the active window (the one that opens it), or of the primary
// screen (fitOnScreen), and moves it into the centre of that screen's available area by its frame;
// a window bigger than the area keeps its title bar on it.
void centreOnScreen(QWidget *window);

// A length scaled by percent/100, rounded to the nearest pixel.
int scaled(int length, int percent);

} // namespace Scaling
