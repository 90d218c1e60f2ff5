#pragma once
// Texts that fit their boxes. Fonts are scaled in whole pixels, so at some percentages a text
// grows faster than its box; after scaling, every text that no longer fits gets the room it needs.

#include <QSize>

class QWidget;

namespace TextFit {

// How many pixels the text of `control` (a label or a button of any kind) needs beyond its
// box, in width and height; (0, 0) when it fits or the control shows no text.
QSize overflow(const QWidget *control);

// Makes every text inside `window` fit: a box whose text is too wide is widened where nothing
// stands beside it within its parent; a wrapping text that needs more lines gets them, its column
// (the controls of its kind above and below it) laid out again in the room down to the next
// control or its parent's frame. Only where there is no room is a font made a pixel smaller at a
// time until the text fits, a column's fonts all together; so also where rows of options stand
// closer than a line of their text. The options of a group (check boxes or radio buttons of one
// kind in one parent) then share the smallest of their sizes. No text is made smaller than
// Scaling::LeastTextPx this way (or than its own size, where that is smaller).
void fitTexts(QWidget *window);

} // namespace TextFit
