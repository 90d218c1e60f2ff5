#pragma once
// The composer's catalogue: every item that can be ticked or filled, with the properties the
// rules, the text assembly and the template files read (name, kind, stored keyword, exclusive
// group, list key, hint), and where and how the window shows it.
//
// The stored keyword is the phrase, optionally followed by "~" and the parent's name. A stored
// hint uses "~" for a line break.

#include <QList>
#include <QString>

namespace DiagnosisCatalogue {

enum class Kind { CheckBox, LineEdit, TextEdit };

// The band of a score that a grade box stands for: the rules tick the box when the line edit
// `field` holds a whole score from `from` to `to`, or when the box `orWhenTicked` (if any) is
// ticked; a score below every band of the field unticks its grades. No field: not a grade box.
struct ScoreBand {
    QString field;
    int from = 0;
    int to = 0;
    QString orWhenTicked;
};

// An item as the catalogue defines it and as the composer keeps it: the catalogue's items hold the
// state at start, the composer's their state now.
struct Item {
    QString name;
    Kind kind = Kind::CheckBox;
    int x = 0;
    int y = 0;
    int width = 0;          // 0: as wide as the caption needs
    int height = 0;         // 0: the kind's standard height
    QString caption;        // check box caption, or the initial text of a line edit
    QString keyword;        // the phrase, then "~" + the parent's name when there is one
    int exclusiveGroup = 0; // boxes of the same group (above 0) exclude each other
    int listKey = 0;        // boxes of the same list (above 0) are joined by commas
    QString hint;           // stored tooltip ("~" = line break); empty: none shown
    QString spokenName;     // a field's name for screen readers: what it holds
    bool italic = true;
    ScoreBand band;         // a grade box: the score band it stands for
    // the state
    bool checked = false;
    bool enabled = true;
    QString text; // line and text edits; the lines of a text edit are separated by "\n"

    // The phrase: the stored keyword up to its first "~".
    QString phrase() const;
    // The parent's name after the first "~", or empty.
    QString parentName() const;
    bool hasParent() const { return keyword.contains(u'~'); }
    // Counts for the sentences: a ticked and enabled box, an enabled line edit holding neither
    // nothing nor its phrase, an enabled text edit that is not empty.
    bool contributes() const;
};

struct Heading {
    QString text;
    int x = 0;
    int y = 0;
};

struct Panel {
    QString name;               // "pnVD", the start of its template files' names
    QString tabName;            // the tab that shows it
    QString tabCaption;
    int x = 0, y = 0, width = 0, height = 0;
    bool creamBackground = false;  // RGB 255, 255, 225, else the tooltip colour
    QList<Heading> headings;
    QList<Item> items;          // in the panel order
    QString templatesHeading;   // heading of the tab's template box
};

struct Tab {
    QString name; // the tab's objectName, by which the composer knows it
    QString caption;
    QString panel; // the name of the catalogue panel it shows (known without building the panels)
};

// The seven tabs in their initial order.
const QList<Tab> &tabs();

// The catalogue panels, in the initial order of their tabs.
const QList<Panel> &panels();

// The ICD-10 block: the fifteen boxes in the order of the output lines, their hint being the
// output line; then its switch, and its three column headings.
const QList<Item> &icdBoxes();
const Item &icdSwitch();
const QList<Heading> &icdHeadings();
inline const QString icdPanelName = QStringLiteral("icdBlock");

// The box of the phlebothrombosis tab that is always ticked: "флеботромбоз".
inline const QString AlwaysTicked = QStringLiteral("cbPT0119");

// The text shown on the tabs that have no catalogue panel yet.
QString tabInDevelopmentText();

// A stored hint as it is shown: every "~" becomes a line break.
QString shownHint(const QString &storedHint);

} // namespace DiagnosisCatalogue
