#include "partnerstripdriver.h"

#include "common/scaling.h"
#include "common/sidewindowdocking.h"

#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {
struct TimerSetting {
    const char *objectName;
    int interval;
    bool singleShot;
    bool runningAtStart;
};
// In the order of PartnerStripDriver::Timer.
constexpr TimerSetting Settings[5] = {
    {"prepareTimer", 500, true, true},       // prepare the strip, once
    {"slideOutTimer", 300000, false, true},   // a slide-out every five minutes, never stopped
    {"growthTimer", 10, false, false},      // growth steps
    {"holdTimer", 15000, true, false},    // the hold
    {"slideAwayTimer", 10, false, false},      // slide-away steps
};
} // namespace

PartnerStripDriver::PartnerStripDriver(QWidget *mainWindow, QWidget *strip, SideWindowDocking *docking,
                                       QObject *parent, RandomSource random)
    : QObject(parent)
    , m_main(mainWindow)
    , m_strip(strip)
    , m_docking(docking)
    , m_random(std::move(random))
{
    if (!m_random)
        m_random = [](int bound) { return static_cast<int>(QRandomGenerator::global()->bounded(bound)); };
    void (PartnerStripDriver::*handlers[5])() = {&PartnerStripDriver::prepare,
                                                  &PartnerStripDriver::startSlideOut,
                                                  &PartnerStripDriver::growStep,
                                                  &PartnerStripDriver::endHold,
                                                  &PartnerStripDriver::slideAwayStep};
    for (int i = 0; i < 5; ++i) {
        auto *t = new QTimer(this);
        t->setObjectName(QLatin1String(Settings[i].objectName));
        t->setInterval(Settings[i].interval);
        t->setSingleShot(Settings[i].singleShot);
        t->setTimerType(Qt::PreciseTimer); // the hold and the steps keep their stated lengths
        connect(t, &QTimer::timeout, this, [this, i, handler = handlers[i]] {
            if (m_held)
                m_due[i] = true;
            else
                (this->*handler)();
        });
        m_timers[i] = t;
    }
    for (int i = 0; i < 5; ++i)
        if (Settings[i].runningAtStart)
            m_timers[i]->start();
}

PartnerStripDriver::PartnerStripDriver(QWidget *mainWindow, std::function<QWidget *()> strip,
                                       SideWindowDocking *docking, QObject *parent, RandomSource random)
    : PartnerStripDriver(mainWindow, static_cast<QWidget *>(nullptr), docking, parent, std::move(random))
{
    m_stripSource = std::move(strip);
}

void PartnerStripDriver::hold(bool held)
{
    m_held = held;
    if (held)
        return;
    void (PartnerStripDriver::*handlers[5])() = {&PartnerStripDriver::prepare, &PartnerStripDriver::startSlideOut,
                                                  &PartnerStripDriver::growStep, &PartnerStripDriver::endHold,
                                                  &PartnerStripDriver::slideAwayStep};
    for (int i = 0; i < 5 && !m_held; ++i)
        if (std::exchange(m_due[i], false))
            (this->*handlers[i])();
}

QTimer *PartnerStripDriver::timer(Timer which) const
{
    return which >= PrepareTimer && which <= SlideAwayTimer ? m_timers[which] : nullptr;
}

bool PartnerStripDriver::isRunning() const
{
    return m_timers[GrowthTimer]->isActive() || m_timers[HoldTimer]->isActive()
           || m_timers[SlideAwayTimer]->isActive();
}

void PartnerStripDriver::setStripWidth(int width)
{
    m_strip->resize(std::max(0, width), m_strip->height());
}

void PartnerStripDriver::prepare()
{
    m_timers[PrepareTimer]->stop();
    if (!m_strip && m_stripSource) {
        m_strip = m_stripSource();
        m_stripSource = nullptr;
    }
    if (!m_strip)
        return;
    setStripWidth(0);
    m_strip->show();
}

SidePlacement::Placement PartnerStripDriver::placeFullStrip(SidePlacement::MainWindowMoves moves) const
{
    const QSize full(FullWidth, m_strip->frameGeometry().height());
    return SidePlacement::place(Scaling::availableArea(m_main), m_main->frameGeometry(),
                                {full, m_docking->partnerStripSide(), 0, m_docking->partnerStripOffset(),
                                 m_docking->templatesPanelArea()},
                                moves);
}

void PartnerStripDriver::startSlideOut()
{
    if (!m_main || !m_strip || m_timers[PrepareTimer]->isActive() || isRunning())
        return;
    const QRect main = m_main->frameGeometry();
    const int bound = main.height() - m_strip->frameGeometry().height() - TopMargin;
    // A main window too low for the strip puts it at the least offset.
    const int r = bound > 0 ? m_random(bound) : 0;
    m_docking->setPartnerStripOffset(r + TopMargin);
    // The strip comes out at the main window's left edge; where it would leave the screen there,
    // at the right edge, or the pair moves so that it fits (SidePlacement).
    m_docking->setPartnerStripSide(SidePlacement::Side::Left);
    const SidePlacement::Placement p = placeFullStrip(SidePlacement::MainWindowMoves::ToFit);
    m_docking->setPartnerStripSide(p.side);
    m_docking->carrySideWindows();
    if (p.main != main)
        m_main->move(p.main.topLeft()); // carries the other side windows along
    m_strip->move(SidePlacement::growing(p.window, p.side, 0).topLeft());
    m_timers[GrowthTimer]->start();
}

void PartnerStripDriver::growStep()
{
    if (!m_main || !m_strip) {
        m_timers[GrowthTimer]->stop();
        return;
    }
    if (m_grownWidth < FullWidth) {
        m_grownWidth += 3;
        setStripWidth(m_grownWidth);
    }
    // The inner edge at the main window's edge, as the whole strip will stand.
    const SidePlacement::Placement p = placeFullStrip(SidePlacement::MainWindowMoves::Never);
    m_docking->setPartnerStripSide(p.side);
    m_strip->move(SidePlacement::growing(p.window, p.side, m_strip->width()).topLeft());
    if (m_strip->width() >= FullWidth) {
        m_grownWidth = 0;
        m_timers[GrowthTimer]->stop();
        m_timers[HoldTimer]->start();
    }
}

void PartnerStripDriver::endHold()
{
    m_timers[HoldTimer]->stop();
    m_timers[SlideAwayTimer]->start();
}

void PartnerStripDriver::slideAwayStep()
{
    if (!m_strip) {
        m_timers[SlideAwayTimer]->stop();
        return;
    }
    // Ever faster away from the main window, 2 pixels narrower a step.
    const bool left = m_docking->partnerStripSide() == SidePlacement::Side::Left;
    m_strip->move(left ? m_strip->x() - m_slideSpeed + 1 : m_strip->x() + m_slideSpeed + 1, m_strip->y());
    setStripWidth(m_strip->width() - 2);
    m_slideSpeed += 2;
    if (m_strip->width() <= 1) {
        m_slideSpeed = 0;
        m_timers[SlideAwayTimer]->stop();
    }
}
