#include "textfit.h"

#include "common/wrapradiobutton.h"

#include <QCheckBox>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QStyle>
#include <QStyleOptionButton>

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

QSize labelOverflow(const QLabel *label)
{
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
        return QSize(0, 0);
    const QFontMetrics fm(label->font());
    const QRect box = labelTextBox(label, fm);
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect need = fm.boundingRect(box, flags, shownText(label->text()));
    // the height of a single line is the label's own business (it may be drawn a little higher)
    const bool severalLines = need.height() > fm.height();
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
        const QRect bound = fm.boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        const bool severalLines = bound.height() > fm.height();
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
    for (QWidget *w : widgets) {
        w->ensurePolished();
        QSize over = overflow(w);
        if (over.isNull())
            continue;
        if (over.height() == 0 && !wraps(w) && widen(w, over.width(), alignmentOf(w)))
            continue;
        // a pixel smaller at a time, down to three quarters of the size at most
        const QFont original = w->font();
        QFont f = original;
        while (!over.isNull()) {
            if (f.pixelSize() > 0) {
                if (f.pixelSize() - 1 < std::max(1, original.pixelSize() * 3 / 4))
                    break;
                f.setPixelSize(f.pixelSize() - 1);
            } else {
                if (f.pointSizeF() - 0.5 < std::max(1.0, original.pointSizeF() * 3 / 4))
                    break;
                f.setPointSizeF(f.pointSizeF() - 0.5);
            }
            w->setFont(f);
            over = overflow(w);
        }
    }
}

} // namespace TextFit
