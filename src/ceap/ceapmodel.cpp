/*
 * Keeps the state of the CEAP items for two legs and turns the legs' selection strings into the
 * two-line code text. One set of ticks serves both legs: it shows the current leg, while each
 * leg's choice is stored as a string. A click goes through setTicked and raiseClick to a handler
 * that adjusts related items, rewrites the current string and rebuilds the text. Loading a string
 * goes the other way, with the handlers silenced. Changes are bracketed by begin and end, so
 * listeners are told after the outermost end.
 */
#include "ceapmodel.h"

using namespace Ceap;

namespace {

// C0 lies inside the range, at 86 between 77 and 87. It is left out because ticking it disables
// these items, and it must stay clickable to be undone.
bool isCItem(int i)
{
    return i >= cbC1 && i <= cbC6r && i != cbC0;
}

bool isPItem(int i)
{
    return i >= FirstPr && i < FirstPo + 25;
}

} // namespace

CeapModel::CeapModel(QObject *parent) : QObject(parent), m_date(&Ceap::systemShortDate)
{
    m_enabled.fill(true);
    for (int i = 0; i < ItemCount; ++i)
        m_caption[i] = items()[i].caption;
    // the automatic A mode is on at start: the four A boxes are derived, not clicked
    for (int a : {cbAn, cbAs, cbAd, cbAp})
        m_enabled[a] = false;
    // Has no matching end(): it keeps the pair inside rebuildOutput nested, so nothing is emitted,
    // and the depth is then reset by hand.
    begin();
    rebuildOutput();
    m_depth = 0; // no one listens yet
    m_ceapTextAnnounced = m_ceapText;
}

void CeapModel::setDateSource(std::function<QString()> source)
{
    begin();
    m_date = source ? std::move(source) : std::function<QString()>(&Ceap::systemShortDate);
    rebuildOutput();
    end();
}

void CeapModel::begin()
{
    ++m_depth;
}

void CeapModel::end()
{
    // Each begin needs its end, or the depth never returns to 0 and the signals stop. changed() is
    // sent even if nothing differs, the text signal only for a new text.
    if (--m_depth != 0)
        return;
    emit changed();
    if (m_ceapText != m_ceapTextAnnounced) {
        m_ceapTextAnnounced = m_ceapText;
        emit ceapTextChanged(m_ceapText);
    }
}

QString &CeapModel::currentString()
{
    return m_leg == Right ? m_right : m_left;
}

// ---- user actions

void CeapModel::click(int item)
{
    if (item < 0 || item >= ItemCount || !m_enabled[item])
        return;
    begin();
    if (items()[item].kind == Kind::RadioButton)
        setTicked(item, true); // a ticked radio button stays ticked and raises nothing
    else
        setTicked(item, !m_ticked[item]);
    end();
}

void CeapModel::toggleAutoA()
{
    begin();
    // Turning the mode off leaves the derived ticks for the user to edit; turning it on replaces
    // manual A ticks.
    m_autoA = !m_autoA;
    if (m_autoA) {
        for (int a : {cbAn, cbAs, cbAd, cbAp})
            m_enabled[a] = false;
        onPnOrUndeterminedClicked(cbPn);
    } else {
        for (int a : {cbAn, cbAs, cbAd, cbAp})
            m_enabled[a] = true;
    }
    end();
}

void CeapModel::selectTab(int tab)
{
    if (tab < 0 || tab > 2 || tab == m_currentTab)
        return;
    begin();
    m_currentTab = tab;
    end();
}

void CeapModel::switchLeg(Leg leg)
{
    if (leg == m_leg)
        return;
    begin();
    m_leg = leg;
    // The leg being left needs no saving, as onItemClicked has already written its string.
    applySelection(currentString());
    end();
}

void CeapModel::copyRightToLeft()
{
    copyLeg(Right);
}

void CeapModel::copyLeftToRight()
{
    copyLeg(Left);
}

void CeapModel::copyLeg(Leg from)
{
    begin();
    const QString &source = from == Right ? m_right : m_left;
    (from == Right ? m_left : m_right) = source;
    // Copied onto the leg shown, the selection is applied to the items; else only the lines change.
    if (m_leg == from)
        rebuildOutput();
    else
        applySelection(source);
    updateOutlines();
    end();
}

void CeapModel::clearRight()
{
    begin();
    m_right.clear();
    applySelection(m_leg == Right ? m_right : m_left);
    end();
}

void CeapModel::clearLeft()
{
    begin();
    m_left.clear();
    applySelection(m_leg == Left ? m_left : m_right);
    end();
}

void CeapModel::clearAll()
{
    begin();
    m_right.clear();
    // With the left leg shown, this pass still derives the A boxes from the old left string; the
    // pass after m_left is cleared removes them.
    applySelection(m_right);
    m_left.clear();
    applySelection(m_left);
    switchLeg(Right);
    end();
}

void CeapModel::applyTemplate(const QString &selection)
{
    begin();
    // Starting from nothing ticked, each check box in the template counts as a change and runs its
    // handler. The string is assigned before applySelection, which does not store it.
    currentString().clear();
    applySelection(QString());
    currentString() = selection;
    applySelection(selection);
    end();
}

