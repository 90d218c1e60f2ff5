/*
 * Measures and paints texts that wrap to a given width. Label and radio button share one
 * fractional line measure, to which each adds its own surroundings: margins for the label,
 * indicator and top pixel for the button. The button's painting repeats the geometry its height
 * was computed from, so the two must change together.
 */
#include "wrappingtext.h"

#include "accessibility.h"
#include "looks.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <cmath>

namespace WrappingText {

qreal linesHeight(const QFont &font, int width, const QString &text, Qt::Alignment alignment)
{
    return QFontMetricsF(font)
        .boundingRect(QRectF(0, 0, std::max(1, width), 1e6), int(alignment) | Qt::TextWordWrap, text)
        .height();
}

} // namespace WrappingText

WrapLabel::WrapLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    // Plain text keeps markup literal, so the font measure sees the same characters that are
    // drawn.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

int WrapLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins() + QMargins(margin(), margin(), margin(), margin());
    const qreal lines = WrappingText::linesHeight(font(), width - margins.left() - margins.right(), text(), alignment());
    return int(std::lround(lines)) + margins.top() + margins.bottom();
}

WrapRadioButton::WrapRadioButton(const QString &text, QWidget *parent) : QRadioButton(text, parent)
{
    Accessibility::install();
}

int WrapRadioButton::textLeft() const
{
    // Used for both measuring and painting; a different offset in either would wrap the caption at
    // another width than its height allows for.
    return style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this)
           + style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, this);
}

int WrapRadioButton::heightForWidth(int width) const
{
    const qreal lines = WrappingText::linesHeight(font(), width - textLeft(), text());
    const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this);
    // The 0.01 absorbs floating-point noise: 30.005 gives 30 + 1 = 31, while 30.2 rounds up to 31
    // + 1 = 32.
    return std::max(int(std::ceil(lines - 0.01)), indicator) + 1; // the caption starts a pixel down
}

bool WrapRadioButton::hitButton(const QPoint &pos) const
{
    // The whole rectangle takes clicks, including blank space beside short lines.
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
    indicator.rect = QRect(0, 1 + std::max(0, (firstLine - h) / 2), w, h);
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);

    const QRect textRect(textLeft(), 1, width() - textLeft(), height() - 1);
    const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
    p.drawItemText(textRect, flags, opt.palette, isEnabled(), text(), QPalette::WindowText);

    if (hasFocus())
        Looks::drawFocusFrame(&p, this, fm.boundingRect(textRect, flags, text()).adjusted(-1, 0, 1, 0));
}
