#include "picturelabel.h"

#include "pictures.h"

#include <QPainter>
#include <QPixmapCache>

void PictureLabel::setPictureFile(const QString &path)
{
    m_pictureFile = path;
    m_picture = QPixmap();
    m_fitted = QPixmap();
    update();
}

void PictureLabel::setPicture(const QPixmap &picture)
{
    m_pictureFile.clear();
    m_picture = picture;
    m_fitted = QPixmap();
    update();
}

void PictureLabel::paintEvent(QPaintEvent *event)
{
    if (m_picture.isNull() && !m_pictureFile.isEmpty() && !QPixmapCache::find(m_pictureFile, &m_picture)) {
        m_picture = Pictures::read(m_pictureFile);
        QPixmapCache::insert(m_pictureFile, m_picture);
    }
    if (m_picture.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    // Scaled only when shown, and again only when the label's size or pixel density has changed.
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * ratio).toSize();
    if (device.isEmpty())
        return;
    if (m_fitted.isNull() || m_fittedFor != device) {
        m_fitted = m_picture.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        m_fitted.setDevicePixelRatio(ratio);
        m_fittedFor = device;
    }
    const QSizeF shown = m_fitted.deviceIndependentSize();
    QPainter p(this);
    p.drawPixmap(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), m_fitted);
}
