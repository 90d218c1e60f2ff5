#include "ceapcatalogue.h"

#include <QHash>

namespace Ceap {

namespace {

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
    auto add = [&list](const char *name, const char *container, const QString &caption,
                       Kind kind = Kind::CheckBox) {
        Item it;
        it.name = QString::fromLatin1(name);
        it.container = QString::fromLatin1(container);
        it.caption = caption;
        it.kind = kind;
        list.append(it);
    };
    auto addP = [&list](const QString &name, int tab, int row) {
        Item it;
        it.name = name;
        it.container = pPanelName(tab);
        it.caption = QString::fromUtf16(kVeins[row - 1].caption);
        it.pTab = tab;
        it.pRow = row;
        it.group = kVeins[row - 1].group;
        list.append(it);
    };
    for (int row = 1; row <= 25; ++row)
        addP(prName(row), 0, row);
    for (int row = 1; row <= 25; ++row)
        addP(QStringLiteral("CheckBox%1").arg(50 + row), 2, row);
    for (int row = 1; row <= 25; ++row)
        addP(QStringLiteral("CheckBox%1").arg(row), 1, row);

    add("cbPn", "Panel12", QStringLiteral("Pn - Не обнаружено венозной патологии"));
    add("cbPLd", "Panel12", QStringLiteral("(?) - требуется дообследование"));

    add("cbC1", "Panel8", QStringLiteral("C1 -  Телеангиоэктазии и/или ретикулярные вены"));
    add("cbC2", "Panel8", QStringLiteral("C2 -  Варикозные вены"));
    add("cbC2r", "Panel8", QStringLiteral("C2r - Рецидив варикозных вен"));
    add("cbC3", "Panel8", QStringLiteral("C3 -  Отек"));
    add("cbC4a", "Panel8", QStringLiteral("C4a - Пигментации или экзема"));
    add("cbC4b", "Panel8", QStringLiteral("C4b - Липодерматосклероз или белая атрофия"));
    add("cbC4c", "Panel8", QStringLiteral("C4c - Флебэктатическая корона"));
    add("cbC5", "Panel8", QStringLiteral("C5 -  Зажившая трофическая язва"));
    add("cbC6", "Panel8", QStringLiteral("C6 -  Открытая трофическая язва"));
    add("cbC0", "Panel8", QStringLiteral("C0 -  Нет видимых и пальпируемых признаков патологии вен"));
    add("cbC6r", "Panel8", QStringLiteral("C6r - Рецидив открытой трофической язвы"));

    add("rbCA", "Panel9", QStringLiteral("A - Нет субъективных симптомов ХЗВ"), Kind::RadioButton);
    add("rbCS", "Panel9", QStringLiteral("S - Есть субъективные симптомы ХЗВ"), Kind::RadioButton);

    add("cbEn", "Panel10", QStringLiteral("En - Не идентифицировано венозных причин"));
    add("cbEp", "Panel10", QStringLiteral("Ep - Первичное заболевание"));
    add("cbEs", "Panel10", QStringLiteral("Es - Вторичное заболевание"));
    add("cbEsi", "Panel10", QStringLiteral("Esi - Вторичное интравенозное"));
    add("cbEse", "Panel10", QStringLiteral("Ese - Вторичное экстравенозное"));
    add("cbEc", "Panel10", QStringLiteral("Ec - Врожденное"));

    add("cbAn", "Panel11", QStringLiteral("An - Нет изменений венозной системы"));
    add("cbAs", "Panel11", QStringLiteral("As - Поверхностные вены"));
    add("cbAd", "Panel11", QStringLiteral("Ad - Глубокие вены"));
    add("cbAp", "Panel11", QStringLiteral("Ap - Перфорантные вены"));

    add("RadioButton3", "Panel15", QStringLiteral("LI - Клинически ± доплерография"), Kind::RadioButton);
    add("RadioButton4", "Panel15", QStringLiteral("LII - Клинически + УЗАС ± плетизмография"), Kind::RadioButton);
    add("RadioButton5", "Panel15",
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

int indexOf(QStringView name)
{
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
    static const int first[] = {FirstPr, FirstPo, FirstPro};
    return first[tab] + row - 1;
}

int radioGroup(int index)
{
    if (index == rbCA || index == rbCS)
        return 0;
    if (index >= RadioButton3 && index <= RadioButton5)
        return 1;
    return -1;
}

} // namespace Ceap
