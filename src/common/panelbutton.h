#pragma once
// A panel drawn as a button: a picture in its upper half and a word-wrapped caption label below.
// The picture grows with the button (PictureLabel).
//
// Pointer enters: outer bevel lowered. Button pressed on the panel or its picture: inner bevel
// lowered and the press colours. Pointer leaves: inner bevel raised, no outer bevel, the leave
// colours. A release is not handled, so after a click the inner bevel stays lowered until the
// pointer leaves. A click on the panel, the picture or the caption emits clicked(); the caption
// takes clicks only and does not change the look. What a click does to the colour is the
// command's business (setColour).
//
// Tab reaches the button (a mouse click does not move the focus), Space and Enter click it, and
// it draws a focus frame inside its bevel while it has the focus.

#include <QColor>
#include <QFrame>
#include <QString>

class PictureLabel;
class QLabel;

class PanelButton : public QFrame
{
    Q_OBJECT
public:
    struct Look {
        QColor start;                 // colour at creation
        QColor press;                 // colour while the button is pressed
        QColor leave;                 // colour after the pointer leaves
        QColor pressCaption = QColor(); // caption colour while pressed (invalid: unchanged)
        QColor leaveCaption = QColor(); // caption colour after leaving (invalid: unchanged)
    };

    explicit PanelButton(QWidget *parent = nullptr);
    PanelButton(const QString &panelName, const QString &pictureName, const QString &captionName,
                QWidget *parent = nullptr);

    void setLook(const Look &look);
    void setPicture(const QString &resource, const QRect &pictureRect);
    void setCaption(const QString &text, const QRect &captionRect, const QFont &font);

    QColor colour() const { return m_colour; }
    void setColour(const QColor &c);
    bool innerLowered() const { return m_innerLowered; }
    bool outerLowered() const { return m_outerLowered; }

    PictureLabel *picture() const { return m_picture; }
    QLabel *caption() const { return m_caption; }

public slots:
    void click();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setCaptionColour(const QColor &c);

    Look m_look;
    QColor m_colour;
    bool m_innerLowered = false;
    bool m_outerLowered = false;
    bool m_pressed = false;
    bool m_captionPressed = false;
    PictureLabel *m_picture;
    QLabel *m_caption;
};
