/*
 * Builds catalogue items and panels as plain values. The item functions start from placed() and
 * add words and traits; the modifiers take an item by value and return the changed copy, so calls
 * nest, as in onLeg(head(checkBox(...)), RightLeg). Where two modifiers write the same field, as
 * spoken() and onLeg() do, the outer one wins.
 */
#include "diagnosis/catalogueparts.h"

#include <QDate>

namespace DiagnosisCatalogue::Parts {

namespace {

// An item of `kind` named `name` at (x, y) of its panel, `width` by `height` (0: as the kind has it).
Item placed(const char *name, Kind kind, int x, int y, int width = 0, int height = 0)
{
    Item i;
    i.name = QString::fromLatin1(name);
    i.kind = kind;
    i.x = x;
    i.y = y;
    i.width = width;
    i.height = height;
    // the fields the doctor types into are upright
    i.italic = kind == Kind::CheckBox;
    return i;
}

Item withTraits(Item i, const Traits &traits)
{
    i.exclusiveGroup = traits.exclusiveGroup;
    i.listKey = traits.listKey;
    i.enabled = traits.enabled;
    i.hint = traits.hint;
    i.band = traits.band;
    return i;
}

} // namespace

Item checkBox(const char *name, int x, int y, const QString &caption, const QString &keyword, const Traits &traits)
{
    Item i = placed(name, Kind::CheckBox, x, y);
    i.caption = caption;
    i.keyword = keyword;
    return withTraits(i, traits);
}

Item head(Item i)
{
    i.italic = false;
    return i;
}

Item ticked(Item i)
{
    i.checked = true;
    return i;
}

Item spoken(Item i, const QString &spokenName)
{
    i.spokenName = spokenName;
    return i;
}

Item onLeg(Item i, const QString &leg)
{
    // simplified() goes first, so that a trailing blank doesn't hide the closing mark from the
    // loop: "справа I стадии," for the right leg becomes "справа I стадии, правая нога".
    QString caption = i.caption.simplified();
    while (caption.endsWith(u'.') || caption.endsWith(u','))
        caption.chop(1);
    i.spokenName = caption + QStringLiteral(", ") + leg;
    return i;
}

Item lineEdit(const char *name, int x, int y, int width, const QString &keyword, const QString &spokenName,
              const Traits &traits)
{
    Item i = placed(name, Kind::LineEdit, x, y, width, 21);
    i.keyword = keyword;
    // The text before "~" is also what Item::phrase() returns, so an untouched field equals its
    // phrase and adds nothing to the diagnosis: "на  см~cbTP0300" starts as "на  см".
    const qsizetype tilde = keyword.indexOf(u'~');
    i.caption = tilde < 0 ? keyword : keyword.left(tilde);
    i.text = i.caption;
    i.spokenName = spokenName;
    return withTraits(i, traits);
}

Item textEdit(const char *name, int x, int y, int width, int height, const QString &spokenName)
{
    Item i = placed(name, Kind::TextEdit, x, y, width, height);
    i.spokenName = spokenName;
    return i;
}

Panel addingPanel(const QString &name, const QString &tabName, const QString &tabCaption)
{
    Panel p;
    p.name = name;
    p.tabName = tabName;
    p.tabCaption = tabCaption;
    p.x = 147;
    p.y = 0;
    p.width = 922;
    p.height = 345;
    p.templatesHeading = QStringLiteral("Шаблоны (добавляются):");
    return p;
}

QString withCurrentYear(const QString &pattern)
{
    return pattern.arg(QDate::currentDate().year());
}

QString dateFieldText()
{
    // The year is read at the call. A date field passes the result as its keyword, from which
    // lineEdit() takes both phrase and text, so the two agree.
    return withCurrentYear(QStringLiteral("от //%1"));
}

QString degreeHint(int degree)
{
    // Degree 3 has no case of its own: it shares the last text with any number outside 0 to 2.
    switch (degree) {
    case 0:
        return QStringLiteral("Симптомы хронической венозной недостаточности отсутствуют.");
    case 1:
        return QStringLiteral("Синдром тяжелых ног, преходящий отек.");
    case 2:
        return QStringLiteral("Стойкий отек, гипер- или гипопигментация, липодерматосклероз (фибредема), дерматит, экзема.");
    default:
        return QStringLiteral("Венозная трофическая язва (открытая или закрытая).");
    }
}

} // namespace DiagnosisCatalogue::Parts
