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

// A label that takes the keyboard focus gets from QLabel, when it is polished and when it is focused,
// a rich-text document of its own for its text (to select it and to move between links in it), which
// lays the text out in the application's font first and, at some sizes, a pixel apart from a plain
// label's. A clickable label's text is plain and not selectable: it is laid out and drawn as any
// label's. (QLabel::setText, which is not virtual, would still make the document for a text set
// once the label is clickable: the program sets every clickable label's text before.)
bool ClickLabel::event(QEvent *event)
{
    if (event->type() == QEvent::Polish)
        return QFrame::event(event);
    return PictureLabel::event(event);
}

void ClickLabel::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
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
