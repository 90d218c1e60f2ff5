#pragma once
// Colours that several windows share.

#include <QColor>

namespace Colours {

// The light yellow (the classic tool-tip colour) of the panels, lists and text fields that hold
// what the doctor ticks and what the program writes.
inline constexpr QColor LightYellow(255, 255, 225);

// The navy of headings, names and the templates toggle's caption.
inline constexpr QColor Navy(0, 0, 128);

} // namespace Colours
