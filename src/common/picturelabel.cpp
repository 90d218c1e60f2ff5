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

QPixmap PictureLabel::fitted(const QSize &device, qreal ratio)
{
    QPixmap shown;
    if (m_pictureFile.isEmpty()) {
        if (m_picture.isNull())
            return {};
        shown = m_picture.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        shown.setDevicePixelRatio(ratio);
        return shown;
    }
    const QString key = QStringLiteral("%1@%2x%3@%4").arg(m_pictureFile).arg(device.width()).arg(device.height()).arg(ratio);
    if (QPixmapCache::find(key, &shown))
        return shown;
    // Scaled straight from the source, which a compiled picture reads where it lies: the source
    // itself is neither copied nor kept.
    const QImage source = Pictures::readImage(m_pictureFile);
    if (source.isNull())
        return {};
    shown = QPixmap::fromImage(source.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    shown.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, shown);
    return shown;
}

void PictureLabel::paintEvent(QPaintEvent *event)
{
    if (!hasPicture()) {
        QLabel::paintEvent(event);
        return;
    }
    // Drawn only when shown, and again only when the label's size or pixel density has changed.
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * ratio).toSize();
    if (device.isEmpty())
        return;
    if (m_fitted.isNull() || m_fittedFor != device || m_fitted.devicePixelRatio() != ratio) {
        m_fitted = fitted(device, ratio);
        m_fittedFor = device;
    }
    if (m_fitted.isNull()) { // a picture that cannot be read
        QLabel::paintEvent(event);
        return;
    }
    const QSizeF shown = m_fitted.deviceIndependentSize();
    QPainter p(this);
    p.drawPixmap(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), m_fitted);
}
