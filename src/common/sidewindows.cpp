/*
 * Gives the header's extern variables their single storage, initialised before any dynamic
 * initialisation.
 */
#include "sidewindows.h"

namespace SideWindows {
bool CanMoveForm = false;
int TopForm9 = 0;
} // namespace SideWindows
