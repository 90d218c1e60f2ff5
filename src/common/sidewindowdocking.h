#pragma once
// How the two side windows (the partner strip on the left, the templates panel on the right) stay
// docked to the main window. The main window owns one and hands it to the partner strip's driver.
//
// At start the side windows stay where they are when the main window moves; once the templates
// toggle or a slide-out of the partner strip has been used, every move carries them along.
// Where either would leave the screen it stands elsewhere (SidePlacement); the side each stands
// at is kept here, so that the other one leaves it uncovered. Where showing the templates panel
// moved the main window to make room, the window goes back as the panel hides, unless the user
// has moved it meanwhile.

#include "common/sideplacement.h"

#include <QPoint>
#include <QRect>

#include <optional>

class SideWindowDocking
{
public:
    // Whether moving the main window carries the side windows along.
    bool carriesSideWindows() const { return m_carries; }
    // From now on moving the main window carries the side windows along.
    void carrySideWindows() { m_carries = true; }

    // The partner strip's vertical offset below the main window's top edge (outer geometry).
    int partnerStripOffset() const { return m_partnerStripOffset; }
    void setPartnerStripOffset(int offset) { m_partnerStripOffset = offset; }

    // The side of the main window the partner strip comes out at.
    SidePlacement::Side partnerStripSide() const { return m_partnerStripSide; }
    void setPartnerStripSide(SidePlacement::Side side) { m_partnerStripSide = side; }

    // Where the templates panel stands while it is shown; empty while it is hidden.
    QRect templatesPanelArea() const { return m_templatesPanelArea; }
    void setTemplatesPanelArea(const QRect &area) { m_templatesPanelArea = area; }

    // Showing the templates panel moved the main window from `from` to `to` to make room for it.
    void mainWindowMovedForPanel(const QPoint &from, const QPoint &to)
    {
        m_returnTo = from;
        m_movedTo = from != to ? std::optional<QPoint>(to) : std::nullopt;
    }
    // Where the main window, now at `now`, goes back to as the templates panel hides: where it
    // stood before the panel moved it, unless it has been moved since (then nowhere). Asked once.
    std::optional<QPoint> mainWindowReturn(const QPoint &now)
    {
        const bool back = m_movedTo && *m_movedTo == now;
        m_movedTo.reset();
        return back ? std::optional<QPoint>(m_returnTo) : std::nullopt;
    }

private:
    bool m_carries = false;
    QPoint m_returnTo;
    std::optional<QPoint> m_movedTo;
    int m_partnerStripOffset = 0;
    SidePlacement::Side m_partnerStripSide = SidePlacement::Side::Left;
    QRect m_templatesPanelArea;
};
