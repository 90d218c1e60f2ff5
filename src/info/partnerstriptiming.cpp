#include "partnerstriptiming.h"

#include <QPauseAnimation>
#include <QSequentialAnimationGroup>
#include <QTimer>
#include <QVariantAnimation>

#include <utility>

namespace {

// An animation of the step count from 0 to `steps`, one step every StepMs; the count goes on
// between whole steps, so that every tick of the animation clock is seen.
QVariantAnimation *stepAnimation(const char *name, int steps, QObject *parent)
{
    auto *a = new QVariantAnimation(parent);
    a->setObjectName(QLatin1String(name));
    a->setStartValue(0.0);
    a->setEndValue(double(steps));
    a->setDuration(steps * PartnerStripTiming::StepMs);
    return a;
}

} // namespace

PartnerStripTiming::PartnerStripTiming(QObject *parent)
    : QObject(parent)
    , m_prepareTimer(new QTimer(this))
    , m_intervalTimer(new QTimer(this))
    , m_slideOut(new QSequentialAnimationGroup(this))
    , m_growth(stepAnimation("growth", GrowthSteps, m_slideOut))
    , m_hold(new QPauseAnimation(HoldMs, m_slideOut))
    , m_slideAway(stepAnimation("slideAway", SlideAwaySteps, m_slideOut))
{
    m_prepareTimer->setObjectName(QStringLiteral("prepareTimer"));
    m_prepareTimer->setInterval(PrepareDelayMs);
    m_prepareTimer->setSingleShot(true);
    connect(m_prepareTimer, &QTimer::timeout, this, [this] {
        if (m_held)
            m_prepareDue = true;
        else
            emit prepareDue();
    });

    m_intervalTimer->setObjectName(QStringLiteral("slideOutTimer"));
    m_intervalTimer->setInterval(IntervalMs); // never stopped: a click on demand keeps the rhythm
    connect(m_intervalTimer, &QTimer::timeout, this, [this] {
        if (m_held)
            m_slideOutDue = true;
        else
            emit slideOutDue();
    });

    m_slideOut->setObjectName(QStringLiteral("slideOut"));
    m_hold->setObjectName(QStringLiteral("hold"));
    m_slideOut->addAnimation(m_growth);
    m_slideOut->addAnimation(m_hold);
    m_slideOut->addAnimation(m_slideAway);
    // Step k comes at k * StepMs. It is counted from the animation's time in whole milliseconds: the
    // interpolated count may fall a hair short of a whole step (12.99999 at 130 ms).
    connect(m_growth, &QVariantAnimation::valueChanged, this, [this] { growTo(m_growth->currentTime() / StepMs); });
    connect(m_slideAway, &QVariantAnimation::valueChanged, this,
            [this] { slideAwayTo(m_slideAway->currentTime() / StepMs); });

    m_prepareTimer->start();
    m_intervalTimer->start();
}

bool PartnerStripTiming::isRunning() const
{
    return m_slideOut->state() != QAbstractAnimation::Stopped;
}

void PartnerStripTiming::prepare()
{
    m_prepareTimer->stop();
    m_prepared = true;
}

void PartnerStripTiming::startSlideOut()
{
    if (!canStartSlideOut())
        return;
    m_growthStep = 0;
    m_slideAwayStep = 0;
    m_slideOut->start();
}

void PartnerStripTiming::setHeld(bool held)
{
    if (held == m_held)
        return;
    m_held = held;
    if (held) {
        m_pausedByHold = m_slideOut->state() == QAbstractAnimation::Running;
        if (m_pausedByHold)
            m_slideOut->pause();
        return;
    }
    if (std::exchange(m_pausedByHold, false) && m_slideOut->state() == QAbstractAnimation::Paused)
        m_slideOut->resume();
    if (std::exchange(m_prepareDue, false))
        emit prepareDue();
    if (std::exchange(m_slideOutDue, false) && !m_held)
        emit slideOutDue();
}

void PartnerStripTiming::growTo(int step)
{
    if (step <= m_growthStep)
        return;
    m_growthStep = step;
    emit grown(step * GrowthPerStep);
}

void PartnerStripTiming::slideAwayTo(int step)
{
    if (step <= m_slideAwayStep)
        return;
    // The inner edge moves away by 2k - 1 pixels at step k: by k * k in all.
    const int outward = step * step - m_slideAwayStep * m_slideAwayStep;
    m_slideAwayStep = step;
    emit slidAway(FullWidth - step * NarrowingPerStep, outward);
}
