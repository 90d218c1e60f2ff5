#pragma once
// The main window's design as data: every control with its place, text, font and hint, in the
// order the window creates them (which is also their stacking order: a later control covers an
// earlier one).
//
// Places are in design pixels inside the parent, before the window is scaled to the screen. The
// coding items take their names and captions from Ceap::items(), the section panels their names
// from the selection strings' containers (Ceap::container), which the stored strings hold.

#include <QList>
#include <QRect>
#include <QSize>

namespace MainWindowDesign {

// The window's client area; the window is not resizable.
inline constexpr QSize WindowSize(963, 679);

// What a control is for.
enum class Role {
    Window, // the window itself, as a parent
    Logo,
    TemplatesToggle,
    COutline,
    SymptomsOutline,
    EOutline,
    AOutline,
    POutline,
    LOutline,
    CItems, // the panels that hold each section's items
    SymptomsItems,
    EItems,
    AItems,
    PItems,
    LItems,
    Item, // a coding item outside the P tabs
    C4Heading,
    AutoACheck,
    PTabs,
    PTabPanel, // one per P tab, built when its tab is first chosen; holds the rows below
    PSuperficialHeading,
    PPerforatorHeading,
    PDeepHeading,
    PRow, // a vein's row on each P tab
    CHeading,
    SymptomsHeading,
    EHeading,
    AHeading,
    PHeading,
    LHeading,
    AutoModeLabel,
    LegSwitch,
    ClearRightLeg,
    RightLegOutline,
    LeftLegOutline,
    RightLeg,
    LeftLeg,
    CopyRightToLeft,
    CopyLeftToRight,
    ClearLeftLeg,
    OutputStrip,
    ClearAll,
    ClearAllPicture,
    ClearAllCaption,
    CodeView,
    Copy,
    CopyPicture,
    CopyCaption,
    Diagnosis,
    DiagnosisPicture,
    DiagnosisCaption,
    HelpCommand,
    AboutCommand,
    PartnersCommand,
    SeverityCommand,
    StatisticsCommand,
    Count
};

// How a control's place follows its text.
enum class Fit {
    Exact,        // the place as given
    TextWidth,    // at the place's left edge and height, as wide as its text needs
    RightAligned, // as TextWidth, its right end at the place's right end
    OnLine,       // a heading across a frame's top edge: its text's size, centred on the place's top
    OnLineAfter,  // as OnLine, place.x() pixels after the right end of the control `after`
};

struct Font {
    int px = 0; // Tahoma of this many pixels; 0: the window's font
    bool bold = false;
    const char *family = "Tahoma";
};

struct Control {
    Role role;
    const char *name = nullptr; // the objectName; none for the stored names of items and section panels
    Role parent = Role::Window;
    QRect place;
    Fit fit = Fit::Exact;
    Role after = Role::Window;      // Fit::OnLineAfter: the control it follows
    const char16_t *text = nullptr; // caption; the coding items take theirs from the catalogue
    Font font = {};
    const char16_t *hint = nullptr; // as stored: every "~" is shown as a line break
    int item = -1;                  // Role::Item: the index in Ceap::items(); Role::PRow: the row 1..25
    const char *picture = nullptr;  // a resource
};

// Every control, in creation order.
const QList<Control> &controls();

// The control of `role` (one of the roles that occur once).
const Control &control(Role role);

// The short name of a P tab ("pr", "po", "pro") that begins the objectNames of its headings.
const char *pTabKey(int tab);

} // namespace MainWindowDesign
