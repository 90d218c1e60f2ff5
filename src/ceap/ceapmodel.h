#pragma once
// The state and rules of the main window, without any widget.
//
// Holds both legs' selection strings, the current leg, and for the 103 items (Ceap::items()) their
// ticks, enabled states and captions, the automatic-A mode, the P tabs' icons, the outlines and
// the output texts. Every tick or untick made by a rule raises the item's own click handling, as a
// user's click would (a radio button unticked by its neighbour raises none); while a string is
// being applied, the common click handling is silenced.
//
// The view calls the user actions below and redraws from the state when changed() is emitted
// (once per action, after all nested handling has ended); the windows that show the code lines
// follow ceapTextChanged().

#include "ceap/ceapcatalogue.h"
#include "ceap/ceapcode.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class CeapModel : public QObject
{
    Q_OBJECT
public:
    enum Leg { Right, Left };
    // The red outlines of the six sections and of the two legs.
    enum Outline {
        COutline,
        SymptomsOutline,
        EOutline,
        POutline,
        AOutline,
        LOutline,
        RightLegOutline,
        LeftLegOutline,
        OutlineCount
    };

    explicit CeapModel(QObject *parent = nullptr);

    // Where the code lines take their date from; the system's short date by default.
    void setDateSource(std::function<QString()> source);

    // ---- state
    bool isTicked(int item) const { return m_ticked[item]; }
    bool isEnabled(int item) const { return m_enabled[item]; }
    QString caption(int item) const { return m_caption[item]; }
    bool autoA() const { return m_autoA; }                       // the automatic A mode is on
    bool autoModeLabelVisible() const { return m_autoA; }        // the "(режим автозаполнения)" label
    bool c4HeadingEnabled() const { return m_c4HeadingEnabled; } // the C4 sub-heading
    bool pHeadingsEnabled() const { return m_pHeadingsEnabled; } // the group headings of the three P tabs
    int tabIcon(int tab) const { return m_tabIcon[tab]; } // 0 empty box, 1 ticked box
    int currentTab() const { return m_currentTab; }
    Leg currentLeg() const { return m_leg; }
    const QString &rightSelection() const { return m_right; }
    const QString &leftSelection() const { return m_left; }
    bool outlineVisible(Outline o) const { return m_outline[o]; }
    const QString &ceapText() const { return m_ceapText; } // "Dxt: …" CR LF "Sin: …"
    // The current leg's selection string.
    const QString &currentSelection() const { return m_leg == Right ? m_right : m_left; }
    // The current leg's code line without its date, e.g. "C2,S Ep As Pr:GSVa LII".
    QString currentCodeWithoutDate() const;

    // ---- user actions
    void click(int item);            // a click on an enabled item: toggles a box, ticks a radio button
    void toggleAutoA();              // switches the automatic A mode
    void selectTab(int tab);         // another P tab chosen
    void switchLeg(Leg leg);         // the other leg's switch becomes ticked
    void copyRightToLeft();          // "=>", after the user confirmed
    void copyLeftToRight();          // "<=", after the user confirmed
    void clearRight();               // the right leg's clear button
    void clearLeft();                // the left leg's clear button
    void clearAll();                 // "ОЧИСТИТЬ ВСЁ" (after the new-version gate)
    // A template applied to the current leg: the leg is cleared, then `selection` becomes its
    // string and is applied. Every call does both steps, whatever the leg held before.
    void applyTemplate(const QString &selection);

    // Rebuilds the code lines and the outlines.
    void rebuildOutput();

signals:
    void changed();
    // The code lines of both legs (ceapText()) became `text`; emitted after changed().
    void ceapTextChanged(const QString &text);

private:
    // Makes the other leg's string that of `from`.
    void copyLeg(Leg from);
    // Applies `selection` to the items and rebuilds (the leg's string itself is not rewritten).
    void applySelection(const QString &selection);
    // handlers, raised by clicks and by rule-made changes
    void raiseClick(int item);
    void onItemClicked(int item);   // the common handling: rewrites the leg's string from the ticks
    void onC0Clicked();
    void onEnClicked();
    void onAnClicked();
    void onPnOrUndeterminedClicked(int item); // Pn or "(?)"
    void updatePSection();       // locks the twins of ticked P items, sets the tab icons
    void deriveASection();       // the automatic A mode: A follows the P items' groups
    void resetPItems();          // every P item enabled, with its designed caption
    void updateOutlines();
    void setTicked(int item, bool ticked); // a rule's change: raises the click when it changes something
    QString &currentString();
    void begin();
    void end();

    std::array<bool, Ceap::ItemCount> m_ticked{};
    std::array<bool, Ceap::ItemCount> m_enabled{};
    std::array<QString, Ceap::ItemCount> m_caption;
    std::array<int, 3> m_tabIcon{};
    std::array<bool, OutlineCount> m_outline{};
    bool m_autoA = true;
    bool m_c4HeadingEnabled = true;
    bool m_pHeadingsEnabled = true;
    bool m_clicksSilenced = false; // the common click handling does nothing
    int m_currentTab = 0;
    Leg m_leg = Right;
    QString m_right;
    QString m_left;
    QString m_ceapText;
    QString m_ceapTextAnnounced; // as ceapTextChanged() last gave it
    std::function<QString()> m_date;
    int m_depth = 0;
};
