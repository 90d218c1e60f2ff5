/*
 * Turns ticks and typed texts into the diagnosis text. A change goes through setChecked() or
 * setText() to the item's handler and on to refresh(), which runs the rule passes on that panel,
 * recounts the tabs in use and rebuilds the output. Some passes tick boxes through setChecked()
 * themselves, so refresh() nests. Two members hold it back: m_untickingGroup makes nested
 * refreshes return at once, and m_together puts off marks and text until the outermost
 * changeTogether() ends.
 */
#include "composer.h"

#include <algorithm>

namespace Diagnosis {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
using DiagnosisCatalogue::AlwaysTicked;
// Parent chains of the catalogue are two links long; anything deeper than this is a loop.
constexpr int kMaxChain = 32;

// The score a field holds: its first whole number ("12 баллов" is 12); none: -1.
int scoreIn(const QString &text)
{
    // Only the digits 0 to 9 count, and reading stops at the first other character: "7,5" gives 7
    // and "-5" gives 5. The -1 for no number keeps an empty field apart from a score of 0.
    qsizetype n = 0;
    while (n < text.size() && !(text.at(n) >= u'0' && text.at(n) <= u'9'))
        ++n;
    int score = -1;
    for (; n < text.size() && text.at(n) >= u'0' && text.at(n) <= u'9'; ++n) {
        score = std::max(score, 0) * 10 + (text.at(n).unicode() - u'0');
        if (score > 100000)
            return score; // far beyond any scale
    }
    return score;
}
} // namespace

// ---------------------------------------------------------------- items and panels

Item *Panel::find(const QString &itemName)
{
    for (Item &i : items)
        if (i.name == itemName)
            return &i;
    return nullptr;
}

const Item *Panel::find(const QString &itemName) const
{
    for (const Item &i : items)
        if (i.name == itemName)
            return &i;
    return nullptr;
}

QString panelNameOfTab(const QString &tabName)
{
    for (const DiagnosisCatalogue::Tab &t : DiagnosisCatalogue::tabs())
        if (t.name == tabName)
            return t.panel;
    return QString();
}

// ---------------------------------------------------------------- sentences

QString buildSentences(const Panel &panel)
{
    QList<const Item *> sorted;
    for (const Item &i : panel.items)
        if (i.contributes())
            sorted.append(&i);
    // The names carry the order of the text, so the panel's own item order doesn't matter here.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Item *a, const Item *b) {
        return a->name.compare(b->name, Qt::CaseInsensitive) < 0;
    });

    QString out;
    QString sentence;
    QString group;
    bool firstGroup = true;
    int lastListKey = 0;
    for (qsizetype n = 0; n < sorted.size(); ++n) {
        const Item &item = *sorted.at(n);
        // Characters 4 and 5 of the name choose the sentence: "cbVD0201" and "cbVD0211" both give
        // "02" and are joined, while "cbVD0601" starts a new one.
        const QString g = item.name.mid(4, 2);
        if (firstGroup || g != group) {
            if (!sentence.isEmpty())
                out += sentence + QStringLiteral(".") + kCrLf;
            switch (item.kind) {
            case Kind::CheckBox:
                sentence = item.phrase();
                break;
            case Kind::LineEdit:
                sentence = QStringLiteral(" ") + item.text;
                break;
            case Kind::TextEdit: {
                // Every kind of line end is first brought to "\n" and only then to CR LF;
                // replacing "\n" directly would turn an existing CR LF into CR CR LF. The emptied
                // sentence keeps a full stop from being put after free text.
                QString lines = item.text;
                lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                lines.replace(u'\r', u'\n');
                lines.replace(QStringLiteral("\n"), kCrLf);
                out += lines + kCrLf;
                sentence.clear();
                break;
            }
            }
        } else {
            if (item.kind == Kind::CheckBox) {
                QString phrase = item.phrase();
                // Neighbours with the same list key become one list, and their brackets merge: "
                // (бедренная вена)" followed by " (подколенная вена)" gives " (бедренная вена,
                // подколенная вена)". The closing bracket turns into the comma and the next phrase
                // loses its opening one.
                if (lastListKey != 0 && lastListKey == item.listKey) {
                    if (sentence.endsWith(u')'))
                        sentence[sentence.size() - 1] = u',';
                    else
                        sentence += u',';
                    if (phrase.size() >= 2 && phrase.at(1) == u'(')
                        phrase.remove(1, 1);
                }
                sentence += phrase;
            } else if (item.kind == Kind::LineEdit) {
                sentence += QStringLiteral(" ") + item.text;
            }
        }
        if (n == sorted.size() - 1 && !sentence.isEmpty())
            out += sentence + QStringLiteral(".") + kCrLf;
        group = g;
        firstGroup = false;
        if (item.kind != Kind::TextEdit)
            lastListKey = item.listKey;
    }
    return out;
}

