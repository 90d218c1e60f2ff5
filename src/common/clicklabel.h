#pragma once
// A label that reacts to a click of the left mouse button: headings, logos, banner blocks and
// link labels. It shows either a text or a picture; a picture is scaled proportionally to the
// label's size and centred, and follows the label when it is resized.

#include <QLabel>
#include <QPixmap>

class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent = nullptr);
    explicit ClickLabel(const QString &text, QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    // The picture in the file `path`, decoded when the label is first painted (hidden windows
    // cost nothing at start); files shown by several labels are decoded once.
    void setPictureFile(const QString &path);
    QPixmap picture() const { return m_picture; }

    // Makes the label a link to `address`: the address is its tool tip, the pointer a hand, and a
    // click opens it in the user's browser.
    void setAddress(const QString &address);

    // Whether a click opens a web address (the default) or runs a command of the program.
    void setLink(bool link) { m_link = link; }
    bool isLink() const { return m_link; }
    // Whether anything listens to clicked().
    bool isClickable() const;

public slots:
    void click();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void connectNotify(const QMetaMethod &signal) override;

private:
    void paintFocusFrame();

    QPixmap m_picture;
    QString m_pictureFile;
    QPixmap m_fitted; // the picture scaled to the label's size, made when first painted
    QSize m_fittedFor;
    bool m_pressed = false;
    bool m_link = true;
    QString m_address;
    bool m_opensAddress = false;
};
