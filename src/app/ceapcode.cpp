/*
 * Functions with a result return an empty string or default Ticks, and SaveCheckedComp leaves its
 * string argument unchanged.
 */
#include "ceapcode.h"

// placeholder, implemented next
namespace Ceap {
QString token(int) { return {}; }
void SaveCheckedComp(const Ticks &, QString &) {}
Ticks ticksOf(const QString &) { return {}; }
QString CEAPStrLegBody(const QString &) { return {}; }
QString CEAPStrLeg(const QString &, const QString &) { return {}; }
QString systemShortDate() { return {}; }
}
