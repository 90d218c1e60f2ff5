/*
 * Measures wrapped plain text inside the label's margins with fractional font metrics.
 */
#include "wraplabel.h"

#include <cmath>

WrapLabel::WrapLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

int WrapLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins() + QMargins(margin(), margin(), margin(), margin());
    const int textWidth = std::max(1, width - margins.left() - margins.right());
    // The huge height leaves wrapping bound by width alone. Rounding happens once, on the total:
    // three lines of 15.4 pixels give 46, not 48.
    const QRectF lines = QFontMetricsF(font()).boundingRect(QRectF(0, 0, textWidth, 1e6),
                                                            int(alignment()) | Qt::TextWordWrap, text());
    return int(std::lround(lines.height())) + margins.top() + margins.bottom();
}
