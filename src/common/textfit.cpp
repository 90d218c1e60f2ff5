#include "textfit.h"

#include "common/clicklabel.h"
#include "common/scaling.h"
#include "common/wrappingtext.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <functional>

namespace {

QString shownText(QString text)
{
    text.remove(u'\r');
    return text;
}

// The rectangle a label's text may take, as QLabel lays it out.
QRect labelTextBox(const QLabel *label, const QFontMetrics &fm)
{
    const int m = label->margin();
    QRect box = label->contentsRect().adjusted(m, m, -m, -m);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = fm.horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (align & Qt::AlignLeft)
            box.setLeft(box.left() + indent);
        if (align & Qt::AlignRight)
            box.setRight(box.right() - indent);
    }
    return box;
}

// The size `text` takes in `box` with `flags`, laid out as the controls draw it, its lines a
// fraction of a pixel apart; to the nearest whole pixel (what a box cuts of less than half a
// pixel, below the last line's descenders, cannot be seen).
QSize textSize(const QFont &font, const QRect &box, int flags, const QString &text)
{
    return QFontMetricsF(font).boundingRect(QRectF(box), flags, text).size().toSize();
}

QSize labelOverflow(const QLabel *label)
{
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
        return QSize(0, 0);
    const QFontMetrics fm(label->font());
    const QRect box = labelTextBox(label, fm);
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QSize need = textSize(label->font(), box, flags, shownText(label->text()));
    // the height of a single line is the label's own business (it may be drawn a little higher)
    const bool severalLines = need.height() > 1.5 * QFontMetricsF(label->font()).lineSpacing();
    return {std::max(0, need.width() - box.width()), severalLines ? std::max(0, need.height() - box.height()) : 0};
}

QSize buttonOverflow(const QAbstractButton *button)
{
    const QString text = shownText(button->text());
    if (text.isEmpty())
        return QSize(0, 0);
    const QFontMetrics fm(button->font());
    if (auto *wrap = qobject_cast<const WrapRadioButton *>(button)) {
        // the caption wraps beside the indicator, from one pixel below the top
        const int left = wrap->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, wrap)
                         + wrap->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, wrap);
        const QRect box(left, 1, wrap->width() - left, wrap->height() - 1);
        const QSize bound = textSize(button->font(), box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        const bool severalLines = bound.height() > 1.5 * QFontMetricsF(button->font()).lineSpacing();
        return {std::max(0, bound.width() - box.width()), severalLines ? std::max(0, bound.height() - box.height()) : 0};
    }
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    opt.icon = button->icon();
    opt.iconSize = button->iconSize();
    QRect box;
    if (qobject_cast<const QCheckBox *>(button))
        box = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, button);
    else if (qobject_cast<const QRadioButton *>(button))
        box = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, button);
    else if (qobject_cast<const QPushButton *>(button) || qobject_cast<const QToolButton *>(button)) {
        // a caption between the button's bevels, beside its picture
        box = button->rect().adjusted(2, 2, -2, -2);
        const auto *tool = qobject_cast<const QToolButton *>(button);
        if (tool && tool->toolButtonStyle() == Qt::ToolButtonTextOnly)
            opt.icon = QIcon();
        if (text.contains(u'\n')) {
            const QRect bound = fm.boundingRect(box, Qt::AlignCenter, text);
            return {std::max(0, bound.width() - box.width()), std::max(0, bound.height() - box.height())};
        }
    } else
        return QSize(0, 0);
    if (!opt.icon.isNull())
        box.setLeft(box.left() + opt.iconSize.width() + 4);
    return {std::max(0, fm.horizontalAdvance(text) - box.width()), 0};
}

// Widens `w` by `extra` pixels on the side its text is aligned away from, if that room is free in
// its parent: no sibling that the box does not already overlap stands there.
bool widen(QWidget *w, int extra, Qt::Alignment align)
{
    QWidget *parent = w->parentWidget();
    if (!parent || w->maximumWidth() < w->width() + extra)
        return false;
    const QRect old = w->geometry();
    QRect wider = old;
    if (align & Qt::AlignRight)
        wider.setLeft(old.left() - extra);
    else if (align & Qt::AlignHCenter)
        wider.adjust(-(extra / 2), 0, extra - extra / 2, 0);
    else
        wider.setRight(old.right() + extra);
    if (!parent->rect().contains(wider))
        return false;
    const QList<QWidget *> siblings = parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *s : siblings) {
        if (s == w || s->isWindow() || (s->testAttribute(Qt::WA_WState_ExplicitShowHide) && s->isHidden()))
            continue;
        if (s->geometry().intersects(wider) && !s->geometry().intersects(old))
            return false;
    }
    w->setGeometry(wider);
    return true;
}

Qt::Alignment alignmentOf(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    return w->layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
}

bool wraps(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->wordWrap();
    return qobject_cast<const WrapRadioButton *>(w) != nullptr;
}

