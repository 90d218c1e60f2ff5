#include "looks.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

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

} // namespace Looks
