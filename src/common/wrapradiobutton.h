#pragma once
// A radio button whose caption wraps inside the button's width; the indicator stands beside the
// first line. The whole button area takes clicks.

#include <QRadioButton>

class WrapRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit WrapRadioButton(QWidget *parent = nullptr);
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
