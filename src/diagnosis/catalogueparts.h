#pragma once
// The pieces the catalogue of every diagnosis tab is made of: items of each kind as the window
// shows them at start, and the catalogue panels of the tabs that have a file of their own.

#include "diagnosis/diagnosiscatalogue.h"

namespace DiagnosisCatalogue::Parts {

// What an item carries beyond its place and words; each is given by name where it is not the
// default, as {.listKey = 1, .enabled = false}.
struct Traits {
    int exclusiveGroup = 0; // 0: none
    int listKey = 0;        // 0: none
    bool enabled = true;    // at start
    QString hint = {};      // the stored tooltip, "~" for a line break
    ScoreBand band = {};    // a grade box: the score band it stands for
};

// A check box at (x, y).
Item checkBox(const char *name, int x, int y, const QString &caption, const QString &keyword, const Traits &traits = {});
// A head item or a heading-like box: upright caption.
Item head(Item i);
Item ticked(Item i);
// The name a screen reader reads for the item in place of its caption.
Item spoken(Item i, const QString &spokenName);
// The same for a box of one leg's column, whose caption does not say the leg: its caption, without
// the closing mark, then the leg ("правая нога", "левая нога", "обе ноги").
Item onLeg(Item i, const QString &leg);
inline const QString RightLeg = QStringLiteral("правая нога");
inline const QString LeftLeg = QStringLiteral("левая нога");
inline const QString BothLegs = QStringLiteral("обе ноги");
// A line edit whose initial text is its phrase (the keyword up to its "~"), read by a screen reader
// as `spokenName`.
Item lineEdit(const char *name, int x, int y, int width, const QString &keyword, const QString &spokenName,
              const Traits &traits = {});
// A text edit of free text.
Item textEdit(const char *name, int x, int y, int width, int height, const QString &spokenName);

// `pattern` with "%1" replaced by the current year: the date fields start as "от //2026".
QString withCurrentYear(const QString &pattern);
// The usual date field's text until the user changes it: "от //" and the current year.
QString dateFieldText();

// The tooltips of the degrees of chronic venous insufficiency, shared by the tabs that grade it.
QString degreeHint(int degree);

// A catalogue panel of the tabs that add their templates, filling its page beside the template
// box, on the tooltip colour; its headings and items to be filled in.
Panel addingPanel(const QString &name, const QString &tabName, const QString &tabCaption);

// The catalogue panels of tabs 4 to 7, each in a file of its own.
Panel venousUlcerPanel();
Panel postInjectionPanel();
Panel recurrencePanel();
Panel postThromboticPanel();

} // namespace DiagnosisCatalogue::Parts
