#pragma once
// Small controls of the main window that Qt has no direct equivalent for.

#include "common/clicklabel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStylePainter>
#include <QRadioButton>
#include <QTabBar>

// A thin red rectangle with a transparent interior that marks an incomplete section.
class OutlineShape : public QWidget
{
public:
    explicit OutlineShape(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};


// The read-only code lines: the keyboard selects in them, and a focus frame inside the border
// shows that they have the keyboard.
class CodeView : public QPlainTextEdit
{
public:
    explicit CodeView(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

// A check box whose caption stands on the left of its box.
class CaptionLeftCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
};

// A push button that draws its own caption over the style's bevel.
class OwnCaptionButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    // The style's button without its text and picture.
    void drawBevel(QStylePainter &p) const;
    // The colour of the caption in the button's state.
    QColor captionColour() const;
};

// A push button that shows its caption one line per text line, centred (the caption is made of
// single characters separated by line feeds and carriage returns).
class VerticalCaptionButton : public OwnCaptionButton
{
public:
    using OwnCaptionButton::OwnCaptionButton;

    // The lines shown for `caption`: split at the line feeds, carriage returns dropped.
    static QStringList displayLines(const QString &caption);
    // `caption` read as one phrase: the lines joined and the arrows around it dropped.
    static QString phrase(const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A push button with its picture on the left or on the right of its caption.
class GlyphButton : public OwnCaptionButton
{
public:
    GlyphButton(const QString &text, bool glyphRight, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_glyphRight;
};

// The P section's tab strip in flat-button style: the chosen tab looks pressed, the others flat;
// each tab shows a 16 x 16 icon before its caption. The first tab's caption is drawn larger.
class PSectionTabs : public QTabBar
{
public:
    explicit PSectionTabs(QWidget *parent);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    QFont tabFont(int index) const;
};