// ---------------------------------------------------------------- the composer

Composer::Composer(const QString &ceapText, QObject *parent)
    : QObject(parent), m_ceapText(ceapText)
{
    for (const DiagnosisCatalogue::Panel &def : DiagnosisCatalogue::panels())
        m_panels.append(Panel{def.name, def.items});
    Panel icd;
    icd.name = DiagnosisCatalogue::icdPanelName;
    icd.items = DiagnosisCatalogue::icdBoxes();
    // The order is taken before the switch joins the panel, so m_icdOrder has the same indexes as
    // icdBoxes(), which rebuild() relies on.
    for (const Item &i : icd.items)
        m_icdOrder.append(i.name);
    icd.items.append(DiagnosisCatalogue::icdSwitch());
    m_switchName = DiagnosisCatalogue::icdSwitch().name;
    m_panels.append(icd);

    for (const DiagnosisCatalogue::Tab &t : DiagnosisCatalogue::tabs())
        m_tabOrder.append(t.name);
    m_output = QStringLiteral("Dxt: C E A P.\r\nSin: C E A P.");
}

// The pointers lead into m_panels and hold only while its lists aren't resized. The first panel
// with the name wins, so item names have to be unique across panels.
Composer::Location Composer::locate(const QString &name)
{
    for (Panel &p : m_panels)
        if (Item *i = p.find(name))
            return {&p, i};
    return {};
}

const Item *Composer::item(const QString &name) const
{
    for (const Panel &p : m_panels)
        if (const Item *i = p.find(name))
            return i;
    return nullptr;
}

const Panel *Composer::panel(const QString &name) const
{
    const auto it = std::find_if(m_panels.cbegin(), m_panels.cend(), [&name](const Panel &p) { return p.name == name; });
    return it == m_panels.cend() ? nullptr : &*it;
}

QStringList Composer::panelNames() const
{
    QStringList names;
    for (const Panel &p : m_panels)
        if (p.name != DiagnosisCatalogue::icdPanelName)
            names.append(p.name);
    return names;
}

// The disabled state is checked here and in type() only. setChecked() and setText() also change
// disabled items, which the exclusivity pass and clearPanel() need.
void Composer::click(const QString &name)
{
    const Location l = locate(name);
    if (!l.item || l.item->kind != Kind::CheckBox || !l.item->enabled)
        return;
    setChecked(name, !l.item->checked);
}

void Composer::type(const QString &name, const QString &text)
{
    const Location l = locate(name);
    if (!l.item || l.item->kind == Kind::CheckBox || !l.item->enabled)
        return;
    setText(name, text);
}

void Composer::setChecked(const QString &name, bool checked)
{
    const Location l = locate(name);
    // Returning when nothing changes is what lets nested rule runs come to an end. The new state
    // is stored before the signal and the rules, so both see it.
    if (!l.item || l.item->kind != Kind::CheckBox || l.item->checked == checked)
        return;
    l.item->checked = checked;
    emit itemChanged(name);
    handleTick(*l.panel, *l.item);
}

void Composer::setText(const QString &name, const QString &text)
{
    const Location l = locate(name);
    if (!l.item || l.item->kind == Kind::CheckBox || l.item->text == text)
        return;
    l.item->text = text;
    emit itemChanged(name);
    handleTextChange(*l.panel, *l.item);
}

void Composer::setEnabled(Item &item, bool enabled)
{
    if (item.enabled == enabled)
        return;
    item.enabled = enabled;
    emit itemChanged(item.name);
}

