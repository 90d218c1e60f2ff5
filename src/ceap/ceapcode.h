#pragma once
// The leg selection string and the CEAP code line built from it.
//
// A selection string is a run of tokens, one per ticked item, in the fixed token order:
//   ordinary item: container "@" name " "                       e.g. "Panel8@cbC2 "
//   P tab item:    container "@" name " SectionP Panel12 "       e.g. "pnPrr@cbPrGSVa SectionP Panel12 "
// An item is ticked in a string exactly when its name followed by one blank occurs in it.

#include <QString>

#include <array>
#include <functional>

namespace Ceap {

using Ticks = std::array<bool, 103>;

// The token of item `index`.
QString token(int index);

// Appends the tokens of the ticked items to `st`, in token order.
void SaveCheckedComp(const Ticks &ticks, QString &st);

// The ticks that applying `st` gives: an item is ticked when its name and a blank occur in `st`.
Ticks ticksOf(const QString &st);

// The code line of `stChecked` without the final "-" and date, e.g. "C2,S Ep As Pr:GSVa LII".
QString CEAPStrLegBody(const QString &stChecked);

// The code line of `stChecked`: the body, "-" and `date`.
QString CEAPStrLeg(const QString &stChecked, const QString &date);

// Today's date in the system's short date format (dd.MM.yyyy under Russian settings).
QString systemShortDate();

} // namespace Ceap
