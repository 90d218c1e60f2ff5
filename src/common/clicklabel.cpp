#include "clicklabel.h"

#include "accessibility.h"
#include "links.h"
#include "looks.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

ClickLabel::ClickLabel(QWidget *parent)
    : PictureLabel(parent)
{
    Accessibility::install();
}

ClickLabel::ClickLabel(const QString &text, QWidget *parent)
    : PictureLabel(text, parent)
{
    Accessibility::install();
}

bool ClickLabel::isClickable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&ClickLabel::clicked));
}

void ClickLabel::click()
{
    emit clicked();
}

void ClickLabel::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&ClickLabel::clicked))
        setFocusPolicy(Qt::TabFocus);
    QLabel::connectNotify(signal);
}

void ClickLabel::keyPressEvent(QKeyEvent *event)
{
    if (isClickable() && Accessibility::isPressKey(this, event)) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickLabel::setAddress(const QString &address)
{
    m_address = address;
    setToolTip(address);
    setCursor(Qt::PointingHandCursor);
    if (!m_opensAddress) {
        m_opensAddress = true;
        connect(this, &ClickLabel::clicked, this, [this] { Links::openAddress(m_address); });
    }
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        event->accept();
        if (rect().contains(event->position().toPoint()))
            emit clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent *event)
{
    PictureLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter p(this);
        Looks::drawFocusFrame(&p, this, rect());
    }
}
