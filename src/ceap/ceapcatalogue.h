#pragma once
// The 103 selectable items of the main window, in the token order of the selection string.
//
// Names, containers and captions are stored data: selection strings and the templates file hold
// the names, and the code builder reads letters from the captions.

#include <QList>
#include <QString>
#include <QStringView>

namespace Ceap {

enum class Kind { CheckBox, RadioButton };
enum class PGroup { None, Superficial, Perforator, Deep };

struct Item {
    QString name;      // component name, e.g. "cbC2", "CheckBox53", "RadioButton4"
    QString container; // "pnPrr", "pnPro", "pnPoo", "Panel12", "Panel8", "Panel9", "Panel10", "Panel11", "Panel15"
    QString caption;   // the designed caption
    Kind kind = Kind::CheckBox;
    int pTab = -1;     // P items: 0 Pr (pnPrr), 1 Po (pnPoo), 2 Pr,o (pnPro); -1 otherwise
    int pRow = 0;      // P items: the vein's row 1..25 (same row = same vein on every tab)
    PGroup group = PGroup::None;
};

inline constexpr int ItemCount = 103;

// Indices into items(), which is in token order.
inline constexpr int FirstPr = 0;   // 25 items of pnPrr
inline constexpr int FirstPro = 25; // 25 items of pnPro
inline constexpr int FirstPo = 50;  // 25 items of pnPoo
inline constexpr int cbPn = 75;
inline constexpr int cbPLd = 76;
inline constexpr int cbC1 = 77, cbC2 = 78, cbC2r = 79, cbC3 = 80, cbC4a = 81, cbC4b = 82, cbC4c = 83,
                     cbC5 = 84, cbC6 = 85, cbC0 = 86, cbC6r = 87;
inline constexpr int rbCA = 88, rbCS = 89;
inline constexpr int cbEn = 90, cbEp = 91, cbEs = 92, cbEsi = 93, cbEse = 94, cbEc = 95;
inline constexpr int cbAn = 96, cbAs = 97, cbAd = 98, cbAp = 99;
inline constexpr int rbLI = 100, rbLII = 101, rbLIII = 102; // the three levels of diagnosis

const QList<Item> &items();

// The stored name of the item `index`.
inline const QString &name(int index) { return items()[index].name; }

// The sections of the main window; each is a container of the selection strings.
enum class Section { C, Symptoms, E, A, P, L };
inline constexpr int SectionCount = 6;
// The container of a section's items in the selection strings ("Panel8" for C).
const QString &container(Section section);
// The word that follows every P item's token, before the P section's container.
const QString &pSectionWord();

// Index of the item named `name`, or -1.
int indexOf(QStringView name);

// Index of the P item of `row` (1..25) on `tab` (0 Pr, 1 Po, 2 Pr,o).
int pItem(int tab, int row);

// The P tab panels in tab order, and their caption prefixes for locked twins.
inline const QString pPanelName(int tab)
{
    static const QString names[] = {QStringLiteral("pnPrr"), QStringLiteral("pnPoo"), QStringLiteral("pnPro")};
    return names[tab];
}
inline const QString pPrefix(int tab)
{
    static const QString prefixes[] = {QStringLiteral("Pr: "), QStringLiteral("Po: "), QStringLiteral("Pro: ")};
    return prefixes[tab];
}

// Items of a radio group share the group: rbCA/rbCS, rbLI..rbLIII. -1 for check boxes.
int radioGroup(int index);

} // namespace Ceap
