#pragma once
// A label that reacts to a click of the left mouse button: headings, logos, banner blocks and
// link labels. It shows either a text or a picture (PictureLabel).

#include "common/picturelabel.h"

class ClickLabel : public PictureLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent = nullptr);
    explicit ClickLabel(const QString &text, QWidget *parent = nullptr);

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
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void connectNotify(const QMetaMethod &signal) override;

private:
    bool m_pressed = false;
    bool m_link = true;
    QString m_address;
    bool m_opensAddress = false;
};