void Composer::handleTick(Panel &panel, Item &item)
{
    // The "флеботромбоз" box cannot be unticked: it is ticked again at once.
    if (item.name == AlwaysTicked && !item.checked)
        setChecked(item.name, true);
    // By now the nested setChecked() has ticked the box again, so this refresh sees it ticked;
    // listeners have had itemChanged() twice.
    refresh(&panel, &item);
}

void Composer::handleTextChange(Panel &panel, Item &item)
{
    refresh(&panel, &item);
}

void Composer::tabChanged()
{
    refresh(nullptr, nullptr);
}

void Composer::setTabOrder(const QStringList &order)
{
    m_tabOrder = order;
}

// The order of the passes matters: exclusivity may untick a head, the heads then enable or disable
// their items, parents pass that state on, and the grade pass skips what ended up disabled.
// Without a sender only marks and text are renewed.
void Composer::refresh(Panel *panel, Item *sender)
{
    if (m_untickingGroup)
        return;
    if (sender && panel) {
        if (sender->kind == Kind::CheckBox && sender->exclusiveGroup > 0)
            exclusivityPass(*panel, *sender);
        if (sender->kind == Kind::CheckBox)
            headItemPass(*panel);
        parentPass(*panel);
        gradePass(*panel);
    }
    if (m_together > 0) {
        m_pendingRebuild = true;
        return;
    }
    // Marks come first, because rebuild() writes only the tabs that are in m_marked.
    updateMarks();
    rebuild();
}

void Composer::setCeapText(const QString &text)
{
    if (text == m_ceapText)
        return;
    m_ceapText = text;
    if (m_together > 0)
        m_pendingRebuild = true;
    else
        rebuild();
}

void Composer::changeTogether(const std::function<void()> &changes)
{
    // A count rather than a flag, so that calls can nest: only the outermost one rebuilds, and
    // only if a change asked for it meanwhile.
    ++m_together;
    changes();
    if (--m_together > 0 || !m_pendingRebuild)
        return;
    m_pendingRebuild = false;
    updateMarks();
    rebuild();
}

void Composer::exclusivityPass(Panel &panel, const Item &sender)
{
    // The guard stops each untick from running the rules; the refresh that called this pass runs
    // them once afterwards. Name and group are copied and the loop goes by index, since
    // setChecked() reaches back into the same list. Only this panel is searched, so other panels
    // may reuse a group number.
    m_untickingGroup = true;
    const QString senderName = sender.name;
    const int group = sender.exclusiveGroup;
    for (qsizetype n = 0; n < panel.items.size(); ++n) {
        const Item &other = panel.items.at(n);
        if (other.kind == Kind::CheckBox && other.exclusiveGroup == group && other.name != senderName)
            setChecked(other.name, false);
    }
    m_untickingGroup = false;
}

void Composer::headItemPass(Panel &panel)
{
    for (Item &item : panel.items) {
        // The head of an item is the box with the same first six characters and "01": "cbVD0603"
        // follows "cbVD0601". Where there is no such box, as for "cbPT0102", the item is left as
        // it is.
        if (item.name.size() != 8 || item.name.endsWith(QStringLiteral("01")))
            continue;
        const Item *head = panel.find(item.name.left(6) + QStringLiteral("01"));
        if (!head || head->kind != Kind::CheckBox)
            continue;
        setEnabled(item, head->checked && head->enabled);
    }
}

void Composer::settleFromParent(Panel &panel, Item &item, int depth)
{
    // The parent is settled before its child, so one pass is enough whatever the panel order:
    // "cbPT0106" is listed before its parent "cbPT0105", which in turn depends on "cbPT0100". A
    // parent that isn't found disables the item.
    Item *parent = panel.find(item.parentName());
    if (parent && parent->hasParent() && depth < kMaxChain)
        settleFromParent(panel, *parent, depth + 1);
    setEnabled(item, parent && parent->kind == Kind::CheckBox && parent->checked && parent->enabled);
}

void Composer::parentPass(Panel &panel)
{
    for (Item &item : panel.items)
        if (item.hasParent())
            settleFromParent(panel, item, 0);
}

