/*
 * Draws a clickable panel from a background colour and two bevel flags, which the pointer events
 * change and paintEvent() reads. Picture and caption are child labels over the panel, so the
 * painting covers only colour, bevels and focus frame. setLook() supplies the colours the handlers
 * switch to; the click itself comes from QAbstractButton.
 */
#include "panelbutton.h"

#include "accessibility.h"
#include "looks.h"
#include "picturelabel.h"

#include <QEnterEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

PanelButton::Look PanelButton::clearAllLook()
{
    return {QColor(240, 128, 128), QColor(255, 0, 0), QColor(255, 128, 128), QColor(), QColor(), true};
}

PanelButton::Look PanelButton::copyLook()
{
    return {QColor(152, 251, 152), QColor(0, 255, 0), QColor(152, 251, 152), QColor(), QColor(), true};
}

PanelButton::PanelButton(QWidget *parent)
    : QAbstractButton(parent), m_picture(new PictureLabel(this)), m_caption(new QLabel(this))
{
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_picture->setAlignment(Qt::AlignCenter);
    m_caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_caption->setWordWrap(true);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::TabFocus);
    Accessibility::install();
    // The click comes on release, after mousePressEvent() has set the press colour: with
    // clearAllLook(), 255,0,0 then gives way to 255,128,128 without waiting for the pointer to
    // leave.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_look.leaveColourOnClick)
            setColour(m_look.leave);
    });
}

void PanelButton::nameParts(const QString &role)
{
    setObjectName(role + QStringLiteral("Button"));
    m_picture->setObjectName(role + QStringLiteral("Picture"));
    m_caption->setObjectName(role + QStringLiteral("Caption"));
}

void PanelButton::setLook(const Look &look)
{
    m_look = look;
    setColour(look.start);
}

void PanelButton::setParts(const Parts &parts)
{
    setGeometry(parts.place);
    setPicture(parts.picture, parts.picturePlace);
    setCaption(parts.caption, parts.captionPlace, parts.captionFont);
}

void PanelButton::setPicture(const QString &resource, const QRect &pictureRect)
{
    m_picture->setGeometry(pictureRect);
    m_picture->setPictureFile(resource);
}

void PanelButton::setCaption(const QString &text, const QRect &captionRect, const QFont &font)
{
    setText(text);
    m_caption->setText(text);
    m_caption->setGeometry(captionRect);
    m_caption->setFont(font);
}

void PanelButton::setPictureKeepsLook(bool keeps)
{
    m_pictureKeepsLook = keeps;
    // The picture then takes the press itself (and hands it on to the button), as the caption does.
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents, !keeps);
}

void PanelButton::addCopyShortcut()
{
    const QKeySequence keys(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    // window() is looked up at the call, so the button must already stand in its final window:
    // moved to another later, it leaves the shortcut behind.
    auto *shortcut = new QShortcut(keys, window());
    connect(shortcut, &QShortcut::activated, this, &QAbstractButton::click);
    Accessibility::addShortcutToToolTip(this, keys.toString(QKeySequence::NativeText));
}

void PanelButton::setColour(const QColor &c)
{
    // An equal colour schedules no repaint, so handlers that also change a bevel call update()
    // themselves: copyLook() starts and leaves with 152,251,152, and leaving without a press
    // changes only the bevels.
    if (m_colour == c)
        return;
    m_colour = c;
    update();
}

void PanelButton::setCaptionColour(const QColor &c)
{
    if (c.isValid())
        Looks::setTextColour(m_caption, c);
}

void PanelButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, m_colour);
    const QColor light = Qt::white;
    const QColor dark = QColor(128, 128, 128);
    auto bevel = [&p](const QRect &b, const QColor &topLeft, const QColor &bottomRight) {
        p.setPen(topLeft);
        p.drawLine(b.topLeft(), b.topRight());
        p.drawLine(b.topLeft(), b.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
    };
    if (m_outerLowered) {
        bevel(r, dark, light);
        // Makes room for the inner bevel: on a button 100 pixels wide its sides move from columns
        // 0 and 99 to 1 and 98.
        r.adjust(1, 1, -1, -1);
    }
    if (m_innerLowered)
        bevel(r, dark, light);
    else
        bevel(r, light, dark);
    // Measured from rect(), not the shrunken r, so the focus frame stays put as the outer bevel
    // comes and goes; 3 pixels clear both bevels, which take at most 2.
    if (hasFocus())
        Looks::drawFocusFrame(&p, this, rect().adjusted(3, 3, -3, -3));
}

void PanelButton::enterEvent(QEnterEvent *event)
{
    m_outerLowered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PanelButton::leaveEvent(QEvent *event)
{
    m_innerLowered = false;
    m_outerLowered = false;
    setColour(m_look.leave);
    setCaptionColour(m_look.leaveCaption);
    update();
    QAbstractButton::leaveEvent(event);
}

void PanelButton::mousePressEvent(QMouseEvent *event)
{
    // The base class sees the press first, so that one on the caption still becomes a click; the
    // returns below skip only the change of look.
    QAbstractButton::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    if (m_caption->geometry().contains(at) || (m_pictureKeepsLook && m_picture->geometry().contains(at)))
        return; // a click only
    m_innerLowered = true;
    setColour(m_look.press);
    setCaptionColour(m_look.pressCaption);
    update();
}
