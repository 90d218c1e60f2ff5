#include "panelbutton.h"

#include "accessibility.h"
#include "picturelabel.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

PanelButton::PanelButton(const QString &panelName, const QString &pictureName,
                         const QString &captionName, QWidget *parent)
    : PanelButton(parent)
{
    setObjectName(panelName);
    m_picture->setObjectName(pictureName);
    m_caption->setObjectName(captionName);
}

PanelButton::PanelButton(QWidget *parent) : QFrame(parent), m_picture(new PictureLabel(this)), m_caption(new QLabel(this))
{
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_picture->setAlignment(Qt::AlignCenter);
    m_caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_caption->setWordWrap(true);
    m_caption->installEventFilter(this);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::TabFocus);
    Accessibility::install();
}

void PanelButton::click()
{
    emit clicked();
}

void PanelButton::keyPressEvent(QKeyEvent *event)
{
    if (Accessibility::isPressKey(this, event)) {
        event->accept();
        emit clicked();
        return;
    }
    QFrame::keyPressEvent(event);
}

void PanelButton::setLook(const Look &look)
{
    m_look = look;
    setColour(look.start);
}

void PanelButton::setPicture(const QString &resource, const QRect &pictureRect)
{
    m_picture->setGeometry(pictureRect);
    m_picture->setPictureFile(resource);
}

void PanelButton::setCaption(const QString &text, const QRect &captionRect, const QFont &font)
{
    m_caption->setText(text);
    m_caption->setGeometry(captionRect);
    m_caption->setFont(font);
}

void PanelButton::setColour(const QColor &c)
{
    if (m_colour == c)
        return;
    m_colour = c;
    update();
}

void PanelButton::setCaptionColour(const QColor &c)
{
    if (!c.isValid())
        return;
    QPalette pal = m_caption->palette();
    pal.setColor(QPalette::WindowText, c);
    m_caption->setPalette(pal);
}

void PanelButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, m_colour);
    const QColor light = Qt::white;
    const QColor dark = QColor(128, 128, 128);
    auto bevel = [&p](const QRect &b, const QColor &topLeft, const QColor &bottomRight) {
        p.setPen(topLeft);
        p.drawLine(b.topLeft(), b.topRight());
        p.drawLine(b.topLeft(), b.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
    };
    if (m_outerLowered) {
        bevel(r, dark, light);
        r.adjust(1, 1, -1, -1);
    }
    if (m_innerLowered)
        bevel(r, dark, light);
    else
        bevel(r, light, dark);
    if (hasFocus()) {
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &p, this);
    }
}

void PanelButton::enterEvent(QEnterEvent *event)
{
    m_outerLowered = true;
    update();
    QFrame::enterEvent(event);
}

void PanelButton::leaveEvent(QEvent *event)
{
    m_innerLowered = false;
    m_outerLowered = false;
    m_pressed = false;
    setColour(m_look.leave);
    setCaptionColour(m_look.leaveCaption);
    update();
    QFrame::leaveEvent(event);
}

void PanelButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    m_innerLowered = true;
    setColour(m_look.press);
    setCaptionColour(m_look.pressCaption);
    update();
}

void PanelButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    if (event->button() == Qt::LeftButton && wasPressed && rect().contains(event->position().toPoint()))
        emit clicked();
}

bool PanelButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_caption) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto *me = static_cast<QMouseEvent *>(event);
            m_captionPressed = me->button() == Qt::LeftButton;
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            auto *me = static_cast<QMouseEvent *>(event);
            const bool wasPressed = m_captionPressed;
            m_captionPressed = false;
            if (wasPressed && me->button() == Qt::LeftButton
                && m_caption->rect().contains(me->position().toPoint()))
                emit clicked();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}
