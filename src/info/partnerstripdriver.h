#pragma once
// Moves and sizes the partner strip window as PartnerStripTiming says: every five minutes (and on
// demand) the strip slides out from under the main window's left edge, stays out for 15 seconds
// and slides away to the left. The strip is on the screen only while it is out: it is shown at its
// first width and hidden when it has gone.
//
// The driver knows nothing of the strip's content. It works on the main window's outer geometry
// (frame included) and on the strip's outer position and width. Each slide-out records the strip's
// offset below the main window's top edge in the side-window docking and from then on lets the
// main window carry the strip along when it moves. Where the strip would leave the screen at the
// main window's left edge it comes out at the right edge, or the pair moves so that it fits
// (SidePlacement).

#include "common/sideplacement.h"

#include <QObject>
#include <QPointer>
#include <functional>

class PartnerStripTiming;
class QTimer;
class QWidget;
class SideWindowDocking;

class PartnerStripDriver : public QObject
{
    Q_OBJECT
public:
    // Draws an integer r with 0 <= r < bound; bound is always at least 1.
    using RandomSource = std::function<int(int bound)>;

    static constexpr int TopMargin = 25; // least distance from the main window's top edge

    // The timers of the preparation and of the five-minute rhythm; the slide-out itself is the
    // timing's animation group.
    enum Timer { PrepareTimer, SlideOutTimer };

    // Starts the timing: the preparation and the five-minute rhythm. Without a random source the
    // system's generator is used. `docking` must outlive the driver.
    PartnerStripDriver(QWidget *mainWindow, QWidget *strip, SideWindowDocking *docking,
                       QObject *parent = nullptr, RandomSource random = {});
    // The same with a strip that `strip` builds when the strip is prepared.
    PartnerStripDriver(QWidget *mainWindow, std::function<QWidget *()> strip, SideWindowDocking *docking,
                       QObject *parent = nullptr, RandomSource random = {});

    PartnerStripTiming *timing() const { return m_timing; }
    QTimer *timer(Timer which) const;
    // From the start of a slide-out until the strip has gone again.
    bool isRunning() const;

public slots:
    // Prepares the strip half a second after start: width 0 and not on the screen.
    void prepare();
    // Starts a slide-out: every five minutes, and on a click on the L section's title. A trigger
    // that comes while a slide-out is still under way, or before the strip has been prepared, is
    // ignored: the running slide-out goes on undisturbed.
    void startSlideOut();
    // While held (a change of the templates files runs), the strip waits (PartnerStripTiming::setHeld).
    void hold(bool held);

private:
    // The growth has reached `width`: its inner edge at the main window's edge.
    void grow(int width);
    // The slide away has reached `width`, its inner edge `outward` pixels further from the main window.
    void slideAway(int width, int outward);
    // Where the whole strip stands beside the main window.
    SidePlacement::Placement placeFullStrip(SidePlacement::MainWindowMoves moves) const;

    QPointer<QWidget> m_main;
    QPointer<QWidget> m_strip;
    std::function<QWidget *()> m_stripSource;
    SideWindowDocking *m_docking;
    RandomSource m_random;
    PartnerStripTiming *m_timing;
};
