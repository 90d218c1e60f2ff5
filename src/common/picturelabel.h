#pragma once
// A label that shows a picture scaled proportionally to its size and centred. The picture is drawn
// from its source for each size of the label and pixel density of its screen, so that it grows with
// its window and stays sharp on every screen; its source should be larger than the label ever is
// (on a window scaled to 2.25 times its design). A picture from a file is drawn once for each size
// and density and kept for every label that shows it so. Without a picture the label shows its
// text as any label does.

#include <QLabel>
#include <QPixmap>

class PictureLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    void setPicture(const QPixmap &picture);
    // The picture in the file `path`, read when the label is first painted (hidden windows cost
    // nothing at start).
    void setPictureFile(const QString &path);
    // Whether the label shows a picture (also before it is first painted).
    bool hasPicture() const { return !m_picture.isNull() || !m_pictureFile.isEmpty(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The picture at `device` pixels for the pixel density `ratio`.
    QPixmap fitted(const QSize &device, qreal ratio);

    QPixmap m_picture;
    QString m_pictureFile;
    QPixmap m_fitted; // the picture at the label's size in device pixels, made when painted
    QSize m_fittedFor;
};
