/*
 * Builds a frameless tool window of partner logos in two columns, with a button in the last place,
 * and stretches the logos as the window changes width. The constructor stores each logo with its
 * rectangle at full width. A resize computes the logos anew from these rectangles, so narrowing to
 * nothing and widening again loses no size.
 */
#include "partnerstrip.h"

#include "common/clicklabel.h"
#include "content.h"
#include "common/fonts.h"

#include <QPainter>
#include <QPushButton>

namespace {
// Logo number (1-based partner) and its place in the client area: two columns, six rows.
struct Place {
    int image;
    int left;
    int top;
};
constexpr Place Places[] = {
    {1, 1, 2},    {2, 89, 2},
    {5, 1, 92},   {3, 87, 92},
    {11, 1, 182}, {6, 89, 182},
    {8, 1, 272},  {10, 89, 272},
    {7, 1, 362},  {9, 89, 362},
    {4, 1, 452},
};
constexpr int LogoWidth = 85;
constexpr int LogoHeight = 84;
} // namespace

PartnerStrip::PartnerStrip(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("partnerStrip"));
    setWindowTitle(QStringLiteral("15 секунд"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(Fonts::tahoma(11));
    setAutoFillBackground(true);
    setMinimumSize(0, 0);
    resize(ClientWidth + 2 * Border, ClientHeight + 2 * Border);

    const auto &partners = InfoContent::builtIn().partners;
    for (const Place &p : Places) {
        // Logo numbers count from 1, the list from 0: logo 11 reads entry 10, so the list needs at
        // least 11 entries.
        const InfoContent::Partner &partner = partners.at(p.image - 1);
        auto *image = new ClickLabel(this);
        image->setObjectName(QStringLiteral("logo.%1").arg(p.image));
        image->setPictureFile(InfoContent::picturePath(partner.picture));
        image->setAddress(partner.address);
        const QRect design(p.left + Border, p.top + Border, LogoWidth, LogoHeight);
        image->setGeometry(design);
        m_logos.append({image, design});
    }

    m_partnersButton = new QPushButton(QStringLiteral("Наш выбор!"), this);
    m_partnersButton->setObjectName(QStringLiteral("partnersButton"));
    // Not among the logos relayout() adjusts: it keeps its size, and a strip 88 pixels wide or
    // less cuts it off entirely.
    m_partnersButton->setGeometry(87 + Border, 452 + Border, 87, 85);
    m_partnersButton->setFocusPolicy(Qt::NoFocus);
    connect(m_partnersButton, &QPushButton::clicked, this, &PartnerStrip::partnersRequested);
}

void PartnerStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

// The logos keep their left edge and their distance to the right edge.
void PartnerStrip::relayout()
{
    // Full width is 180: at 150 delta is -30 and a logo 55 wide; at 60 it would be -35, hence the
    // limit at 0.
    const int delta = width() - (ClientWidth + 2 * Border);
    for (const Logo &logo : m_logos)
        logo.image->setGeometry(logo.design.x(), logo.design.y(),
                                std::max(0, logo.design.width() + delta), logo.design.height());
}

void PartnerStrip::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    p.setPen(palette().color(QPalette::Dark));
    // The pen's line is centred on its path, so half a unit inwards keeps its whole width inside.
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5)); // on the edge pixels at any pixel ratio
}