QString CeapModel::currentCodeWithoutDate() const
{
    return codeLineBody(currentSelection());
}

// ---- applying and rebuilding

void CeapModel::applySelection(const QString &selection)
{
    begin();
    // While silenced, onItemClicked returns at once; otherwise the first changed box would
    // overwrite the leg's string with half-loaded ticks. The caller has to store the string
    // beforehand, because updatePSection and deriveASection read the stored one, not `selection`.
    m_clicksSilenced = true;
    resetPItems();
    const Ticks wanted = ticksOf(selection);
    // containers in the order C, symptoms, E, A, P, the Pr, Po and Pr,o tabs, L
    static const int order[][2] = {{cbC1, cbC6r}, {rbCA, rbCS}, {cbEn, cbEc}, {cbAn, cbAp},
                                   {cbPn, cbPLd}, {FirstPr, FirstPr + 24}, {FirstPo, FirstPo + 24},
                                   {FirstPro, FirstPro + 24}, {rbLI, rbLIII}};
    for (const auto &range : order) {
        for (int i = range[0]; i <= range[1]; ++i) {
            if (m_ticked[i] == wanted[i])
                continue;
            if (items()[i].kind == Kind::RadioButton && !wanted[i]) {
                m_ticked[i] = false; // an unticked radio button raises nothing
                continue;
            }
            if (items()[i].kind == Kind::RadioButton) {
                setTicked(i, true); // unticks its neighbours, as a radio group does
                continue;
            }
            m_ticked[i] = wanted[i];
            raiseClick(i);
        }
    }
    // The order matters: updatePSection enables the P items and locks only twins of ticked ones,
    // then the next call disables them all if Pn or (?) is ticked.
    updatePSection();
    onPnOrUndeterminedClicked(cbPn);
    m_clicksSilenced = false;
    rebuildOutput();
    end();
}

void CeapModel::rebuildOutput()
{
    begin();
    const QString date = m_date();
    m_ceapText = QStringLiteral("Dxt: ") + codeLine(m_right, date) + QStringLiteral("\r\nSin: ") + codeLine(m_left, date);
    updateOutlines();
    end();
}

void CeapModel::updateOutlines()
{
    // A section is complete when its container occurs in the string.
    static const struct {
        Section section;
        Outline outline;
    } sections[] = {{Section::C, COutline}, {Section::Symptoms, SymptomsOutline}, {Section::E, EOutline},
                    {Section::P, POutline}, {Section::A, AOutline},               {Section::L, LOutline}};
    // An outline is on while its section is missing. Vein tokens end with "SectionP Panel12 ", so
    // one ticked vein is enough to complete P.
    const QString &st = currentString();
    for (const auto &s : sections)
        m_outline[s.outline] = !st.contains(container(s.section));
    auto complete = [](const QString &s) {
        for (const auto &section : sections)
            if (!s.contains(container(section.section)))
                return false;
        return true;
    };
    m_outline[RightLegOutline] = !complete(m_right);
    m_outline[LeftLegOutline] = !complete(m_left);
}

// ---- click handling

void CeapModel::setTicked(int item, bool ticked)
{
    if (m_ticked[item] == ticked)
        return;
    if (items()[item].kind == Kind::RadioButton) {
        if (!ticked) {
            m_ticked[item] = false;
            return;
        }
        // The neighbours are cleared without a click of their own. The group here is 0 or 1, so
        // check boxes, which give -1, are untouched.
        for (int j = 0; j < ItemCount; ++j)
            if (radioGroup(j) == radioGroup(item))
                m_ticked[j] = false;
    }
    m_ticked[item] = ticked;
    raiseClick(item);
}

// Handlers run even while a string is loaded, since they also set enabled states; only the shared
// work in onItemClicked is skipped then.
void CeapModel::raiseClick(int item)
{
    switch (item) {
    case cbC0:
        onC0Clicked();
        break;
    case cbEn:
        onEnClicked();
        break;
    case cbAn:
        onAnClicked();
        break;
    case cbPn:
    case cbPLd:
        onPnOrUndeterminedClicked(item);
        break;
    default:
        onItemClicked(item);
    }
}

void CeapModel::onItemClicked(int item)
{
    if (m_clicksSilenced)
        return;
    // Es excludes Esi and Ese. Without the silencing, clearing Esi while Ese is still ticked would
    // reach the test below and untick the Es just clicked.
    if (item == cbEs && m_ticked[cbEs]) {
        m_clicksSilenced = true;
        setTicked(cbEsi, false);
        setTicked(cbEse, false);
        m_clicksSilenced = false;
    }
    if (m_ticked[cbEsi] || m_ticked[cbEse])
        setTicked(cbEs, false);
    // Must come before updatePSection, which reads the tab icons and veins from this string.
    // Building it from the ticks keeps the tokens in index order, whatever the order of clicks.
    currentString() = selectionOf(m_ticked);
    if (isPItem(item))
        updatePSection();
    updateOutlines();
    rebuildOutput();
}

