#pragma once
// Texts that wrap inside their control's width, measured as they are drawn: their lines a fraction
// of a pixel apart, where Qt's own controls count every line a whole pixel high.

#include <QLabel>
#include <QRadioButton>

namespace WrappingText {
// The height the lines of `text` take in `font` at `width` pixels, as they are drawn.
qreal linesHeight(const QFont &font, int width, const QString &text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
}

// A word-wrapped text, at the top left of its box. For a width it asks the height its lines take
// as drawn, so that a text that fits the box of the design is not given more room than the design
// gives it.
class WrapLabel : public QLabel
{
    Q_OBJECT
public:
    explicit WrapLabel(const QString &text, QWidget *parent = nullptr);

    int heightForWidth(int width) const override;
};

// A radio button whose caption wraps inside the button's width; the indicator stands beside the
// first line. The whole button area takes clicks.
class WrapRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit WrapRadioButton(const QString &text, QWidget *parent = nullptr);

    // Height the caption needs at `width` pixels of button width, with the current font.
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    int textLeft() const;
};
