#pragma once
// A panel drawn as a button: a picture in its upper half and a word-wrapped caption below. The
// picture grows with the button (PictureLabel).
//
// Pointer enters: outer bevel lowered. Button pressed on the panel or its picture: inner bevel
// lowered and the press colours. Pointer leaves: inner bevel raised, no outer bevel, the leave
// colours. A release does not change the look, so after a click the inner bevel stays lowered
// until the pointer leaves. A click anywhere on the button clicks it; the caption (and the
// picture, when so set) takes clicks without changing the look.
//
// Tab reaches the button (a mouse click does not move the focus), Space clicks it, and it draws
// a focus frame inside its bevel while it has the focus.

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class PictureLabel;
class QLabel;

class PanelButton : public QAbstractButton
{
    Q_OBJECT
public:
    struct Look {
        QColor start;                   // colour at creation
        QColor press;                   // colour while the button is pressed
        QColor leave;                   // colour after the pointer leaves
        QColor pressCaption = QColor(); // caption colour while pressed (invalid: unchanged)
        QColor leaveCaption = QColor(); // caption colour after leaving (invalid: unchanged)
        bool leaveColourOnClick = false; // a click gives the button its leave colour at once
    };
    // The red "ОЧИСТИТЬ ВСЁ" and the green copy command of the output strips.
    static Look clearAllLook();
    static Look copyLook();

    explicit PanelButton(QWidget *parent = nullptr);

    // Names the button "<role>Button", its picture "<role>Picture" and its caption "<role>Caption".
    void nameParts(const QString &role);

    // Where the button stands in its parent, its picture and its caption, all in its design.
    struct Parts {
        QRect place;
        QString picture; // a picture file or resource
        QRect picturePlace;
        QString caption;
        QRect captionPlace;
        QFont captionFont;
    };
    void setParts(const Parts &parts);

    void setLook(const Look &look);
    void setPicture(const QString &resource, const QRect &pictureRect);
    // The caption is the button's text too.
    void setCaption(const QString &text, const QRect &captionRect, const QFont &font);
    // Whether pressing the picture leaves the look alone, as pressing the caption does.
    void setPictureKeepsLook(bool keeps);

    // Ctrl+Shift+C anywhere in the button's window clicks it; its tool tip names the keys.
    void addCopyShortcut();

    QColor colour() const { return m_colour; }
    void setColour(const QColor &c);
    bool innerLowered() const { return m_innerLowered; }
    bool outerLowered() const { return m_outerLowered; }

    PictureLabel *picture() const { return m_picture; }
    QLabel *caption() const { return m_caption; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void setCaptionColour(const QColor &c);

    Look m_look;
    QColor m_colour;
    bool m_innerLowered = false;
    bool m_outerLowered = false;
    bool m_pictureKeepsLook = false;
    PictureLabel *m_picture;
    QLabel *m_caption;
};
