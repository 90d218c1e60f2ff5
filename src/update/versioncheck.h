#pragma once
// The version file and what the new-version window makes of it: no widgets here.
//
// The version file, kept briefly as "vers.txt" in the program's folder, holds one item a line:
// the published version (at most 5 characters), its release date, the download links up to a
// line that is exactly "*", then the news of the release.

#include "common/version.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace VersionCheck {

// The version built into this program; the published one is compared with it as text.
inline const QString BuiltInVersion = AppVersion::number();

// The local copy of the version file, in the program's folder.
inline const QString LocalFileName = QStringLiteral("vers.txt");

// The path of the version file on the update server.
inline const QString ServerPath = QStringLiteral("/wp-content/uploads/CEAP/version.txt");

// The version file's address on the update server `host` (a host name, optionally with ":port").
QUrl addressForHost(const QString &host);

// The version file's address on the update server this program was built for.
QUrl standardAddress();

// The new-version window's content, taken from the version file's lines.
struct Notice {
    QString versionLine; // "2.3 от 01.03.2027": version, " от ", date
    QStringList links;   // exactly as in the file, blanks included
    QStringList news;    // lines after the "*" line, empty ones included
};

// Reads the notice from the lines of a version file whose first line has been accepted.
// A file without a date line gives the version alone; one without a "*" line has links to its end.
Notice parse(const QStringList &lines);

struct Result {
    enum Outcome {
        NoFile,   // nothing was downloaded
        Rejected, // unreadable, empty, or a first line longer than 5 characters: the file stays
        Checked,  // a version was read and the file deleted
    };
    Outcome outcome = NoFile;
    bool differs = false; // the published version is not BuiltInVersion
    Notice notice;        // filled when Checked
};

// Checks "vers.txt" in `folder`: reads it, compares its version with BuiltInVersion and deletes it
// once its first line has been accepted.
Result checkLocalFile(const QString &folder);

// What the new-version window shows of a notice: as much as a person can read there. Version
// files are small; a big one (up to a mebibyte of news or tens of thousands of links) must not
// freeze the window, so each text is cut, with "…" where it is cut. The notice keeps everything.
inline constexpr qsizetype MaxShownLinks = 10; // ten leave the news box a line, more leave it none
inline constexpr qsizetype MaxShownLinkLength = 200;
inline constexpr qsizetype MaxShownVersionLength = 100;
inline constexpr qsizetype MaxShownNewsLines = 100;     // the news box shows about fifteen
inline constexpr qsizetype MaxShownNewsCharacters = 10000;

struct ShownNotice {
    QString versionLine;
    QStringList linkCaptions; // for the first links of the notice, in its order
    QString news;             // the news lines, one a line
};

// The part of `notice` the window shows: the version line, the first MaxShownLinks links and the
// news, each cut to its bound (the news to MaxShownNewsLines lines and MaxShownNewsCharacters
// characters in all, line breaks counted); what fits is shown exactly, blanks included.
ShownNotice shownPart(const Notice &notice);

// The caption of a link label, at most MaxShownLinkLength characters: the link exactly as the file
// gives it when it begins with the address's scheme and host and fits; else the host it opens,
// ": ", and the link, or as much of its end as fits after "…". So no caption shows one host and
// opens another ("https://maker.example@evil.example/" is shown as "evil.example: https://…").
// A text that opens nothing is shown as it is, cut at its end.
QString linkCaption(const QString &linkText);

// The address a link label opens, or an empty URL when the text is not an http or https address
// with a host: a downloaded file must not get a local program run or a local file opened.
QUrl openableAddress(const QString &linkText);

} // namespace VersionCheck
