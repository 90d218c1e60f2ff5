#include "content.h"

#include <QFile>
#include <QPixmapCache>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#ifndef ORMETA_FEEDBACK_EMAIL
#define ORMETA_FEEDBACK_EMAIL "info@ormeta.invalid"
#endif

namespace InfoContent {

namespace {

const QString ResourceFolder = QStringLiteral(":/info/");

QString text(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toString();
}

// The objects of `array`, padded with empty objects or cut to exactly `count`.
QList<QJsonObject> entries(const QJsonValue &array, int count)
{
    QList<QJsonObject> result;
    const QJsonArray a = array.toArray();
    for (int i = 0; i < count; ++i)
        result.append(i < a.size() ? a.at(i).toObject() : QJsonObject());
    return result;
}

} // namespace

Content parse(const QByteArray &json)
{
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    const QJsonObject about = root.value(QLatin1String("about")).toObject();
    Content c;
    for (const QJsonObject &o : entries(root.value(QLatin1String("partners")), PartnerCount))
        c.partners.append({text(o, "picture"), text(o, "address"), text(o, "description")});
    for (const QJsonObject &o : entries(root.value(QLatin1String("banners")), BannerCount))
        c.banners.append({text(o, "picture"), text(o, "address"), text(o, "text")});
    c.terms = text(about, "terms");
    for (const QJsonObject &o : entries(about.value(QLatin1String("cards")), CardCount))
        c.cards.append({text(o, "photo"), text(o, "title"), text(o, "description"), text(o, "part"),
                        text(o, "address")});
    for (const QJsonObject &o : entries(about.value(QLatin1String("acknowledgements")), AcknowledgementCount))
        c.acknowledgements.append({text(o, "title"), text(o, "description")});
    return c;
}

const Content &builtIn()
{
    static const Content content = [] {
        QFile file(ResourceFolder + QStringLiteral("content.json"));
        return parse(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }();
    return content;
}

QString picturePath(const QString &name)
{
    // Only plain file names beside the data file are taken.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return {};
    return ResourceFolder + name;
}

QPixmap picture(const QString &name)
{
    const QString path = picturePath(name);
    if (path.isEmpty())
        return {};
    QPixmap pm;
    if (!QPixmapCache::find(path, &pm)) {
        pm = QPixmap(path);
        QPixmapCache::insert(path, pm);
    }
    return pm;
}

QString feedbackAddress()
{
    return QStringLiteral(ORMETA_FEEDBACK_EMAIL);
}

} // namespace InfoContent
