#pragma once
// State shared by the main window and its two side windows (the templates panel and the partner
// strip): once either has been used, moving the main window carries both along.

namespace SideWindows {
// False at start; set by the templates toggle and by every slide-out of the partner strip.
extern bool CanMoveForm;
// The partner strip's vertical offset below the main window's top edge, drawn at each slide-out.
extern int TopForm9;
} // namespace SideWindows
