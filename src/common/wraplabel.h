#pragma once
// A word-wrapped text, at the top left of its box. For a width it asks the height its lines take
// as they are drawn, a fraction of a pixel apart (QLabel counts every line a whole pixel high), so
// that a text that fits the box of the design is not given more room than the design gives it.

#include <QLabel>

class WrapLabel : public QLabel
{
    Q_OBJECT
public:
    explicit WrapLabel(const QString &text, QWidget *parent = nullptr);

    int heightForWidth(int width) const override;
};
