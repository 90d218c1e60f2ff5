#pragma once
// Where a side window (the templates panel, the partner strip) stands beside the main window so
// that it is wholly on the main window's screen: rectangles in, rectangles out. Every rectangle is
// a window's outer one (frame included), in screen coordinates; `screen` is the area windows may
// take (the screen without its task bars).
//
// A side window stands at its side of the main window when it is wholly on the screen there and
// covers no other side window (else beyond that window, if there is room). Otherwise at the main
// window's other side. Otherwise, when the
// caller allows it, the main window moves by as little as lets both stand on the screen, the side
// window at its side. Otherwise it stands inside the screen's edge on its side, over the main
// window (on the other side, where only that leaves the other side window uncovered). Its top
// follows the main window's top and stays on the screen.

#include <QRect>
#include <QSize>

namespace SidePlacement {

enum class Side { Left, Right };

struct SideWindow {
    QSize size;               // outer size
    Side side = Side::Left;   // the side it stands at when there is room
    int overlap = 0;          // how far it lies over the main window's edge
    int top = 0;              // its top edge below the main window's top edge
    QRect other;              // another side window that is shown and must stay uncovered; empty: none
};

enum class MainWindowMoves {
    Never, // the user has placed the main window: it stays where it is
    ToFit, // the side window was asked for: the pair may move to fit on the screen
};

struct Placement {
    QRect main;   // the main window, moved when the pair had to move
    QRect window; // the side window
    Side side = Side::Left;
};

Placement place(const QRect &screen, const QRect &main, const SideWindow &window, MainWindowMoves moves);

// The rectangle of a side window `width` wide growing out from under the main window, when the
// whole window stands at `full` on `side`: its inner edge stays where the whole window's is.
QRect growing(const QRect &full, Side side, int width);

// A window of `size` in the centre of `screen`; a window bigger than the screen has its top left
// corner (its title bar) on the screen.
QRect centred(const QRect &screen, const QSize &size);

} // namespace SidePlacement
