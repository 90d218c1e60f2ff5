#include "ceapcode.h"

#include "ceap/ceapcatalogue.h"

#include <QDate>
#include <QLocale>

namespace Ceap {

QString token(int index)
{
    const Item &it = items()[index];
    QString t = it.container + u'@' + it.name;
    if (it.pTab >= 0)
        t += u' ' + pSectionWord() + u' ' + container(Section::P);
    t += u' ';
    return t;
}

QString selectionOf(const Ticks &ticks)
{
    QString selection;
    for (int i = 0; i < ItemCount; ++i)
        if (ticks[i])
            selection += token(i);
    return selection;
}

Ticks ticksOf(const QString &st)
{
    Ticks ticks{};
    const QList<Item> &all = items();
    for (int i = 0; i < ItemCount; ++i) {
        const QString &name = all[i].name;
        // the name followed by one blank
        qsizetype from = 0;
        while ((from = st.indexOf(name, from)) >= 0) {
            const qsizetype end = from + name.size();
            if (end < st.size() && st.at(end) == u' ') {
                ticks[i] = true;
                break;
            }
            from = end;
        }
    }
    return ticks;
}

namespace {

// Walks the tokens of `container` in string order and hands the named item to `visit`.
// A token whose name is no item of the wanted kind is skipped.
template <typename Visit>
void forEachToken(const QString &st, const QString &container, Visit visit)
{
    const qsizetype skip = container.size() + 1; // the container and "@"
    qsizetype pos = st.indexOf(container);
    while (pos >= 0) {
        qsizetype next = pos + container.size();
        if (next < st.size() && st.at(next) == u'@') {
            const qsizetype nameStart = pos + skip;
            const qsizetype blank = st.indexOf(u' ', nameStart);
            if (blank < 0)
                break;
            const int index = indexOf(QStringView(st).mid(nameStart, blank - nameStart));
            if (index >= 0)
                visit(items()[index]);
            next = blank;
        }
        pos = st.indexOf(container, next);
    }
}

// Appends `letters` directly to a part that is still just its letter, else after a comma.
void appendLetters(QString &part, qsizetype bareLength, const QString &letters)
{
    if (part.size() != bareLength)
        part += u',';
    part += letters;
}

QString cPart(const QString &st)
{
    QString c = QStringLiteral("C");
    if (st.contains(name(cbC0))) {
        c = QStringLiteral("C0");
    } else {
        forEachToken(st, container(Section::C), [&c](const Item &it) {
            if (it.container != container(Section::C))
                return;
            // "C4a - Пигментации или экзема" gives "4a"
            const QString cls = it.caption.mid(1).section(u' ', 0, 0);
            appendLetters(c, 1, cls);
        });
    }
    if (st.contains(name(rbCA)))
        appendLetters(c, 1, QStringLiteral("A"));
    if (st.contains(name(rbCS)))
        appendLetters(c, 1, QStringLiteral("S"));
    return c;
}

// A section's part of the code line: `head` (" E", " A"), or `none` (" En", " An") when the
// selection holds `noneItem`, else `head` followed by the letters of the items it holds, in the
// order given.
struct Letters {
    QString token; // what the selection holds for the item
    const char *letters;
};

QString sectionPart(const QString &st, const char *head, int noneItem, const char *none, std::initializer_list<Letters> tests)
{
    if (st.contains(name(noneItem)))
        return QString::fromLatin1(none);
    QString part = QString::fromLatin1(head);
    for (const Letters &t : tests)
        if (st.contains(t.token))
            appendLetters(part, 2, QString::fromLatin1(t.letters));
    return part;
}

QString ePart(const QString &st)
{
    // Es followed by its blank: "cbEs" begins the names of Esi and Ese too.
    return sectionPart(st, " E", cbEn, " En",
                       {{name(cbEp), "p"}, {name(cbEs) + u' ', "s"}, {name(cbEsi), "si"}, {name(cbEse), "se"}, {name(cbEc), "c"}});
}

QString aPart(const QString &st)
{
    return sectionPart(st, " A", cbAn, " An",
                       {{name(cbAs), "s"}, {name(cbAp), "p"}, {name(cbAd), "d"}, {name(cbPLd), "(?)"}});
}

QString pPart(const QString &st)
{
    const bool pn = st.contains(name(cbPn));
    const bool pld = st.contains(name(cbPLd));
    if (pld)
        return QStringLiteral(" P(?)");
    if (pn)
        return QStringLiteral(" Pn");

    QString p = QStringLiteral(" P");
    // The abbreviation is the designed caption up to its first blank ("GSVa - БПВ выше колена").
    auto abbreviation = [](const Item &it) { return it.caption.section(u' ', 0, 0); };
    forEachToken(st, pPanelName(0), [&](const Item &it) {
        if (it.pTab < 0)
            return;
        p += p.size() == 2 ? QStringLiteral("r:") : QStringLiteral(",");
        p += abbreviation(it);
    });
    forEachToken(st, pPanelName(1), [&](const Item &it) {
        if (it.pTab < 0)
            return;
        p += p.contains(QLatin1String("o:")) ? QStringLiteral(",") : QStringLiteral(" o:");
        p += abbreviation(it);
    });
    forEachToken(st, pPanelName(2), [&](const Item &it) {
        if (it.pTab < 0)
            return;
        p += p.contains(QLatin1String("ro:")) ? QStringLiteral(",") : QStringLiteral(" ro:");
        p += abbreviation(it);
    });
    return p;
}

QString lPart(const QString &st)
{
    QString l = QStringLiteral(" L");
    if (st.contains(name(rbLI)))
        l += QStringLiteral("I");
    if (st.contains(name(rbLII)))
        l += QStringLiteral("II");
    if (st.contains(name(rbLIII)))
        l += QStringLiteral("III");
    return l;
}

} // namespace

QString codeLineBody(const QString &st)
{
    return cPart(st) + ePart(st) + aPart(st) + pPart(st) + lPart(st);
}

QString codeLine(const QString &st, const QString &date)
{
    return codeLineBody(st) + u'-' + date;
}

QString systemShortDate()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

} // namespace Ceap
