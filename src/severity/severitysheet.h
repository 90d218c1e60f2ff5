#pragma once
// The ticks of the severity window and their rules, without widgets: one checked option per radio
// group (the 0 option at start), free check boxes except the two calf muscle vein boxes of the
// reflux group, of which ticking one unticks the other.

#include "severity/severityscores.h"

#include <QHash>
#include <QString>

class SeveritySheet
{
public:
    SeveritySheet(); // every radio group at its 0 option, no check box ticked

    bool isChecked(const QString &name) const;

    // Sets an option as the user's click leaves it. A radio button set checked becomes the only
    // checked one of its group (a radio button cannot be unchecked by itself). Ticking one calf
    // muscle vein box unticks the other. Unknown names are ignored; returns whether it was known.
    bool set(const QString &name, bool checked);
    // A click: checks a radio button, toggles a check box.
    bool click(const QString &name);
    // Clear all: the 0 option of every radio group, no check box ticked.
    void clearAll();

    // The four sums, read from the captions in the order the window holds its controls.
    SeverityScores scores() const;

private:
    QHash<QString, bool> m_checked;
};
