/*
 * Draws the window's controls that the stock Qt widgets don't offer in this form: a bare frame, a
 * read-only text view with a visible focus, a check box with its caption on the left, buttons that
 * lay out their own caption, and a tab strip. State and input handling stay with the Qt base
 * classes; the code here replaces painting and, where the layout differs, the size hint or the
 * click area. Size hints and paint code share the same distances, so a change to one needs the
 * other.
 */
#include "mainwindowwidgets.h"

#include "common/looks.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

// ---------------------------------------------------------------------------------------------
OutlineShape::OutlineShape(QWidget *parent) : QWidget(parent)
{
    // The frame's widget covers the whole area it surrounds, not just the line, so without this it
    // could take clicks meant for what lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OutlineShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(Qt::red, 1));
    // With no brush the inside stays unpainted. A frame of 401 by 221 gets its line from (0.5,
    // 0.5) to (400.5, 220.5), the middle of its outermost pixels.
    p.setBrush(Qt::NoBrush);
    // on the pixels along the edges, also on a screen of a fractional pixel ratio
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

// ---------------------------------------------------------------------------------------------
CodeView::CodeView(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // Must come after setReadOnly(), which sets the interaction flags itself and would drop the
    // selection by keyboard.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void CodeView::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    if (!hasFocus())
        return;
    // A scroll area's content is painted on its viewport, so the painter has to open there and not
    // on `this`. The frame comes after the base class's painting, which would otherwise cover it.
    QPainter p(viewport());
    Looks::drawFocusFrame(&p, this, viewport()->rect().adjusted(1, 1, -1, -1));
}

void CodeView::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    // Repaints the whole viewport, because the focus frame runs along its edges, beyond what a
    // change of focus need repaint by itself. focusOutEvent() does the same to remove the frame.
    viewport()->update();
}

void CodeView::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    viewport()->update();
}

// ---------------------------------------------------------------------------------------------
namespace {
constexpr int kIndicatorGap = 4;

QSize indicatorSize(const QWidget *w, bool radio)
{
    const QStyle *s = w->style();
    if (radio)
        return {s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w),
                s->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, w)};
    return {s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w),
            s->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, w)};
}
} // namespace

QSize CaptionLeftCheckBox::sizeHint() const
{
    const QSize ind = indicatorSize(this, false);
    const QFontMetrics fm(font());
    // A caption of 400 pixels and an indicator of 13 give 400 + 4 + 13 + 2 = 419. paintEvent()
    // then puts the box at 419 - 13 - 1 = 405 and leaves 401 for the caption.
    return {fm.horizontalAdvance(text()) + kIndicatorGap + ind.width() + 2,
            std::max(fm.height(), ind.height()) + 2};
}

void CaptionLeftCheckBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QSize ind = indicatorSize(this, false);
    QStyleOptionButton box = opt;
    box.rect = QRect(width() - ind.width() - 1, (height() - ind.height()) / 2, ind.width(), ind.height());
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &p, this);
    const QRect textRect(0, 0, box.rect.left() - kIndicatorGap, height());
    style()->drawItemText(&p, textRect, Qt::AlignLeft | Qt::AlignVCenter, opt.palette, isEnabled(), text(),
                          QPalette::WindowText);
    if (hasFocus())
        Looks::drawFocusFrame(&p, this, textRect);
}

bool CaptionLeftCheckBox::hitButton(const QPoint &pos) const
{
    // The whole widget reacts to a click, since the style's own click area assumes the usual
    // layout with the box on the left.
    return rect().contains(pos);
}

// ---------------------------------------------------------------------------------------------
// ---------------------------------------------------------------------------------------------
QStringList VerticalCaptionButton::displayLines(const QString &caption)
{
    // Accepts LF and CR LF alike. Empty lines are kept and take up a line's height when painted:
    // "A", an empty line and "B" give three entries.
    QStringList lines = caption.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line.remove(QLatin1Char('\r'));
    return lines;
}

QString VerticalCaptionButton::phrase(const QString &caption)
{
    // Lines are joined with nothing between them, so letters stacked one per line become words
    // again; only a line holding a space separates two words. The arrows go after the joining, so
    // a pair split over two lines is removed too.
    QString joined = displayLines(caption).join(QString());
    joined.remove(QStringLiteral(">>"));
    joined.remove(QStringLiteral("<<"));
    return joined.simplified();
}

// A focus frame inside the button's bevel while it has the keyboard focus.
static void paintFocusFrame(QStylePainter &p, const QWidget *w)
{
    if (w->hasFocus())
        Looks::drawFocusFrame(&p, w, w->rect().adjusted(3, 3, -3, -3));
}

void OwnCaptionButton::drawBevel(QStylePainter &p) const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // Without text and icon the style paints just the button's body in its current state, and the
    // caller draws the caption over it.
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, opt);
}

QColor OwnCaptionButton::captionColour() const
{
    // An enabled button uses the Active colours even while its window is inactive, so the caption
    // doesn't change when the focus goes elsewhere.
    return palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
}

void VerticalCaptionButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    drawBevel(p);

    const QStringList lines = displayLines(text());
    const QFontMetrics fm(font());
    const int lineHeight = fm.height();
    // Centres the block of lines: 20 lines of 15 pixels on a height of 671 start at 185. A block
    // taller than the button gets a negative start and is cut at both ends.
    int y = (height() - lineHeight * int(lines.size())) / 2;
    if (isDown())
        ++y;
    p.setPen(captionColour());
    for (const QString &line : lines) {
        p.drawText(QRect(0, y, width(), lineHeight), Qt::AlignHCenter | Qt::AlignVCenter, line);
        y += lineHeight;
    }
    paintFocusFrame(p, this);
}

// ---------------------------------------------------------------------------------------------
GlyphButton::GlyphButton(const QString &text, bool glyphRight, QWidget *parent)
    : OwnCaptionButton(text, parent), m_glyphRight(glyphRight)
{
}

void GlyphButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    drawBevel(p);

    const QFontMetrics fm(font());
    const int textWidth = fm.horizontalAdvance(text());
    const bool hasGlyph = !icon().isNull();
    const QSize is = hasGlyph ? iconSize() : QSize(0, 0);
    const int gap = hasGlyph && !text().isEmpty() ? 4 : 0;
    const int shift = isDown() ? 1 : 0;
    // Text, gap and glyph are centred as one group. On a width of 45 with a text of 17 and an icon
    // of 16 the group starts at 4: a left glyph stands at 4 and the text at 24, a right glyph at
    // 25 after the text at 4.
    int x = (width() - textWidth - gap - is.width()) / 2 + shift;
    const int cy = height() / 2 + shift;
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    auto drawGlyph = [&](int left) {
        if (hasGlyph)
            icon().paint(&p, QRect(left, cy - is.height() / 2, is.width(), is.height()), Qt::AlignCenter, mode);
    };
    if (!m_glyphRight) {
        drawGlyph(x);
        x += is.width() + gap;
    }
    p.setPen(captionColour());
    // `x` already contains the pressed shift, so only the vertical one is added here.
    p.drawText(QRect(x, 0, textWidth, height()).translated(0, shift), Qt::AlignCenter, text());
    if (m_glyphRight)
        drawGlyph(x + textWidth + gap);
    paintFocusFrame(p, this);
}

// ---------------------------------------------------------------------------------------------
PSectionTabs::PSectionTabs(QWidget *parent) : QTabBar(parent)
{
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    setIconSize(QSize(16, 16));
}

QFont PSectionTabs::tabFont(int index) const
{
    QFont f = font();
    // A font set in points reports a pixel size of -1 and is left as it is.
    if (index == 0 && f.pixelSize() > 0)
        f.setPixelSize(qRound(f.pixelSize() * 15.0 / 13.0));
    return f;
}

QSize PSectionTabs::tabSizeHint(int index) const
{
    const QFontMetrics fm(tabFont(index));
    // The sum mirrors paintEvent(): the icon starts 6 pixels into the tab and the text 5 after the
    // icon. With a 16 pixel icon and a text of 100 the tab is 135 wide and the text gets 105, or
    // 104 when chosen and shifted.
    const int w = 6 + iconSize().width() + 5 + fm.horizontalAdvance(tabText(index)) + 8;
    const int h = std::max(fm.height(), iconSize().height()) + 8;
    return {w, h};
}

QSize PSectionTabs::minimumTabSizeHint(int index) const
{
    // Equal to the full hint, so tabs aren't squeezed below their text.
    return tabSizeHint(index);
}

void PSectionTabs::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette &pal = palette();
    for (int i = 0; i < count(); ++i) {
        const QRect r = tabRect(i).adjusted(1, 1, -2, -2);
        const bool chosen = i == currentIndex();
        if (chosen) {
            p.fillRect(r, pal.color(QPalette::Midlight));
            p.setPen(pal.color(QPalette::Dark));
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(pal.color(QPalette::Light));
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
        }
        const int shift = chosen ? 1 : 0;
        const QSize is = iconSize();
        const QRect iconRect(r.left() + 5 + shift, r.center().y() - is.height() / 2 + shift, is.width(), is.height());
        tabIcon(i).paint(&p, iconRect);
        p.setFont(tabFont(i));
        p.setPen(pal.color(QPalette::WindowText));
        const QRect textRect(iconRect.right() + 6, r.top() + shift, r.right() - iconRect.right() - 6, r.height());
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, tabText(i));
        // A separator stands only between two tabs that are both not chosen. With three tabs and
        // the first chosen, just the line between the second and third is drawn; with the middle
        // one chosen, none.
        if (i + 1 < count() && !chosen && i + 1 != currentIndex()) {
            p.setPen(pal.color(QPalette::Mid));
            const QRect full = tabRect(i);
            p.drawLine(full.right(), full.top() + 4, full.right(), full.bottom() - 4);
        }
    }
    // currentIndex() is -1 while the bar has no tabs, and then there is no rectangle to frame.
    if (hasFocus() && currentIndex() >= 0)
        Looks::drawFocusFrame(&p, this, tabRect(currentIndex()).adjusted(3, 3, -4, -4));
}

// ---------------------------------------------------------------------------------------------
