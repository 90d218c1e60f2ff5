#include "tessavalcatalogue.h"

namespace Tessaval {

namespace {

Group radioGroup(const char *name, const char *caption, QRect geometry, int captionPx, int optionPx,
                 int firstNumber, const QStringList &captions)
{
    Group g;
    g.name = QString::fromUtf8(name);
    g.caption = QString::fromUtf8(caption);
    g.kind = Kind::Radio;
    g.geometry = geometry;
    g.captionPx = captionPx;
    g.optionPx = optionPx;
    for (int i = 0; i < captions.size(); ++i)
        g.options.append({QStringLiteral("RadioButton%1").arg(firstNumber + i), captions.at(i)});
    return g;
}

Group checkGroup(const char *name, const char *caption, QRect geometry, const QList<Option> &options)
{
    Group g;
    g.name = QString::fromUtf8(name);
    g.caption = QString::fromUtf8(caption);
    g.kind = Kind::Check;
    g.geometry = geometry;
    g.captionPx = 15;
    g.optionPx = 12;
    g.options = options;
    return g;
}

QList<Group> makeGroups()
{
    QList<Group> list;
    list << radioGroup("GroupBox1", "Боль", QRect(1, 19, 332, 165), 15, 12, 1,
                       {QStringLiteral("0 - нет боли"),
                        QStringLiteral("1 - умеренная, не постоянная, не требующая приема обезболивающих средств и не влияющая на активность"),
                        QStringLiteral("2 - ежедневная, выраженная, умеренно ограничивающая активность, требующая эпизодического приема анальгетиков"),
                        QStringLiteral("3 - сильная, серьезно ограничивающая физическую активность или требующая регулярного применения анальгетиков")});
    list << radioGroup("GroupBox2", "Варикозно расширенные вены", QRect(334, 19, 314, 165), 15, 12, 5,
                       {QStringLiteral("0 - отсутствуют"),
                        QStringLiteral("1 - незначительное количество"),
                        QStringLiteral("2 - множественные расширенные вены на голени или бедре"),
                        QStringLiteral("3 - чрезмерное количество расширенных вен на голени и бедре")});
    list << radioGroup("GroupBox3", "Отек на ногах", QRect(649, 19, 304, 165), 15, 12, 9,
                       {QStringLiteral("0 - нет отека на ногах"),
                        QStringLiteral("1 - только вечерний отек лодыжек"),
                        QStringLiteral("2 - дневной отек, распространяющийся выше лодыжек"),
                        QStringLiteral("3 - утренний отек выше лодыжки, требующий изменения физической активности")});
    list << radioGroup("GroupBox4", "Гиперпигментация", QRect(4, 184, 329, 147), 15, 12, 13,
                       {QStringLiteral("0 - отсутствует или точечная, низко- интенсивная"),
                        QStringLiteral("1 - диффузная, но в ограниченной области и долго существующая (коричневая)"),
                        QStringLiteral("2 - диффузная по всей поверхности кожи нижней трети голени или недавно возникшая"),
                        QStringLiteral("3 - широко распространенная, выше нижней трети голени, недавно возникшая")});
    list << radioGroup("GroupBox5", "Воспаление", QRect(334, 184, 314, 147), 16, 13, 17,
                       {QStringLiteral("0 - нет воспаления"),
                        QStringLiteral("1 - слабо выраженный целлюлит, ограниченный краевой зоной вокруг язвы"),
                        QStringLiteral("2 - диффузная по всей поверхности кожи нижней трети голени или недавно возникшая"),
                        QStringLiteral("3 - широко распространенная, выше нижней трети голени, недавно возникшая")});
    list << radioGroup("GroupBox6", "Индурация", QRect(649, 184, 304, 147), 16, 13, 21,
                       {QStringLiteral("0 - нет индурации"),
                        QStringLiteral("1 - менее 5 см, в области лодыжки"),
                        QStringLiteral("2 - только медиальная (или латеральная) часть нижней трети голени"),
                        QStringLiteral("3 - вся нижняя треть голени и более")});
    list << radioGroup("GroupBox7", "Количество активных язв", QRect(4, 333, 221, 88), 15, 12, 25,
                       {QStringLiteral("0 - нет язв"),
                        QStringLiteral("1 - одна язва"),
                        QStringLiteral("2 - две язвы"),
                        QStringLiteral("3 - три и более")});
    list << radioGroup("GroupBox10", "Длительность существования язв", QRect(228, 333, 257, 88), 15, 12, 37,
                       {QStringLiteral("0 - нет язв"),
                        QStringLiteral("1 - менее 3 месяцев"),
                        QStringLiteral("2 - от 3 месяцев до 1 года"),
                        QStringLiteral("3 - не заживает более 1 года")});
    Group ulcerSize = radioGroup("GroupBox9", "Размеры язвы ", QRect(487, 333, 161, 88), 15, 12, 33,
                                 {QStringLiteral("0 - нет язв"),
                                  QStringLiteral("1 - менее 2 см"),
                                  QStringLiteral("2 - от 2 до 6 см"),
                                  QStringLiteral("3 - более 6 см")});
    ulcerSize.hint = QStringLiteral("Размеры язвы (максимальный размер самой большой)");
    list << ulcerSize;
    list << radioGroup("GroupBox8", "Компрессионная терапия", QRect(649, 333, 304, 88), 15, 12, 29,
                       {QStringLiteral("0 - не используется"),
                        QStringLiteral("1 - используется периодически"),
                        QStringLiteral("2 - используется большую часть дня"),
                        QStringLiteral("3 - полное соблюдение режима компрессии")});
    list << checkGroup("GroupBox11", "Рефлюкс", QRect(4, 442, 289, 177),
                       {{QStringLiteral("CheckBox1"), QStringLiteral("Малая подкожная вена - 0,5")},
                        {QStringLiteral("CheckBox2"), QStringLiteral("Большая подкожная вена - 1")},
                        {QStringLiteral("CheckBox4"), QStringLiteral("Перфоранты бедра - 0,5")},
                        {QStringLiteral("CheckBox3"), QStringLiteral("Перфоранты голени - 1")},
                        {QStringLiteral("CheckBox5"), QStringLiteral("Общая бедренная вена - 1")},
                        {QStringLiteral("CheckBox6"), QStringLiteral("Бедренная вена (поверхностная) - 1")},
                        {QStringLiteral("CheckBox10"), QStringLiteral("Глубокая вена бедра - 1")},
                        {QStringLiteral("CheckBox7"), QStringLiteral("Подколенная вена - 2")},
                        {QStringLiteral("CheckBox9"), QStringLiteral("Одиночная мышечная вена голени - 1"), 15},
                        {QStringLiteral("CheckBox8"), QStringLiteral("Множественные мышечные вены голени - 2"), 15}});
    list << checkGroup("GroupBox12", "Обструкция", QRect(296, 442, 303, 177),
                       {{QStringLiteral("CheckBox11"), QStringLiteral("Большая подкожная вена (только на бедре) - 1")},
                        {QStringLiteral("CheckBox14"), QStringLiteral("Общая бедренная вена - 2")},
                        {QStringLiteral("CheckBox15"), QStringLiteral("Бедренная вена (поверхностная) - 1")},
                        {QStringLiteral("CheckBox16"), QStringLiteral("Подколенная вена - 2")},
                        {QStringLiteral("CheckBox17"), QStringLiteral("Мышечные вены голени - 1")},
                        {QStringLiteral("CheckBox18"), QStringLiteral("Подвздошная вена - 1")},
                        {QStringLiteral("CheckBox13"), QStringLiteral("Нижняя полая вена - 1")}});
    list << radioGroup("GroupBox13", "Нетрудоспособность", QRect(602, 442, 351, 177), 15, 12, 41,
                       {QStringLiteral("0 - бессимптомное течение"),
                        QStringLiteral("1 - есть симптомы, у пациента обычный образ жизни без компрессионной терапии"),
                        QStringLiteral("2 - обычный образ жизни только при использовании компрессионной терапии и/или возвышенного положения конечностей"),
                        QStringLiteral("3 - обычный образ жизни невозможен даже при компрессионной терапии и/или возвышенном положении конечностей")});
    return list;
}

} // namespace

const QList<Group> &groups()
{
    static const QList<Group> list = makeGroups();
    return list;
}

const Group *group(const QString &name)
{
    for (const Group &g : groups())
        if (g.name == name)
            return &g;
    return nullptr;
}

const Group *groupOf(const QString &optionName)
{
    for (const Group &g : groups())
        for (const Option &o : g.options)
            if (o.name == optionName)
                return &g;
    return nullptr;
}

const QStringList &severityGroupNames()
{
    static const QStringList names = [] {
        QStringList l;
        for (int i = 1; i <= 10; ++i)
            l << QStringLiteral("GroupBox%1").arg(i);
        return l;
    }();
    return names;
}

} // namespace Tessaval
