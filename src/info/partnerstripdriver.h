#pragma once
// The timing of the partner strip: every five minutes (and on demand) the strip slides out from
// under the main window's left edge, stays out for 15 seconds and slides away to the left.
//
// The driver owns the five timers and moves and sizes the strip window; it knows nothing of the
// strip's content. It works on the main window's outer geometry (frame included) and on the
// strip's outer position and width. Each slide-out records the strip's offset below the main
// window's top edge in the side-window docking and from then on lets the main window carry the
// strip along when it moves. Where the strip would leave the screen at the main window's left edge
// it comes out at the right edge, or the pair moves so that it fits (SidePlacement).

#include "common/sideplacement.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QTimer;
class QWidget;
class SideWindowDocking;

class PartnerStripDriver : public QObject
{
    Q_OBJECT
public:
    // Draws an integer r with 0 <= r < bound; bound is always at least 1.
    using RandomSource = std::function<int(int bound)>;

    static constexpr int FullWidth = 180;  // outer width of the strip when fully out
    static constexpr int TopMargin = 25;   // least distance from the main window's top edge

    // The driver's five timers (for the main window's design and for checks).
    enum Timer {
        PrepareTimer,   // once, half a second after start
        SlideOutTimer,  // every five minutes, never stopped
        GrowthTimer,    // one growth step per tick
        HoldTimer,      // the 15-second hold
        SlideAwayTimer, // one slide-away step per tick
    };

    // Creates the timers and starts the preparation and the five-minute rhythm.
    // Without a random source the system's generator is used. `docking` must outlive the driver.
    PartnerStripDriver(QWidget *mainWindow, QWidget *strip, SideWindowDocking *docking,
                       QObject *parent = nullptr, RandomSource random = {});
    // The same with a strip that `strip` builds when the strip is prepared.
    PartnerStripDriver(QWidget *mainWindow, std::function<QWidget *()> strip, SideWindowDocking *docking,
                       QObject *parent = nullptr, RandomSource random = {});

    QTimer *timer(Timer which) const;
    // The width reached by the growth so far; 0 outside the growth.
    int grownWidth() const { return m_grownWidth; }
    // The speed of the slide away: a step moves the left edge slideSpeed() - 1 pixels to the left,
    // then adds 2 to it; 0 outside the slide.
    int slideSpeed() const { return m_slideSpeed; }
    // True from the start of a slide-out until the strip has gone again.
    bool isRunning() const;
    // Whether the timers' work is held (hold()).
    bool isHeld() const { return m_held; }

public slots:
    // While held (a change of the templates files runs), the timers' work waits: whatever a timer
    // brings meanwhile is done once, in the timers' order, when the hold ends.
    void hold(bool held);
    // Prepares the strip half a second after start: width 0, shown for the rest of the run.
    void prepare();
    // Starts a slide-out: every five minutes, and on a click on the L section's title.
    // A trigger that comes while a slide-out is still under way, or before the strip has been
    // prepared, is ignored: the running slide-out goes on undisturbed.
    void startSlideOut();
    // One growth step: 3 pixels wider, right edge at the main window's left edge.
    void growStep();
    // End of the 15-second hold: the slide away begins.
    void endHold();
    // One step of sliding away: ever faster to the left, 2 pixels narrower.
    void slideAwayStep();

private:
    void setStripWidth(int width);
    // Where the whole strip stands beside the main window.
    SidePlacement::Placement placeFullStrip(SidePlacement::MainWindowMoves moves) const;

    QPointer<QWidget> m_main;
    QPointer<QWidget> m_strip;
    std::function<QWidget *()> m_stripSource;
    SideWindowDocking *m_docking;
    RandomSource m_random;
    QTimer *m_timers[5] = {};
    bool m_held = false;
    bool m_due[5] = {};
    int m_grownWidth = 0;
    int m_slideSpeed = 0;
};
