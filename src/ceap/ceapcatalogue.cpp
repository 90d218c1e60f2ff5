/*
 * Builds the fixed table of selectable items on first use and answers lookups into it by name, by
 * tab and row, and by radio group. An item's position in the table is its index everywhere, so the
 * order in which build() appends has to agree with the index constants in the header. Item and
 * panel names go into selection strings, and code letters are cut from the start of captions, so
 * these texts are data as much as display. Lookup by name uses a hash filled from the finished
 * table.
 */
#include "ceapcatalogue.h"

#include <QHash>

namespace Ceap {

namespace {

// The caption supplies the vein's abbreviation in the code line; the group decides which A box the
// vein ticks when the A section is derived.
struct Vein {
    const char16_t *caption;
    PGroup group;
};

// The 25 veins of the P tabs, in row order.
const Vein kVeins[25] = {
    {u"Tel - Телеангиоэктазии", PGroup::Superficial},
    {u"Ret - Ретикулярные вены", PGroup::Superficial},
    {u"GSVa - БПВ выше колена", PGroup::Superficial},
    {u"GSVb - БПВ ниже колена", PGroup::Superficial},
    {u"SSV - МПВ", PGroup::Superficial},
    {u"AASV - ПДПВ", PGroup::Superficial},
    {u"NSV - Несафенные вены", PGroup::Superficial},
    {u"TPV - Перфоранты бедра", PGroup::Perforator},
    {u"CPV - Перфоранты голени", PGroup::Perforator},
    {u"IVC - Нижняя полая вена", PGroup::Deep},
    {u"CIV - Общая подвздошная вена", PGroup::Deep},
    {u"IIV - Внутренняя подвздошная вена", PGroup::Deep},
    {u"EIV - Наружная подвздошная вена", PGroup::Deep},
    {u"PELV - Тазовые вены", PGroup::Deep},
    {u"CFV - Общая бедренная вена", PGroup::Deep},
    {u"DFV - Глубокая вена бедра", PGroup::Deep},
    {u"FV - Бедренная вена", PGroup::Deep},
    {u"POPV - Подколенная вена", PGroup::Deep},
    {u"TIBV - Берцовые вены", PGroup::Deep},
    {u"PRV - Малоберцовая вена", PGroup::Deep},
    {u"ATV - Передняя большеберцовая вена", PGroup::Deep},
    {u"PTV - Задняя большеберцовая вена", PGroup::Deep},
    {u"MUSV - Мышечные (суральные) вены", PGroup::Deep},
    {u"GAV - Вены икроножной мышцы", PGroup::Deep},
    {u"SOV - Вены камбаловидной мышцы", PGroup::Deep},
};

// Rows 1 to 9 and 25 have names of their own, the others are numbered: row 10 gives 105 + 10,
// CheckBox115. The row must be 1..25, since 0 would read before the array.
QString prName(int row)
{
    static const char *named[] = {"cbPrTel", "cbPrRet", "cbPrGSVa", "cbPrGSVb", "cbPrSSV",
                                  "cbPrAASV", "cbPrNSV", "cbPrTPV", "cbPrCPV"};
    if (row <= 9)
        return QString::fromLatin1(named[row - 1]);
    if (row == 25)
        return QStringLiteral("cbPrSOV");
    return QStringLiteral("CheckBox%1").arg(105 + row); // rows 10..24: CheckBox115..CheckBox129
}

QList<Item> build()
{
    QList<Item> list;
    list.reserve(ItemCount);
    auto add = [&list](const char *name, Section section, const QString &caption, Kind kind = Kind::CheckBox) {
        Item it;
        it.name = QString::fromLatin1(name);
        it.container = container(section);
        it.caption = caption;
        it.kind = kind;
        list.append(it);
    };
    auto addP = [&list](const QString &name, int tab, int row) {
        Item it;
        it.name = name;
        it.container = pPanelName(tab);
        // The same caption is used on each tab, and the model finds a vein's twins by comparing
        // captions, so two rows must not share one.
        it.caption = QString::fromUtf16(kVeins[row - 1].caption);
        it.pTab = tab;
        it.pRow = row;
        it.group = kVeins[row - 1].group;
        list.append(it);
    };
    for (int row = 1; row <= 25; ++row)
        addP(prName(row), 0, row);
    // Tab 2 comes before tab 1 because the constants put pnPro at 25..49 and pnPoo at 50..74. With
    // these loops swapped, pItem would return boxes of the wrong tab.
    for (int row = 1; row <= 25; ++row)
        addP(QStringLiteral("CheckBox%1").arg(50 + row), 2, row);
    for (int row = 1; row <= 25; ++row)
        addP(QStringLiteral("CheckBox%1").arg(row), 1, row);

    add("cbPn", Section::P, QStringLiteral("Pn - Не обнаружено венозной патологии"));
    add("cbPLd", Section::P, QStringLiteral("(?) - требуется дообследование"));

    // The code line drops the first character of a C caption and takes the rest up to the first
    // blank, "4a" from "C4a - ...", so the class must stay in front, followed by a blank.
    add("cbC1", Section::C, QStringLiteral("C1 -  Телеангиоэктазии и/или ретикулярные вены"));
    add("cbC2", Section::C, QStringLiteral("C2 -  Варикозные вены"));
    add("cbC2r", Section::C, QStringLiteral("C2r - Рецидив варикозных вен"));
    add("cbC3", Section::C, QStringLiteral("C3 -  Отек"));
    add("cbC4a", Section::C, QStringLiteral("C4a - Пигментации или экзема"));
    add("cbC4b", Section::C, QStringLiteral("C4b - Липодерматосклероз или белая атрофия"));
    add("cbC4c", Section::C, QStringLiteral("C4c - Флебэктатическая корона"));
    add("cbC5", Section::C, QStringLiteral("C5 -  Зажившая трофическая язва"));
    add("cbC6", Section::C, QStringLiteral("C6 -  Открытая трофическая язва"));
    add("cbC0", Section::C, QStringLiteral("C0 -  Нет видимых и пальпируемых признаков патологии вен"));
    add("cbC6r", Section::C, QStringLiteral("C6r - Рецидив открытой трофической язвы"));

    add("rbCA", Section::Symptoms, QStringLiteral("A - Нет субъективных симптомов ХЗВ"), Kind::RadioButton);
    add("rbCS", Section::Symptoms, QStringLiteral("S - Есть субъективные симптомы ХЗВ"), Kind::RadioButton);

    add("cbEn", Section::E, QStringLiteral("En - Не идентифицировано венозных причин"));
    add("cbEp", Section::E, QStringLiteral("Ep - Первичное заболевание"));
    add("cbEs", Section::E, QStringLiteral("Es - Вторичное заболевание"));
    add("cbEsi", Section::E, QStringLiteral("Esi - Вторичное интравенозное"));
    add("cbEse", Section::E, QStringLiteral("Ese - Вторичное экстравенозное"));
    add("cbEc", Section::E, QStringLiteral("Ec - Врожденное"));

    add("cbAn", Section::A, QStringLiteral("An - Нет изменений венозной системы"));
    add("cbAs", Section::A, QStringLiteral("As - Поверхностные вены"));
    add("cbAd", Section::A, QStringLiteral("Ad - Глубокие вены"));
    add("cbAp", Section::A, QStringLiteral("Ap - Перфорантные вены"));

    add("RadioButton3", Section::L, QStringLiteral("LI - Клинически ± доплерография"), Kind::RadioButton);
    add("RadioButton4", Section::L, QStringLiteral("LII - Клинически + УЗАС ± плетизмография"), Kind::RadioButton);
    add("RadioButton5", Section::L,
        QStringLiteral("LIII - Клинически + УЗАС + флебография, или флеботонометрия, или спиральная "
                       "компьютерная томография, или МРТ"),
        Kind::RadioButton);
    return list;
}

} // namespace

const QList<Item> &items()
{
    static const QList<Item> list = build();
    return list;
}

const QString &container(Section section)
{
    // Indexed by the value of Section, so the names must keep the order of that enum.
    static const QString names[SectionCount] = {QStringLiteral("Panel8"),  QStringLiteral("Panel9"),
                                                QStringLiteral("Panel10"), QStringLiteral("Panel11"),
                                                QStringLiteral("Panel12"), QStringLiteral("Panel15")};
    return names[int(section)];
}

const QString &pSectionWord()
{
    static const QString word = QStringLiteral("SectionP");
    return word;
}

int indexOf(QStringView name)
{
    // Filled once from items(). Matching is exact and case-sensitive; an unknown or empty name
    // gives -1, which callers must test before using it as an index.
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        const QList<Item> &all = items();
        for (int i = 0; i < all.size(); ++i)
            h.insert(all[i].name, i);
        return h;
    }();
    return index.value(name.toString(), -1);
}

int pItem(int tab, int row)
{
    // Ordered by tab number, not by place in the table, hence 0, 50, 25. Tab 1, row 3 gives 50 + 3
    // - 1 = 52. Neither argument is checked.
    static const int first[] = {FirstPr, FirstPo, FirstPro};
    return first[tab] + row - 1;
}

int radioGroup(int index)
{
    // Equal results mean a common group only when they are not -1, which all check boxes return.
    if (index == rbCA || index == rbCS)
        return 0;
    if (index >= rbLI && index <= rbLIII)
        return 1;
    return -1;
}

} // namespace Ceap
