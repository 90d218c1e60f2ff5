#pragma once
// The looks that several windows give their controls: labels, the colours of texts and
// backgrounds, and the focus frame of controls that draw themselves.

#include <QColor>
#include <QFont>
#include <QString>

class QGroupBox;
class QLabel;
class QPainter;
class QRect;
class QWidget;

namespace Looks {

// A label of `text` in `font`, its text in `colour` when one is given; `name` is its object name.
QLabel *label(QWidget *parent, const QString &name, const QString &text, const QFont &font,
              const QColor &colour = QColor());

// The colour of the text of `control`.
void setTextColour(QWidget *control, const QColor &colour);
// Fills the background of `control` with `colour`.
void fillBackground(QWidget *control, const QColor &colour);
// The colour of the inside of a text field or list.
void setFieldColour(QWidget *control, const QColor &colour);

// The style's focus frame of `control` around `frame` (in `control`'s coordinates), drawn by a
// control that paints itself while it has the keyboard focus.
void drawFocusFrame(QPainter *painter, const QWidget *control, const QRect &frame);

// Shows the style's focus frame around `control` while it has the keyboard focus: for a field or a
// list whose own look shows its focus faintly or not at all (an empty list, a text field but for
// its caret).
void showFocusFrame(QWidget *control);

// The rectangle the style of `box` keeps for its contents, at the box's size and font now.
QRect groupContents(const QGroupBox *box);

// The first line inside the frame of `box`, in its coordinates: below its caption and below the
// frame's top line as its style draws it (across the caption's middle on Windows, below the
// caption and no higher than a check box's height elsewhere), at the box's size and font now.
int groupInsideTop(const QGroupBox *box);

} // namespace Looks
