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
// (once per action, after all nested handling has ended).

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
    enum Outline { shC, shS, shE, shP, shA, shLe, shRightLeg, shLeftLeg, OutlineCount };

    explicit CeapModel(QObject *parent = nullptr);

    // Where the code lines take their date from; the system's short date by default.
    void setDateSource(std::function<QString()> source);

    // ---- state
    bool isTicked(int item) const { return m_ticked[item]; }
    bool isEnabled(int item) const { return m_enabled[item]; }
    QString caption(int item) const { return m_caption[item]; }
    bool autoA() const { return m_autoA; }               // cbAutoA ticked
    bool lbautoVisible() const { return m_autoA; }       // the "(режим автозаполнения)" label
    bool c4HeadingEnabled() const { return m_c4HeadingEnabled; } // Label17
    bool pHeadingsEnabled() const { return m_pHeadingsEnabled; } // the group headings of the three P tabs
    int tabIcon(int tab) const { return m_tabIcon[tab]; } // 0 empty box, 1 ticked box
    int currentTab() const { return m_currentTab; }
    Leg currentLeg() const { return m_leg; }
    const QString &stCheckedRight() const { return m_right; }
    const QString &stCheckedLeft() const { return m_left; }
    bool outlineVisible(Outline o) const { return m_outline[o]; }
    const QString &memoText() const { return m_memo; } // "Dxt: …" CR LF "Sin: …"
    const QString &edCEAPCode() const { return m_edCEAPCode; }
    const QString &edCEAPOut() const { return m_edCEAPOut; }
    const QString &edCEAPIn() const { return m_edCEAPIn; }

    // ---- user actions
    void click(int item);            // a click on an enabled item: toggles a box, ticks a radio button
    void clickAutoA();               // toggles cbAutoA
    void selectTab(int tab);         // pcPSectionChange
    void switchLeg(Leg leg);         // rbLegRight / rbLegLeft becomes ticked
    void copyRightToLeft();          // "=>", after the user confirmed
    void copyLeftToRight();          // "<=", after the user confirmed
    void clearRight();               // BitBtn1
    void clearLeft();                // BitBtn2
    void clearAll();                 // "ОЧИСТИТЬ ВСЁ" (after the new-version gate)
    void setCEAPIn(const QString &text); // edCEAPIn: applies `text` to the current leg when it really changes

    // Applies `st` to the items and rebuilds (the leg's string itself is not rewritten).
    void LoadCheckedComp(const QString &st);
    // Rebuilds the memo, the hidden output fields and the outlines.
    void CEAPFormer();

signals:
    void changed();

private:
    // handlers, raised by clicks and by rule-made changes
    void raiseClick(int item);
    void CheckBoxClick(int sender);
    void cbC0Click();
    void cbEnClick();
    void cbAnClick();
    void cbPnClick(int sender);
    void SectionPCorrection();
    void AutoLoadSectA();
    void PageControlToDefault();
    void CheckAndDrawRedLines();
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
    bool m_LoadCheckedString = false;
    int m_currentTab = 0;
    Leg m_leg = Right;
    QString m_right;
    QString m_left;
    QString m_memo;
    QString m_edCEAPCode;
    QString m_edCEAPOut;
    QString m_edCEAPIn;
    std::function<QString()> m_date;
    int m_depth = 0;
};