bool shown(const QWidget *w)
{
    return !w->isWindow() && !(w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->isHidden());
}

// The lowest line a control inside `parent` may reach: a group box's frame runs along its bottom.
int innerBottom(const QWidget *parent)
{
    return qobject_cast<const QGroupBox *>(parent) ? parent->height() - 3 : parent->height() - 1;
}

// The kinds of text controls a column is made of.
enum class Kind { LinkLabel, PictureLabel, Label, WrappingOption, CheckBox, RadioButton, Button, Other };

Kind kindOf(const QWidget *w)
{
    if (qobject_cast<const QLabel *>(w))
        return qobject_cast<const ClickLabel *>(w)     ? Kind::LinkLabel
               : qobject_cast<const PictureLabel *>(w) ? Kind::PictureLabel
                                                       : Kind::Label;
    if (qobject_cast<const QAbstractButton *>(w))
        return qobject_cast<const WrapRadioButton *>(w) ? Kind::WrappingOption
               : qobject_cast<const QCheckBox *>(w)     ? Kind::CheckBox
               : qobject_cast<const QRadioButton *>(w)  ? Kind::RadioButton
                                                        : Kind::Button;
    return Kind::Other;
}

// The column `w` stands in: the shown controls beside it in its parent, above or below it, that
// are of its kind (`sameFont`: the text controls written in its font), top to bottom.
QList<QWidget *> columnOf(QWidget *w, bool sameFont)
{
    QList<QWidget *> column;
    const QRect g = w->geometry();
    const Kind kind = kindOf(w);
    for (QObject *o : w->parentWidget()->children()) {
        auto *s = qobject_cast<QWidget *>(o);
        if (!s || !shown(s) || s->geometry().right() < g.left() || s->geometry().left() > g.right())
            continue;
        const bool kin = sameFont ? (s->font() == w->font() && (qobject_cast<QLabel *>(s) || qobject_cast<QAbstractButton *>(s)))
                                  : kindOf(s) == kind;
        if (kin)
            column.append(s);
    }
    std::sort(column.begin(), column.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
    return column;
}

// The height `w` needs for its text at its width: a wrapping option's own measure, else its box
// and what its text needs beyond it.
int neededHeight(const QWidget *w)
{
    if (qobject_cast<const WrapRadioButton *>(w))
        return w->heightForWidth(w->width());
    return w->height() + TextFit::overflow(w).height();
}

// Whether a wrapping control reaches below its parent's inner bottom.
bool outside(const QWidget *w)
{
    if (!wraps(w) || !w->parentWidget())
        return false;
    // the lines themselves, not the box, which may reach further down
    int lines = w->height();
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        const QRect box = labelTextBox(label, QFontMetrics(label->font()));
        lines = box.top() + textSize(label->font(), box, int(label->alignment()) | Qt::TextWordWrap, shownText(label->text())).height();
    } else if (w->hasHeightForWidth()) {
        lines = w->heightForWidth(w->width());
    }
    return w->y() + std::min(lines, w->height()) - 1 > innerBottom(w->parentWidget());
}

// Gives the controls of `column` the heights their texts need, one below the other in the room
// from the column's top down to the next control below it (or its parent's inner bottom): options
// share it evenly; other texts keep their designed distances, made smaller alike where the room
// asks for it. False, and nothing moved, without room enough.
bool restack(const QList<QWidget *> &column)
{
    QWidget *parent = column.first()->parentWidget();
    QRect span;
    for (const QWidget *w : column)
        span |= w->geometry();
    int bottom = innerBottom(parent);
    for (QObject *o : parent->children()) {
        auto *s = qobject_cast<QWidget *>(o);
        if (!s || !shown(s) || column.contains(s))
            continue;
        const QRect g = s->geometry();
        if (g.right() >= span.left() && g.left() <= span.right() && g.bottom() >= span.top())
            bottom = std::min(bottom, g.top() - 1);
    }
    QList<int> heights;
    QList<int> gaps; // the designed distance below each control but the last
    int total = 0;
    int totalGaps = 0;
    for (qsizetype i = 0; i < column.size(); ++i) {
        const QWidget *w = column.at(i);
        heights.append(neededHeight(w));
        total += heights.last();
        if (i + 1 < column.size()) {
            gaps.append(std::max(0, column.at(i + 1)->y() - w->geometry().bottom() - 1));
            totalGaps += gaps.last();
        }
    }
    const int room = bottom - span.top() + 1;
    if (total > room)
        return false;
    // A list of options shares the room evenly, half a share above the first and below the last;
    // other texts keep their designed distances, made smaller alike where the room is short.
    const bool options = std::all_of(column.begin(), column.end(), [](const QWidget *w) {
        return qobject_cast<const QAbstractButton *>(w) != nullptr;
    });
    const double share = double(room - total) / column.size();
    const double squeeze = total + totalGaps > room ? double(room - total) / totalGaps : 1.0;
    double y = span.top() + (options ? share / 2 : 0);
    for (qsizetype i = 0; i < column.size(); ++i) {
        QWidget *w = column.at(i);
        w->setGeometry(w->x(), int(std::lround(y)), w->width(), heights.at(i));
        if (i < gaps.size())
            y += heights.at(i) + (options ? share : gaps.at(i) * squeeze);
    }
    return true;
}

