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

// The selection string of `ticks`: the tokens of the ticked items, in token order.
QString selectionOf(const Ticks &ticks);

// The ticks that applying `selection` gives: an item is ticked when its name and a blank occur in it.
Ticks ticksOf(const QString &selection);

// The code line of `selection` without the final "-" and date, e.g. "C2,S Ep As Pr:GSVa LII".
QString codeLineBody(const QString &selection);

// The code line of `selection`: the body, "-" and `date`.
QString codeLine(const QString &selection, const QString &date);

// Today's date in the system's short date format (dd.MM.yyyy under Russian settings).
QString systemShortDate();

} // namespace Ceap
