#include "severitysheet.h"

#include "severity/severitycatalogue.h"

using namespace Severity;

SeveritySheet::SeveritySheet()
{
    clearAll();
}

bool SeveritySheet::isChecked(const QString &name) const
{
    return m_checked.value(name, false);
}

bool SeveritySheet::set(const QString &name, bool checked)
{
    const Group *g = groupOf(name);
    if (!g)
        return false;
    if (g->kind == Kind::Radio) {
        if (!checked)
            return true;
        for (const Option &o : g->options)
            m_checked[o.name] = (o.name == name);
        return true;
    }
    m_checked[name] = checked;
    if (checked && name == SingleCalfVein)
        m_checked[MultipleCalfVeins] = false;
    else if (checked && name == MultipleCalfVeins)
        m_checked[SingleCalfVein] = false;
    return true;
}

bool SeveritySheet::click(const QString &name)
{
    const Group *g = groupOf(name);
    if (!g)
        return false;
    return set(name, g->kind == Kind::Radio ? true : !isChecked(name));
}

void SeveritySheet::clearAll()
{
    m_checked.clear();
    for (const Group &g : groups())
        for (int i = 0; i < g.options.size(); ++i)
            m_checked.insert(g.options.at(i).name, g.kind == Kind::Radio && i == 0);
}

SeverityScores SeveritySheet::scores() const
{
    auto marks = [this](const QString &groupName) {
        QList<ScoreMark> list;
        if (const Group *g = group(groupName))
            for (const Option &o : g->options)
                list.append({o.caption, isChecked(o.name)});
        return list;
    };
    QList<QList<ScoreMark>> severity;
    for (const QString &name : severityGroupNames())
        severity.append(marks(name));
    return SeverityScores::count(severity, marks(RefluxGroup), marks(ObstructionGroup),
                                 marks(DisabilityGroup));
}
