#include "partnerstripdriver.h"

#include "common/sidewindowdocking.h"

#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>

namespace {
struct TimerSetting {
    const char *name;
    int interval;
    bool singleShot;
    bool runningAtStart;
};
constexpr TimerSetting Settings[5] = {
    {"Timer1", 500, true, true},       // prepare the strip, once
    {"Timer2", 300000, false, true},   // a slide-out every five minutes, never stopped
    {"Timer3", 10, false, false},      // growth steps
    {"Timer4", 15000, true, false},    // the hold
    {"Timer5", 10, false, false},      // slide-away steps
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
    void (PartnerStripDriver::*handlers[5])() = {&PartnerStripDriver::Timer1Timer,
                                                  &PartnerStripDriver::Timer2Timer,
                                                  &PartnerStripDriver::Timer3Timer,
                                                  &PartnerStripDriver::Timer4Timer,
                                                  &PartnerStripDriver::Timer5Timer};
    for (int i = 0; i < 5; ++i) {
        auto *t = new QTimer(this);
        t->setObjectName(QLatin1String(Settings[i].name));
        t->setInterval(Settings[i].interval);
        t->setSingleShot(Settings[i].singleShot);
        connect(t, &QTimer::timeout, this, handlers[i]);
        m_timers[i] = t;
    }
    for (int i = 0; i < 5; ++i)
        if (Settings[i].runningAtStart)
            m_timers[i]->start();
}

QTimer *PartnerStripDriver::timer(int number) const
{
    return number >= 1 && number <= 5 ? m_timers[number - 1] : nullptr;
}

bool PartnerStripDriver::isRunning() const
{
    return m_timers[2]->isActive() || m_timers[3]->isActive() || m_timers[4]->isActive();
}

void PartnerStripDriver::setStripWidth(int width)
{
    m_strip->resize(std::max(0, width), m_strip->height());
}

void PartnerStripDriver::Timer1Timer()
{
    m_timers[0]->stop();
    if (!m_strip)
        return;
    setStripWidth(0);
    m_strip->show();
}

void PartnerStripDriver::Timer2Timer()
{
    if (!m_main || !m_strip || m_timers[0]->isActive() || isRunning())
        return;
    const QRect main = m_main->frameGeometry();
    const int bound = main.height() - m_strip->frameGeometry().height() - TopMargin;
    // A main window too low for the strip puts it at the least offset.
    const int r = bound > 0 ? m_random(bound) : 0;
    m_docking->setPartnerStripOffset(r + TopMargin);
    m_strip->move(main.x(), main.y() + m_docking->partnerStripOffset());
    m_docking->carrySideWindows();
    m_timers[2]->start();
}

void PartnerStripDriver::Timer3Timer()
{
    if (!m_main || !m_strip) {
        m_timers[2]->stop();
        return;
    }
    if (m_tag3 < FullWidth) {
        m_tag3 += 3;
        setStripWidth(m_tag3);
    }
    m_strip->move(m_main->frameGeometry().x() - m_strip->width(), m_strip->y());
    if (m_strip->width() >= FullWidth) {
        m_tag3 = 0;
        m_timers[2]->stop();
        m_timers[3]->start();
    }
}

void PartnerStripDriver::Timer4Timer()
{
    m_timers[3]->stop();
    m_timers[4]->start();
}

void PartnerStripDriver::Timer5Timer()
{
    if (!m_strip) {
        m_timers[4]->stop();
        return;
    }
    m_strip->move(m_strip->x() - m_tag5 + 1, m_strip->y());
    setStripWidth(m_strip->width() - 2);
    m_tag5 += 2;
    if (m_strip->width() <= 1) {
        m_tag5 = 0;
        m_timers[4]->stop();
    }
}
