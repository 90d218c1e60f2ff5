#include "clicklabel.h"

#include "accessibility.h"
#include "links.h"
#include "pictures.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

ClickLabel::ClickLabel(QWidget *parent)
    : QLabel(parent)
{
    Accessibility::install();
}

ClickLabel::ClickLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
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

void ClickLabel::paintFocusFrame()
{
    if (!hasFocus())
        return;
    QPainter p(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = rect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &p, this);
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
        m_picture = Pictures::read(m_pictureFile);
        QPixmapCache::insert(m_pictureFile, m_picture);
    }
    if (m_picture.isNull()) {
        QLabel::paintEvent(event);
        paintFocusFrame();
        return;
    }
    // Scaled only when shown, and again only when the label's size has changed.
    if (width() <= 0 || height() <= 0)
        return;
    if (m_fitted.isNull() || m_fittedFor != size()) {
        m_fitted = m_picture.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        m_fittedFor = size();
    }
    {
        QPainter p(this);
        p.drawPixmap((width() - m_fitted.width()) / 2, (height() - m_fitted.height()) / 2, m_fitted);
    }
    paintFocusFrame();
}
