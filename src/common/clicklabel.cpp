#include "clicklabel.h"

#include <QMouseEvent>

ClickLabel::ClickLabel(QWidget *parent)
    : QLabel(parent)
{
}

ClickLabel::ClickLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
}

void ClickLabel::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    setAlignment(Qt::AlignCenter);
    fitPicture();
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

void ClickLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fitPicture();
}

void ClickLabel::fitPicture()
{
    if (m_picture.isNull())
        return;
    if (width() <= 0 || height() <= 0) {
        setPixmap(QPixmap());
        return;
    }
    setPixmap(m_picture.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