// The smallest pixel size each text may be made: three quarters of its size before fitting, and
// never below the least size of a scaled text.
using Floors = QHash<const QWidget *, qreal>;

qreal sizeOf(const QFont &f)
{
    return f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF();
}

// Makes the texts of `controls` a pixel (half a point) smaller at a time, all together, until
// `fits` says they fit or none may get smaller.
void shrink(const QList<QWidget *> &controls, const Floors &floors, const std::function<bool()> &fits)
{
    while (!fits()) {
        bool smaller = false;
        for (QWidget *w : controls) {
            QFont f = w->font();
            const qreal step = f.pixelSize() > 0 ? 1 : 0.5;
            if (sizeOf(f) - step < floors.value(w, 1))
                continue;
            if (f.pixelSize() > 0)
                f.setPixelSize(f.pixelSize() - 1);
            else
                f.setPointSizeF(f.pointSizeF() - 0.5);
            w->setFont(f);
            smaller = true;
        }
        if (!smaller)
            return;
    }
}

bool noneOverflows(const QList<QWidget *> &controls)
{
    return std::none_of(controls.begin(), controls.end(), [](const QWidget *w) { return !TextFit::overflow(w).isNull(); });
}

bool isOption(const QWidget *w)
{
    return (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)) && !wraps(w);
}

// Whether the one-line options of `column` that stand in rows one below the other (a list: their
// left edges at most an indent apart) stand at least a line of their text apart, so that the
// letters of one row do not touch those of the next.
bool rowsApart(const QList<QWidget *> &column)
{
    for (const QWidget *above : column) {
        if (!isOption(above))
            continue;
        const int least = above->y() + above->height() / 2;
        const QWidget *below = nullptr;
        for (const QWidget *w : column)
            if (isOption(w) && std::abs(w->x() - above->x()) <= 6 && w->y() > least && (!below || w->y() < below->y()))
                below = w;
        if (below && below->y() - above->y() < QFontMetricsF(above->font()).lineSpacing())
            return false;
    }
    return true;
}

} // namespace

namespace TextFit {

QSize overflow(const QWidget *control)
{
    if (auto *label = qobject_cast<const QLabel *>(control))
        return labelOverflow(label);
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return buttonOverflow(button);
    return QSize(0, 0);
}

void fitTexts(QWidget *window)
{
    if (!window)
        return;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    Floors floors;
    for (QWidget *w : widgets) {
        w->ensurePolished();
        floors.insert(w, std::max(Scaling::leastTextSize(w->font()), sizeOf(w->font()) * 3 / 4));
    }
    for (QWidget *w : widgets) {
        const QSize over = overflow(w);
        if (over.isNull() && !outside(w))
            continue;
        if (over.height() == 0 && !wraps(w) && widen(w, over.width(), alignmentOf(w)))
            continue;
        // A wrapping text that needs more lines takes them below, in the room its column leaves;
        // only where there is none do its column's texts get smaller, all together.
        if (wraps(w) && over.width() == 0) {
            const QList<QWidget *> column = columnOf(w, false);
            if (!restack(column))
                shrink(column, floors, [&column] { return noneOverflows(column) && restack(column); });
            continue;
        }
        // A text too wide for its box gets smaller with the texts written like it above and
        // below it, so that a column of options keeps one size.
        const QList<QWidget *> column = columnOf(w, true);
        shrink(column, floors, [&column] { return noneOverflows(column); });
    }
    // Rows of options closer than a line of their text (their fonts grew by whole pixels, faster
    // than the rows' distance) get smaller together.
    for (QWidget *w : widgets) {
        if (!isOption(w) || !shown(w))
            continue;
        const QList<QWidget *> column = columnOf(w, true);
        if (!rowsApart(column))
            shrink(column, floors, [&column] { return rowsApart(column); });
    }
    // The options of one group (of one kind in one parent) are written in one size: where some
    // were made smaller, the others follow.
    QHash<std::pair<const QObject *, const QMetaObject *>, QList<QWidget *>> groups;
    for (QWidget *w : widgets)
        if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w))
            groups[{w->parent(), w->metaObject()}].append(w);
    for (const QList<QWidget *> &group : std::as_const(groups)) {
        qreal least = 0;
        for (const QWidget *w : group)
            least = least == 0 ? sizeOf(w->font()) : std::min(least, sizeOf(w->font()));
        for (QWidget *w : group) {
            QFont f = w->font();
            if (sizeOf(f) == least)
                continue;
            if (f.pixelSize() > 0)
                f.setPixelSize(int(least));
            else
                f.setPointSizeF(least);
            w->setFont(f);
        }
    }
}

} // namespace TextFit
