#include "looks.h"

#include <QApplication>
#include <QFocusFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace Looks {

QLabel *label(QWidget *parent, const QString &name, const QString &text, const QFont &font, const QColor &colour)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(font);
    if (colour.isValid())
        setTextColour(l, colour);
    return l;
}

void setTextColour(QWidget *control, const QColor &colour)
{
    QPalette pal = control->palette();
    pal.setColor(QPalette::WindowText, colour);
    control->setPalette(pal);
}

void fillBackground(QWidget *control, const QColor &colour)
{
    QPalette pal = control->palette();
    pal.setColor(QPalette::Window, colour);
    control->setPalette(pal);
    control->setAutoFillBackground(true);
}

void setFieldColour(QWidget *control, const QColor &colour)
{
    QPalette pal = control->palette();
    pal.setColor(QPalette::Base, colour);
    control->setPalette(pal);
}

void drawFocusFrame(QPainter *painter, const QWidget *control, const QRect &frame)
{
    QStyleOptionFocusRect option;
    option.initFrom(control);
    option.rect = frame;
    control->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, painter, control);
}

void showFocusFrame(QWidget *control)
{
    // The frame follows the control (its place, its showing and hiding) while it is set to it; it
    // stands beside the control, in its parent, and goes with the control.
    QPointer<QFocusFrame> frame = new QFocusFrame(control);
    frame->hide();
    QObject::connect(control, &QObject::destroyed, frame, &QObject::deleteLater);
    QObject::connect(qApp, &QApplication::focusChanged, control, [frame, control](QWidget *, QWidget *now) {
        if (!frame)
            return;
        if (now == control && frame->widget() != control)
            frame->setWidget(control);
        else if (now != control && frame->widget())
            frame->setWidget(nullptr);
    });
}

namespace {

QStyleOptionGroupBox groupOption(const QGroupBox *box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.features = box->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return option;
}

} // namespace

QRect groupContents(const QGroupBox *box)
{
    const QStyleOptionGroupBox option = groupOption(box);
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, box);
}

int groupInsideTop(const QGroupBox *box)
{
    QStyleOptionGroupBox option = groupOption(box);
    const QStyle *style = box->style();
    const int contents = groupContents(box).top();
    const int label = box->title().isEmpty()
                          ? 0
                          : style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box).bottom() + 1;
    // The frame's top line where the style draws it: the frame painted alone, looked at from the
    // top down near its right end, away from the caption. A style may draw it lower than its
    // contents rectangle says (Fusion, for a small caption).
    option.rect = box->rect();
    option.subControls = QStyle::SC_GroupBoxFrame;
    QImage frame(box->size(), QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    {
        QPainter painter(&frame);
        style->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, box);
    }
    const int x = frame.width() - std::min(frame.width(), 12);
    int line = -1;
    for (int y = 0; y < frame.height() && line < 0; ++y)
        if (qAlpha(frame.pixel(x, y)) > 32)
            line = y;
    return std::max({contents, label, line + 2});
}

} // namespace Looks
