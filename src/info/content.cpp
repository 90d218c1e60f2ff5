/*
 * Turns the JSON file in the program's resources into a Content record and decides which contact
 * strings may become links. builtIn() parses the file on first use and hands out the same record
 * afterwards. A missing file or broken JSON is not reported: the lists keep their full length and
 * their texts are empty. contactAddress() answers a refused contact with an empty URL, which
 * callers test to hide a contact.
 */
#include "content.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#ifndef ORMETA_FEEDBACK_EMAIL
// Used when the build defines no address. Its host is a reserved name, so contactAddress() refuses
// it and the about window hides the feedback row.
#define ORMETA_FEEDBACK_EMAIL "info@ormeta.invalid"
#endif

namespace InfoContent {

namespace {

const QString ResourceFolder = QStringLiteral(":/info/");

QString text(const QJsonObject &o, const char *key)
{
    // A missing key or a value that is not a string gives an empty string.
    return o.value(QLatin1String(key)).toString();
}

// The objects of `array`, padded with empty objects or cut to exactly `count`.
QList<QJsonObject> entries(const QJsonValue &array, int count)
{
    // With a count of 3, two objects give a third, empty one, and five are cut to the first three.
    // An element that is not an object also becomes an empty one, so the later ones keep their
    // places.
    QList<QJsonObject> result;
    const QJsonArray a = array.toArray();
    for (int i = 0; i < count; ++i)
        result.append(i < a.size() ? a.at(i).toObject() : QJsonObject());
    return result;
}

} // namespace

Content parse(const QByteArray &json)
{
    // Broken JSON gives a null document, whose object is empty; the code below then runs as usual
    // and fills the lists with empty entries.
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
    // Initialised on the first call; the reference stays valid until the program ends.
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

QString feedbackAddress()
{
    return QStringLiteral(ORMETA_FEEDBACK_EMAIL);
}

namespace {

// Names reserved for examples, tests and what does not exist, with every name below them.
bool isReservedHost(QString host)
{
    static const QStringList reserved{QStringLiteral("invalid"),     QStringLiteral("example"),
                                      QStringLiteral("test"),        QStringLiteral("localhost"),
                                      QStringLiteral("example.com"), QStringLiteral("example.net"),
                                      QStringLiteral("example.org")};
    // Mail hosts arrive as typed, so case is levelled here, and a closing dot, which DNS allows,
    // is dropped before comparing.
    host = host.toLower();
    if (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    // The dot in front makes the match stop at a whole label: a host ending in "contest" is not
    // taken for one below "test".
    for (const QString &name : reserved)
        if (host == name || host.endsWith(QLatin1Char('.') + name))
            return true;
    return false;
}

// The host of an e-mail address "name@host", or empty when `mail` is not one.
QString mailHost(const QString &mail)
{
    // The position is -1 without an at sign and 0 without a name before it; a differing last
    // position means a second at sign.
    const qsizetype at = mail.indexOf(QLatin1Char('@'));
    if (at <= 0 || at != mail.lastIndexOf(QLatin1Char('@')) || mail.contains(QLatin1Char(' ')))
        return {};
    const QString host = mail.mid(at + 1);
    return host.contains(QLatin1Char('.')) ? host : QString();
}

} // namespace

QUrl contactAddress(const QString &contact)
{
    const QString text = contact.trimmed();
    if (text.isEmpty())
        return {};
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme(); // QUrl keeps schemes in lower case
    QString host;
    QUrl address;
    if (url.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http"))) {
        host = url.host();
        address = url;
    } else if (scheme == QLatin1String("mailto") || scheme.isEmpty()) {
        // Text without a scheme is read as a bare e-mail address, so a web address typed without
        // its scheme fails in mailHost() for want of an at sign. For a mailto URL the path alone
        // is taken, which drops a query such as a subject.
        const QString mail = scheme.isEmpty() ? text : url.path();
        host = mailHost(mail);
        address = QUrl(QStringLiteral("mailto:") + mail, QUrl::StrictMode);
    } else {
        return {};
    }
    // One test for both kinds: an empty host also stands for an e-mail address that mailHost()
    // refused.
    if (host.isEmpty() || isReservedHost(host) || !address.isValid())
        return {};
    return address;
}

} // namespace InfoContent
