#pragma once
// How the two side windows (the partner strip on the left, the templates panel on the right) stay
// docked to the main window. The main window owns one and hands it to the partner strip's driver.
//
// At start the side windows stay where they are when the main window moves; once the templates
// toggle or a slide-out of the partner strip has been used, every move carries them along.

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

private:
    bool m_carries = false;
    int m_partnerStripOffset = 0;
};
