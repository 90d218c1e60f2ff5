#include "diagnosis/catalogueparts.h"

#include <QDate>

namespace DiagnosisCatalogue::Parts {

Item checkBox(const char *name, int x, int y, const QString &caption, const QString &keyword, int exclusiveGroup,
              int listKey, bool enabled, const QString &hint)
{
    Item i;
    i.name = QString::fromLatin1(name);
    i.kind = Kind::CheckBox;
    i.x = x;
    i.y = y;
    i.caption = caption;
    i.keyword = keyword;
    i.exclusiveGroup = exclusiveGroup;
    i.listKey = listKey;
    i.enabled = enabled;
    i.hint = hint;
    return i;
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
    QString caption = i.caption.simplified();
    while (caption.endsWith(u'.') || caption.endsWith(u','))
        caption.chop(1);
    i.spokenName = caption + QStringLiteral(", ") + leg;
    return i;
}

Item lineEdit(const char *name, int x, int y, int width, const QString &keyword, bool enabled, const QString &spokenName)
{
    Item i;
    i.name = QString::fromLatin1(name);
    i.kind = Kind::LineEdit;
    i.x = x;
    i.y = y;
    i.width = width;
    i.height = 21;
    i.keyword = keyword;
    const qsizetype tilde = keyword.indexOf(u'~');
    i.caption = tilde < 0 ? keyword : keyword.left(tilde);
    i.text = i.caption;
    i.enabled = enabled;
    i.italic = false;
    i.spokenName = spokenName;
    return i;
}

Item textEdit(const char *name, int x, int y, int width, int height, const QString &spokenName)
{
    Item i;
    i.name = QString::fromLatin1(name);
    i.kind = Kind::TextEdit;
    i.x = x;
    i.y = y;
    i.width = width;
    i.height = height;
    i.italic = false;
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
    return withCurrentYear(QStringLiteral("от //%1"));
}

QString degreeHint(int degree)
{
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
