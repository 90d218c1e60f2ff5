#pragma once
// The state and rules of the diagnosis composer, without any widget.
//
// Holds every item of the window (the three catalogue panels, the ICD-10 boxes and their switch)
// with its ticked, enabled and text state, the tabs in their display order with their in-use
// marks, and the output text. The rules read only the item properties of the catalogue (name,
// kind, stored keyword, exclusive group, list key, score band); the one item they name is the
// always-ticked "флеботромбоз" box.
//
// A change of a tick or a text, whether the user's or the window's own (a group member unticked,
// a tab cleared, a template applied), raises the item's event exactly as the widget would, and
// the event runs the refresh with the item as its sender. While the exclusivity pass unticks the
// other members of a group, the guard isUntickingGroup() makes those nested refreshes do nothing.

#include "diagnosis/diagnosiscatalogue.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace Diagnosis {

using Kind = DiagnosisCatalogue::Kind;

using Item = DiagnosisCatalogue::Item;

struct Panel {
    QString name;
    QList<Item> items; // panel order

    Item *find(const QString &itemName);
    const Item *find(const QString &itemName) const;
};

// The sentences of one panel: each line ended by CR LF; a text edit's text is copied as lines.
QString buildSentences(const Panel &panel);

// The catalogue panel that a tab shows; empty for a tab without one.
QString panelNameOfTab(const QString &tabName);

class Composer : public QObject
{
    Q_OBJECT
public:
    // `ceapText` is the main window's two code lines, which end the output; setCeapText() keeps
    // them up to date.
    explicit Composer(const QString &ceapText = QString(), QObject *parent = nullptr);

    // ---- state
    const Item *item(const QString &name) const;
    const Panel *panel(const QString &name) const;
    QStringList panelNames() const;          // the catalogue panels, in the initial tab order
    QStringList tabOrder() const { return m_tabOrder; }
    bool isMarked(const QString &tabName) const { return m_marked.contains(tabName); }
    const QString &output() const { return m_output; }
    bool isUntickingGroup() const { return m_untickingGroup; }

    // ---- user actions
    // A click on an item (catalogue item, ICD-10 box, the switch): toggles a check box. A disabled
    // item takes no clicks.
    void click(const QString &name);
    // The user typed into a line or text edit (ignored while it is disabled).
    void type(const QString &name, const QString &text);
    // The selected tab changed, or a tab is dragged over the tab control.
    void tabChanged();
    // The tabs now stand in this order (names of the tabs). Rebuilds nothing.
    void setTabOrder(const QStringList &order);
    // Empties and refills the output.
    void rebuild();
    // The main window's code lines changed: the output ends with them at once.
    void setCeapText(const QString &text);
    // The "Очистить" button of the tab showing `panelName`.
    void clearPanel(const QString &panelName);

    // ---- changes made by the window itself; each raises the item's event when it changes anything
    void setChecked(const QString &name, bool checked);
    void setText(const QString &name, const QString &text);
    // Runs `changes` (ticks and texts set as above, each running the rules as usual) and brings the
    // tabs' marks and the output text up to date once, at the end: a template of many lines costs
    // one rebuild of the text.
    void changeTogether(const std::function<void()> &changes);

signals:
    void itemChanged(const QString &name);   // tick, enabled state or text of an item
    void marksChanged();
    void outputChanged(const QString &text);

private:
    struct Location {
        Panel *panel = nullptr;
        Item *item = nullptr;
    };
    Location locate(const QString &name);
    void setEnabled(Item &item, bool enabled);

    void handleTick(Panel &panel, Item &item);       // a check box's click event
    void handleTextChange(Panel &panel, Item &item); // a line or text edit's change event
    void refresh(Panel *panel, Item *sender);
    void exclusivityPass(Panel &panel, const Item &sender);
    void headItemPass(Panel &panel);
    void parentPass(Panel &panel);
    // Ticks the grade boxes that the scores of the panel's fields give (see ScoreBand).
    void gradePass(Panel &panel);
    void settleFromParent(Panel &panel, Item &item, int depth);
    void updateMarks();

    QString m_ceapText;
    QList<Panel> m_panels;   // the catalogue panels, then the ICD-10 panel
    QStringList m_icdOrder;  // the ICD-10 boxes in the order of their lines
    QString m_switchName;
    QStringList m_tabOrder;
    QStringList m_marked;
    QString m_output;
    bool m_untickingGroup = false;
    int m_together = 0;          // changeTogether() is running
    bool m_pendingRebuild = false;
};

} // namespace Diagnosis
