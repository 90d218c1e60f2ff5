#pragma once
// A label that shows a picture scaled proportionally to its size and centred. The picture is drawn
// afresh from its source whenever the label's size or the screen's pixel density changes, so that
// it grows with its window and stays sharp on every screen; its source should be larger than the
// label ever is (on a window scaled to 2.25 times its design). Without a picture the label shows its
// text as any label does.

#include <QLabel>
#include <QPixmap>

class PictureLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    void setPicture(const QPixmap &picture);
    // The picture in the file `path`, decoded when the label is first painted (hidden windows
    // cost nothing at start); files shown by several labels are decoded once.
    void setPictureFile(const QString &path);
    QPixmap picture() const { return m_picture; }
    // Whether the label shows a picture (also before it is first painted).
    bool hasPicture() const { return !m_picture.isNull() || !m_pictureFile.isEmpty(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    QString m_pictureFile;
    QPixmap m_fitted; // the picture scaled to the label's size in device pixels, made when painted
    QSize m_fittedFor;
};