void Composer::gradePass(Panel &panel)
{
    QStringList fields;
    for (const Item &i : std::as_const(panel.items))
        if (!i.band.field.isEmpty() && !fields.contains(i.band.field))
            fields.append(i.band.field);
    for (const QString &fieldName : std::as_const(fields)) {
        const Item *field = std::as_const(panel).find(fieldName);
        if (!field || !field->enabled)
            continue;
        const int score = scoreIn(field->text);
        // The grade the score gives, or that a ticked box forces; none decided: the ticks stay.
        QString wanted;
        bool decided = false;
        // -1 means that no band has been seen yet. The lowest start tells a score under the scale,
        // which clears the grades, from one above it, which leaves them alone: with bands from 5
        // to 20, a score of 3 unticks and 25 changes nothing.
        int lowest = -1;
        for (const Item &grade : std::as_const(panel.items)) {
            if (grade.band.field != fieldName)
                continue;
            lowest = lowest < 0 ? grade.band.from : std::min(lowest, grade.band.from);
            if (!grade.band.orWhenTicked.isEmpty()) {
                const Item *forcing = std::as_const(panel).find(grade.band.orWhenTicked);
                if (forcing && forcing->checked && forcing->enabled) {
                    wanted = grade.name;
                    decided = true;
                    break;
                }
            }
            if (score >= grade.band.from && score <= grade.band.to) {
                wanted = grade.name;
                decided = true;
            }
        }
        // A score below every band grades nothing; one beyond the scale is left to the doctor.
        if (!decided && score >= 0 && score < lowest)
            decided = true;
        if (!decided)
            continue;
        // Each change runs the whole refresh, this pass included, before the loop goes on. An
        // empty `wanted` matches no name, so every enabled grade of the field is unticked.
        for (qsizetype n = 0; n < panel.items.size(); ++n) {
            const Item &grade = panel.items.at(n);
            if (grade.band.field != fieldName || !grade.enabled || grade.checked == (grade.name == wanted))
                continue;
            const QString name = grade.name; // the tick's rules may move the items
            setChecked(name, name == wanted);
        }
    }
}

void Composer::updateMarks()
{
    QStringList marked;
    for (const QString &tab : std::as_const(m_tabOrder)) {
        const Panel *p = panel(panelNameOfTab(tab));
        if (!p || p->name == DiagnosisCatalogue::icdPanelName)
            continue;
        // The always-ticked box is left out, or its tab would count as in use from the start. Once
        // something else marks the tab, buildSentences() does write that box.
        const bool used = std::any_of(p->items.begin(), p->items.end(), [](const Item &i) {
            return i.name != AlwaysTicked && i.contributes();
        });
        if (used)
            marked.append(tab);
    }
    if (marked != m_marked) {
        m_marked = marked;
        emit marksChanged();
    }
}

void Composer::rebuild()
{
    QString out;
    const Item *sw = item(m_switchName);
    if (sw && sw->checked) {
        for (const QString &name : std::as_const(m_icdOrder)) {
            const Location l = locate(name);
            // The output takes the box's stored hint, not its caption, which may be abbreviated.
            if (l.item && l.item->checked)
                out += DiagnosisCatalogue::icdBoxes().at(m_icdOrder.indexOf(name)).hint + kCrLf;
        }
    }
    for (const QString &tab : std::as_const(m_tabOrder)) {
        if (!m_marked.contains(tab))
            continue;
        if (const Panel *p = panel(panelNameOfTab(tab)))
            out += buildSentences(*p);
    }
    out += m_ceapText;
    m_output = out;
    emit outputChanged(m_output);
}

void Composer::clearPanel(const QString &panelName)
{
    Panel *p = nullptr;
    for (Panel &candidate : m_panels)
        if (candidate.name == panelName)
            p = &candidate;
    if (!p)
        return;
    // Line edits return to their phrase, not to an empty text, as that is how they start. Each
    // change refreshes at once unless the caller wraps the call in changeTogether().
    for (qsizetype n = 0; n < p->items.size(); ++n) {
        const Item &i = p->items.at(n);
        switch (i.kind) {
        case Kind::CheckBox:
            setChecked(i.name, false);
            break;
        case Kind::LineEdit:
            setText(i.name, i.phrase());
            break;
        case Kind::TextEdit:
            setText(i.name, QString());
            break;
        }
    }
}

} // namespace Diagnosis
