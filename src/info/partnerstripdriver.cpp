#include "partnerstripdriver.h"

#include "common/scaling.h"
#include "common/sidewindowdocking.h"
#include "info/partnerstriptiming.h"

#include <QRandomGenerator>
#include <QWidget>

PartnerStripDriver::PartnerStripDriver(QWidget *mainWindow, QWidget *strip, SideWindowDocking *docking,
                                       QObject *parent, RandomSource random)
    : QObject(parent)
    , m_main(mainWindow)
    , m_strip(strip)
    , m_docking(docking)
    , m_random(std::move(random))
    , m_timing(new PartnerStripTiming(this))
{
    if (!m_random)
        m_random = [](int bound) { return static_cast<int>(QRandomGenerator::global()->bounded(bound)); };
    connect(m_timing, &PartnerStripTiming::prepareDue, this, &PartnerStripDriver::prepare);
    connect(m_timing, &PartnerStripTiming::slideOutDue, this, &PartnerStripDriver::startSlideOut);
    connect(m_timing, &PartnerStripTiming::grown, this, &PartnerStripDriver::grow);
    connect(m_timing, &PartnerStripTiming::slidAway, this, &PartnerStripDriver::slideAway);
}

PartnerStripDriver::PartnerStripDriver(QWidget *mainWindow, std::function<QWidget *()> strip,
                                       SideWindowDocking *docking, QObject *parent, RandomSource random)
    : PartnerStripDriver(mainWindow, static_cast<QWidget *>(nullptr), docking, parent, std::move(random))
{
    m_stripSource = std::move(strip);
}

QTimer *PartnerStripDriver::timer(Timer which) const
{
    return which == PrepareTimer ? m_timing->prepareTimer() : m_timing->intervalTimer();
}

bool PartnerStripDriver::isRunning() const
{
    return m_timing->isRunning();
}

void PartnerStripDriver::hold(bool held)
{
    m_timing->setHeld(held);
}

void PartnerStripDriver::prepare()
{
    m_timing->prepare();
    if (!m_strip && m_stripSource) {
        m_strip = m_stripSource();
        m_stripSource = nullptr;
    }
    if (!m_strip)
        return;
    // Off the screen until it slides out: a window shown at width 0 is not invisible everywhere
    // (Windows makes it 160 pixels wide and centres it over the main window).
    m_strip->hide();
    m_strip->resize(0, m_strip->height());
}

SidePlacement::Placement PartnerStripDriver::placeFullStrip(SidePlacement::MainWindowMoves moves) const
{
    const QSize full(PartnerStripTiming::FullWidth, m_strip->frameGeometry().height());
    return SidePlacement::place(Scaling::availableArea(m_main), m_main->frameGeometry(),
                                {full, m_docking->partnerStripSide(), 0, m_docking->partnerStripOffset(),
                                 m_docking->templatesPanelArea()},
                                moves);
}

void PartnerStripDriver::startSlideOut()
{
    if (!m_main || !m_strip || !m_timing->canStartSlideOut())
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
    m_timing->startSlideOut();
}

void PartnerStripDriver::grow(int width)
{
    if (!m_main || !m_strip)
        return;
    // The inner edge at the main window's edge, as the whole strip will stand.
    const SidePlacement::Placement p = placeFullStrip(SidePlacement::MainWindowMoves::Never);
    m_docking->setPartnerStripSide(p.side);
    m_strip->setGeometry(SidePlacement::growing(p.window, p.side, width));
    if (!m_strip->isVisible())
        m_strip->show(); // at its first width, never at 0
}

void PartnerStripDriver::slideAway(int width, int outward)
{
    if (!m_strip)
        return;
    if (width <= 1)
        m_strip->hide(); // gone: off the screen before it would stand there at width 0
    // Away from the main window, narrower: on the left the outer edge follows the inner one.
    const bool left = m_docking->partnerStripSide() == SidePlacement::Side::Left;
    const int x = left ? m_strip->x() - outward + (m_strip->width() - std::max(0, width)) : m_strip->x() + outward;
    m_strip->setGeometry(x, m_strip->y(), std::max(0, width), m_strip->height());
}