void CeapModel::onC0Clicked()
{
    // Other C items are disabled but keep their ticks and tokens; cPart passes over them while C0
    // is present.
    const bool enable = !m_ticked[cbC0];
    for (int i = cbC1; i <= cbC6r; ++i)
        if (isCItem(i))
            m_enabled[i] = enable;
    m_c4HeadingEnabled = enable;
    onItemClicked(cbC0);
}

void CeapModel::onEnClicked()
{
    const bool enable = !m_ticked[cbEn];
    for (int i : {cbEp, cbEs, cbEsi, cbEse, cbEc})
        m_enabled[i] = enable;
    onItemClicked(cbEn);
}

void CeapModel::onAnClicked()
{
    const bool enable = !m_ticked[cbAn];
    for (int i : {cbAs, cbAd, cbAp})
        m_enabled[i] = enable;
    onItemClicked(cbAn);
}

void CeapModel::onPnOrUndeterminedClicked(int item)
{
    // Ticked veins keep their ticks while disabled, so they count again once both boxes are
    // cleared.
    if (m_ticked[cbPn] || m_ticked[cbPLd]) {
        for (int i = FirstPr; i < FirstPo + 25; ++i)
            m_enabled[i] = false;
        m_pHeadingsEnabled = false;
    } else {
        m_pHeadingsEnabled = true;
        updatePSection();
    }
    if (m_clicksSilenced)
        return;
    // Pn and (?) exclude each other. Unticking the other box re-enters this method, where neither
    // test holds for an unticked item, so the exchange ends.
    if (item == cbPn && m_ticked[cbPn])
        setTicked(cbPLd, false);
    if (item == cbPLd && m_ticked[cbPLd])
        setTicked(cbPn, false);
    if (m_ticked[cbPLd])
        setTicked(rbLI, true);
    deriveASection();
    onItemClicked(item);
}

void CeapModel::resetPItems()
{
    for (int i = FirstPr; i < FirstPo + 25; ++i) {
        m_enabled[i] = true;
        m_caption[i] = items()[i].caption;
    }
}

void CeapModel::updatePSection()
{
    // Locks are worked out afresh each time: unticking a vein frees its twins because nothing
    // locks them again.
    resetPItems();
    for (int tab = 0; tab < 3; ++tab) {
        for (int row = 1; row <= 25; ++row) {
            const int box = pItem(tab, row);
            if (!m_ticked[box])
                continue;
            // the same vein on the other tabs: every item whose designed caption is this box's caption as shown
            for (int other = FirstPr; other < FirstPo + 25; ++other) {
                // Comparing with the shown caption lets the first tab win. If Pr and Po both hold
                // GSVa, Pr locks Po, whose caption now starts with "Pr: " and matches no designed
                // caption, so Po cannot lock Pr.
                if (other == box || items()[other].caption != m_caption[box])
                    continue;
                m_enabled[other] = false;
                m_caption[other] = pPrefix(tab) + items()[other].caption;
            }
        }
    }
    const QString &st = currentString();
    for (int tab = 0; tab < 3; ++tab)
        m_tabIcon[tab] = st.contains(pPanelName(tab)) ? 1 : 0;
    deriveASection();
}

void CeapModel::deriveASection()
{
    if (!m_autoA)
        return;
    for (int a : {cbAn, cbAs, cbAd, cbAp})
        setTicked(a, false);
    // A separate loop, because unticking An above runs onAnClicked, which enables the other three
    // boxes.
    for (int a : {cbAn, cbAs, cbAd, cbAp})
        m_enabled[a] = false;
    if (!m_ticked[cbPn] && !m_ticked[cbPLd]) {
        const QString st = currentString(); // a copy: the A ticks below rewrite the string
        static const QString marker = u' ' + pSectionWord() + u' ';
        qsizetype pos = st.indexOf(marker);
        while (pos >= 0) {
            // The item name lies between "@" and the marker. In "pnPrr@cbPrGSVa SectionP Panel12 "
            // the marker is at 14 and "@" at 5, so 8 characters from 6 give cbPrGSVa, a
            // superficial vein that ticks As.
            const qsizetype at = st.lastIndexOf(u'@', pos);
            if (at >= 0) {
                const int item = indexOf(QStringView(st).mid(at + 1, pos - at - 1));
                if (item >= 0) {
                    switch (items()[item].group) {
                    case PGroup::Deep:
                        setTicked(cbAd, true);
                        break;
                    case PGroup::Superficial:
                        setTicked(cbAs, true);
                        break;
                    case PGroup::Perforator:
                        setTicked(cbAp, true);
                        break;
                    case PGroup::None:
                        break;
                    }
                }
            }
            pos = st.indexOf(marker, pos + marker.size());
        }
        return;
    }
    // Reached only with Pn or (?) ticked; veins still in the string are then ignored.
    if (m_ticked[cbPn])
        setTicked(cbAn, true);
    if (m_ticked[cbPLd])
        setTicked(cbAs, true);
}
