#include "clicklabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

ClickLabel::ClickLabel(QWidget *parent)
    : QLabel(parent)
{
}

ClickLabel::ClickLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
}

void ClickLabel::setPictureFile(const QString &path)
{
    m_pictureFile = path;
    m_picture = QPixmap();
    m_fitted = QPixmap();
    update();
}

void ClickLabel::setPicture(const QPixmap &picture)
{
    m_pictureFile.clear();
    m_picture = picture;
    m_fitted = QPixmap();
    update();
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
    if (m_picture.isNull() && !m_pictureFile.isEmpty() && !QPixmapCache::find(m_pictureFile, &m_picture)) {
        m_picture = QPixmap(m_pictureFile);
        QPixmapCache::insert(m_pictureFile, m_picture);
    }
    if (m_picture.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    // Scaled only when shown, and again only when the label's size has changed.
    if (width() <= 0 || height() <= 0)
        return;
    if (m_fitted.isNull() || m_fittedFor != size()) {
        m_fitted = m_picture.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        m_fittedFor = size();
    }
    QPainter p(this);
    p.drawPixmap((width() - m_fitted.width()) / 2, (height() - m_fitted.height()) / 2, m_fitted);
}
