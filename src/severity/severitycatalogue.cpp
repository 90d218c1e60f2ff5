#include "severitycatalogue.h"

namespace Severity {

namespace {

// A group of radio buttons named "<group>.<score>", the score being the first digit of the caption.
Group radioGroup(const char *name, const char *caption, QRect geometry, int captionPx, int optionPx,
                 const QStringList &captions)
{
    Group g;
    g.name = QString::fromUtf8(name);
    g.caption = QString::fromUtf8(caption);
    g.kind = Kind::Radio;
    g.geometry = geometry;
    g.captionPx = captionPx;
    g.optionPx = optionPx;
    for (int i = 0; i < captions.size(); ++i)
        g.options.append({g.name + u'.' + QString::number(i), captions.at(i)});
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
    list << radioGroup("pain", "Боль", QRect(1, 19, 332, 165), 15, 12,
                       {QStringLiteral("0 - нет боли"),
                        QStringLiteral("1 - умеренная, не постоянная, не требующая приема обезболивающих средств и не влияющая на активность"),
                        QStringLiteral("2 - ежедневная, выраженная, умеренно ограничивающая активность, требующая эпизодического приема анальгетиков"),
                        QStringLiteral("3 - сильная, серьезно ограничивающая физическую активность или требующая регулярного применения анальгетиков")});
    list << radioGroup("varicoseVeins", "Варикозно расширенные вены", QRect(334, 19, 314, 165), 15, 12,
                       {QStringLiteral("0 - отсутствуют"),
                        QStringLiteral("1 - незначительное количество"),
                        QStringLiteral("2 - множественные расширенные вены на голени или бедре"),
                        QStringLiteral("3 - чрезмерное количество расширенных вен на голени и бедре")});
    list << radioGroup("oedema", "Отек на ногах", QRect(649, 19, 304, 165), 15, 12,
                       {QStringLiteral("0 - нет отека на ногах"),
                        QStringLiteral("1 - только вечерний отек лодыжек"),
                        QStringLiteral("2 - дневной отек, распространяющийся выше лодыжек"),
                        QStringLiteral("3 - утренний отек выше лодыжки, требующий изменения физической активности")});
    list << radioGroup("pigmentation", "Гиперпигментация", QRect(4, 184, 329, 147), 15, 12,
                       {QStringLiteral("0 - отсутствует или точечная, низко- интенсивная"),
                        QStringLiteral("1 - диффузная, но в ограниченной области и долго существующая (коричневая)"),
                        QStringLiteral("2 - диффузная по всей поверхности кожи нижней трети голени или недавно возникшая"),
                        QStringLiteral("3 - широко распространенная, выше нижней трети голени, недавно возникшая")});
    list << radioGroup("inflammation", "Воспаление", QRect(334, 184, 314, 147), 16, 13,
                       {QStringLiteral("0 - нет воспаления"),
                        QStringLiteral("1 - слабо выраженный целлюлит, ограниченный краевой зоной вокруг язвы"),
                        QStringLiteral("2 - диффузная по всей поверхности кожи нижней трети голени или недавно возникшая"),
                        QStringLiteral("3 - широко распространенная, выше нижней трети голени, недавно возникшая")});
    list << radioGroup("induration", "Индурация", QRect(649, 184, 304, 147), 16, 13,
                       {QStringLiteral("0 - нет индурации"),
                        QStringLiteral("1 - менее 5 см, в области лодыжки"),
                        QStringLiteral("2 - только медиальная (или латеральная) часть нижней трети голени"),
                        QStringLiteral("3 - вся нижняя треть голени и более")});
    list << radioGroup("activeUlcers", "Количество активных язв", QRect(4, 333, 221, 88), 15, 12,
                       {QStringLiteral("0 - нет язв"),
                        QStringLiteral("1 - одна язва"),
                        QStringLiteral("2 - две язвы"),
                        QStringLiteral("3 - три и более")});
    list << radioGroup("ulcerDuration", "Длительность существования язв", QRect(228, 333, 257, 88), 15, 12,
                       {QStringLiteral("0 - нет язв"),
                        QStringLiteral("1 - менее 3 месяцев"),
                        QStringLiteral("2 - от 3 месяцев до 1 года"),
                        QStringLiteral("3 - не заживает более 1 года")});
    Group ulcerSize = radioGroup("ulcerSize", "Размеры язвы ", QRect(487, 333, 161, 88), 15, 12,
                                 {QStringLiteral("0 - нет язв"),
                                  QStringLiteral("1 - менее 2 см"),
                                  QStringLiteral("2 - от 2 до 6 см"),
                                  QStringLiteral("3 - более 6 см")});
    ulcerSize.hint = QStringLiteral("Размеры язвы (максимальный размер самой большой)");
    list << ulcerSize;
    list << radioGroup("compression", "Компрессионная терапия", QRect(649, 333, 304, 88), 15, 12,
                       {QStringLiteral("0 - не используется"),
                        QStringLiteral("1 - используется периодически"),
                        QStringLiteral("2 - используется большую часть дня"),
                        QStringLiteral("3 - полное соблюдение режима компрессии")});
    list << checkGroup("reflux", "Рефлюкс", QRect(4, 442, 289, 177),
                       {{QStringLiteral("reflux.smallSaphenousVein"), QStringLiteral("Малая подкожная вена - 0,5")},
                        {QStringLiteral("reflux.greatSaphenousVein"), QStringLiteral("Большая подкожная вена - 1")},
                        {QStringLiteral("reflux.thighPerforators"), QStringLiteral("Перфоранты бедра - 0,5")},
                        {QStringLiteral("reflux.calfPerforators"), QStringLiteral("Перфоранты голени - 1")},
                        {QStringLiteral("reflux.commonFemoralVein"), QStringLiteral("Общая бедренная вена - 1")},
                        {QStringLiteral("reflux.femoralVein"), QStringLiteral("Бедренная вена (поверхностная) - 1")},
                        {QStringLiteral("reflux.deepFemoralVein"), QStringLiteral("Глубокая вена бедра - 1")},
                        {QStringLiteral("reflux.poplitealVein"), QStringLiteral("Подколенная вена - 2")},
                        {QStringLiteral("reflux.singleCalfMuscleVein"), QStringLiteral("Одиночная мышечная вена голени - 1"), 15},
                        {QStringLiteral("reflux.calfMuscleVeins"), QStringLiteral("Множественные мышечные вены голени - 2"), 15}});
    list << checkGroup("obstruction", "Обструкция", QRect(296, 442, 303, 177),
                       {{QStringLiteral("obstruction.greatSaphenousVein"), QStringLiteral("Большая подкожная вена (только на бедре) - 1")},
                        {QStringLiteral("obstruction.commonFemoralVein"), QStringLiteral("Общая бедренная вена - 2")},
                        {QStringLiteral("obstruction.femoralVein"), QStringLiteral("Бедренная вена (поверхностная) - 1")},
                        {QStringLiteral("obstruction.poplitealVein"), QStringLiteral("Подколенная вена - 2")},
                        {QStringLiteral("obstruction.calfMuscleVeins"), QStringLiteral("Мышечные вены голени - 1")},
                        {QStringLiteral("obstruction.iliacVein"), QStringLiteral("Подвздошная вена - 1")},
                        {QStringLiteral("obstruction.inferiorVenaCava"), QStringLiteral("Нижняя полая вена - 1")}});
    list << radioGroup("disability", "Нетрудоспособность", QRect(602, 442, 351, 177), 15, 12,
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
    static const QStringList names = {QStringLiteral("pain"),         QStringLiteral("varicoseVeins"),
                                      QStringLiteral("oedema"),       QStringLiteral("pigmentation"),
                                      QStringLiteral("inflammation"), QStringLiteral("induration"),
                                      QStringLiteral("activeUlcers"), QStringLiteral("compression"),
                                      QStringLiteral("ulcerSize"),    QStringLiteral("ulcerDuration")};
    return names;
}

} // namespace Severity
