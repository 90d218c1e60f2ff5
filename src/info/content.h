#pragma once
// The information windows' content: the partners, the banner blocks of the main window and the
// about window's texts. It lives in one data file compiled into the program (content.json beside
// the pictures), so that a distributor can replace it without touching the code.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

namespace InfoContent {

// The number of partners the partners window and the partner strip have places for.
inline constexpr int PartnerCount = 11;
inline constexpr int BannerCount = 2;
inline constexpr int CardCount = 3;
inline constexpr int AcknowledgementCount = 2;

struct Partner {
    QString picture; // file name of the logo, beside the data file
    QString address; // web address opened by a click on the logo
    QString description;
};

struct Banner {
    QString picture;
    QString address;
    QString text;
};

struct Card {
    QString photo;
    QString title;
    QString description;
    QString part;
    QString address; // the contact: a web or e-mail address of the program's own; may be empty
};

struct Acknowledgement {
    QString title;
    QString description;
};

struct Content {
    QList<Partner> partners;                 // always PartnerCount entries
    QList<Banner> banners;                   // always BannerCount entries
    QString terms;                           // terms of use and distribution
    QList<Card> cards;                       // always CardCount entries
    QList<Acknowledgement> acknowledgements; // always AcknowledgementCount entries
};

// Reads a content document. Missing or damaged parts give empty texts, never fewer entries than
// the windows have places for; entries beyond those places are ignored.
Content parse(const QByteArray &json);

// The content compiled into the program, read once.
const Content &builtIn();

// The file of a picture named in the content; empty for a name that is not a plain file name.
QString picturePath(const QString &name);

// The e-mail address for the users' wishes, set when the program is built; empty or a placeholder
// (see contactAddress()) when the build has none.
QString feedbackAddress();

// What a contact of the content opens: a web address (http or https) as it is, an e-mail address
// ("name@host" or "mailto:name@host") as a "mailto:" address. Empty when there is no contact to
// open: an empty text, something else, or a placeholder under a name reserved for examples and
// for what does not exist (".invalid", ".example", ".test", ".localhost", "example.com",
// "example.net", "example.org"), which would open nothing.
QUrl contactAddress(const QString &contact);

} // namespace InfoContent
