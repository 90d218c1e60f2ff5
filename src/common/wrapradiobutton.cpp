/*
 * Lays out and paints a radio button whose caption may take several lines. heightForWidth()
 * measures the caption and paintEvent() draws it in a rectangle of the same width and wrap flags,
 * both starting at textLeft(). A change to the margin, the flags or the one-pixel top offset has
 * to be made in both, or the caption no longer fits the height that was asked for.
 */
#include "wrapradiobutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "accessibility.h"
#include "looks.h"

#include <cmath>

WrapRadioButton::WrapRadioButton(QWidget *parent) : QRadioButton(parent)
{
    Accessibility::install();
}

WrapRadioButton::WrapRadioButton(const QString &text, QWidget *parent) : QRadioButton(text, parent)
{
    Accessibility::install();
}

int WrapRadioButton::textLeft() const
{
    return style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this)
           + style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, this);
}

int WrapRadioButton::heightForWidth(int width) const
{
    // the lines as they are drawn, a fraction of a pixel apart
    const QRectF bound = QFontMetricsF(font()).boundingRect(QRectF(0, 0, std::max(1, width - textLeft()), 100000),
                                                            Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text());
    const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this);
    // The 0.01 keeps a rounding remainder from costing a pixel: 32.005 gives 32, while 32.4 gives
    // 33. The indicator's height is the lower bound, for short or empty captions.
    return std::max(int(std::ceil(bound.height() - 0.01)), indicator) + 1; // the caption starts a pixel down
}

bool WrapRadioButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void WrapRadioButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QFontMetrics fm(font());

    QStyleOptionButton indicator = opt;
    indicator.text.clear();
    const int w = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &opt, this);
    const int h = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &opt, this);
    const int firstLine = fm.height();
    // Centres the indicator on the first line: a line of 20 and an indicator of 14 give y = 1 + 3
    // = 4. An indicator taller than the line stays at y = 1.
    indicator.rect = QRect(0, 1 + std::max(0, (firstLine - h) / 2), w, h);
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);

    const QRect textRect(textLeft(), 1, width() - textLeft(), height() - 1);
    const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
    p.drawItemText(textRect, flags, opt.palette, isEnabled(), text(), QPalette::WindowText);

    if (hasFocus())
        Looks::drawFocusFrame(&p, this, fm.boundingRect(textRect, flags, text()).adjusted(-1, 0, 1, 0));
}
