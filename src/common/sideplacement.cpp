#include "sideplacement.h"

#include <algorithm>

namespace SidePlacement {

namespace {

Side opposite(Side side)
{
    return side == Side::Left ? Side::Right : Side::Left;
}

// The side window at `side` of `main`, its top kept on the screen.
QRect beside(const QRect &screen, const QRect &main, const SideWindow &w, Side side)
{
    const int width = w.size.width();
    const int height = std::min(w.size.height(), screen.height());
    const int x = side == Side::Right ? main.right() + 1 - w.overlap : main.left() - width + w.overlap;
    const int y = std::clamp(main.top() + w.top, screen.top(), screen.bottom() + 1 - height);
    return {x, y, width, height};
}

bool fits(const QRect &r, const QRect &screen, const QRect &other)
{
    return r.left() >= screen.left() && r.right() <= screen.right() && (other.isEmpty() || !r.intersects(other));
}

} // namespace

Placement place(const QRect &screen, const QRect &main, const SideWindow &w, MainWindowMoves moves)
{
    for (const Side side : {w.side, opposite(w.side)}) {
        QRect r = beside(screen, main, w, side);
        if (fits(r, screen, w.other))
            return {main, r, side};
        // beyond the other side window, where that stands at this side
        if (!w.other.isEmpty() && r.intersects(w.other)) {
            r.moveLeft(side == Side::Right ? w.other.right() + 1 : w.other.left() - r.width());
            if (fits(r, screen, w.other))
                return {main, r, side};
        }
    }
    const QRect wanted = beside(screen, main, w, w.side);
    if (moves == MainWindowMoves::ToFit && w.other.isEmpty()) {
        // Move the pair by as little as brings the side window onto the screen, if the main
        // window then stays on it too.
        const int dx = w.side == Side::Right ? screen.right() - wanted.right() : screen.left() - wanted.left();
        const QRect moved = main.translated(dx, 0);
        if (moved.left() >= screen.left() && moved.right() <= screen.right())
            return {moved, wanted.translated(dx, 0), w.side};
    }
    // Inside the screen's edge, over the main window; at the other side where only that leaves
    // the other side window uncovered.
    const auto inside = [&](Side side) {
        QRect r = beside(screen, main, w, side);
        r.moveLeft(std::max(screen.left(), std::min(r.left(), screen.right() + 1 - r.width())));
        return r;
    };
    const QRect here = inside(w.side);
    const QRect there = inside(opposite(w.side));
    if (!w.other.isEmpty() && here.intersects(w.other) && !there.intersects(w.other))
        return {main, there, opposite(w.side)};
    return {main, here, w.side};
}

QRect growing(const QRect &full, Side side, int width)
{
    const int left = side == Side::Left ? full.right() + 1 - width : full.left();
    return {left, full.top(), width, full.height()};
}

QRect centred(const QRect &screen, const QSize &size)
{
    QRect r(QPoint(0, 0), size);
    r.moveCenter(screen.center());
    r.moveLeft(std::max(r.left(), screen.left()));
    r.moveTop(std::max(r.top(), screen.top()));
    return r;
}

} // namespace SidePlacement
