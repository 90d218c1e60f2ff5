#pragma once
// When the partner strip moves: half a second after start it is prepared; every five minutes (and
// on demand) it slides out, in 60 steps of 10 ms each 3 pixels wider up to 180, stays out for
// 15 seconds and slides away in 90 steps of 10 ms each 2 pixels narrower, its inner edge leaving
// the main window ever faster (1, 3, 5, ... pixels a step). The slide-out is one
// QSequentialAnimationGroup: the growth and the slide away are animations of the step count, the
// hold a pause; the animation clock may deliver several steps at once, which then come as one.
//
// Only the rhythm and the sizes live here; PartnerStripDriver places the strip window.

#include <QObject>

class QPauseAnimation;
class QSequentialAnimationGroup;
class QTimer;
class QVariantAnimation;

class PartnerStripTiming : public QObject
{
    Q_OBJECT
public:
    static constexpr int PrepareDelayMs = 500;   // from the start to the preparation
    static constexpr int IntervalMs = 300000;    // from one slide-out to the next
    static constexpr int StepMs = 10;            // one step of the growth or of the slide away
    static constexpr int GrowthSteps = 60;
    static constexpr int GrowthPerStep = 3;      // pixels
    static constexpr int FullWidth = GrowthSteps * GrowthPerStep; // outer width when fully out
    static constexpr int HoldMs = 15000;
    static constexpr int SlideAwaySteps = 90;
    static constexpr int NarrowingPerStep = 2;   // pixels
    static constexpr int GrowthMs = GrowthSteps * StepMs;
    static constexpr int SlideAwayMs = SlideAwaySteps * StepMs;

    // Starts the wait for the preparation and the five-minute rhythm.
    explicit PartnerStripTiming(QObject *parent = nullptr);

    QTimer *prepareTimer() const { return m_prepareTimer; }
    QTimer *intervalTimer() const { return m_intervalTimer; }
    // The growth, the hold and the slide away, in this order.
    QSequentialAnimationGroup *slideOut() const { return m_slideOut; }
    QVariantAnimation *growth() const { return m_growth; }
    QPauseAnimation *holdPause() const { return m_hold; }
    QVariantAnimation *slideAway() const { return m_slideAway; }

    bool isPrepared() const { return m_prepared; }
    bool isHeld() const { return m_held; }
    // From the start of a slide-out until the strip has gone again.
    bool isRunning() const;
    // Prepared, and no slide-out under way: a trigger that comes otherwise is ignored, and the
    // running slide-out goes on undisturbed.
    bool canStartSlideOut() const { return m_prepared && !isRunning(); }

public slots:
    // The strip is ready; the preparation's timer has done its work.
    void prepare();
    // Starts a slide-out when canStartSlideOut().
    void startSlideOut();
    // While held (a change of the templates files runs), nothing moves: a running slide-out pauses,
    // and what the timers bring meanwhile comes once, in their order, when the hold ends.
    void setHeld(bool held);

signals:
    void prepareDue();   // half a second after start
    void slideOutDue();  // every five minutes
    // The strip's outer width after the growth's steps so far.
    void grown(int width);
    // The width after the slide away's steps so far, and how far the strip's inner edge has moved
    // away from the main window in these steps.
    void slidAway(int width, int outward);

private:
    void growTo(int step);
    void slideAwayTo(int step);

    QTimer *m_prepareTimer;
    QTimer *m_intervalTimer;
    QSequentialAnimationGroup *m_slideOut;
    QVariantAnimation *m_growth;
    QPauseAnimation *m_hold;
    QVariantAnimation *m_slideAway;
    bool m_prepared = false;
    bool m_held = false;
    bool m_pausedByHold = false;
    bool m_prepareDue = false;
    bool m_slideOutDue = false;
    int m_growthStep = 0;
    int m_slideAwayStep = 0;
};
