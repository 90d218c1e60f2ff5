/*
 * Turns a downloaded version file into what the new-version window can show. checkLocalFile()
 * reads and judges the local copy, deletes it once its first line is accepted and passes the lines
 * to parse(), whose Notice keeps the texts uncut. shownPart() later takes the bounded texts from
 * such a Notice. linkCaption() names hosts as openableAddress() reads them, so caption and address
 * agree. No function here keeps state between calls.
 */
#include "versioncheck.h"

#include "common/textfile.h"
#include "common/texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace VersionCheck {

namespace {
constexpr qsizetype kMaxVersionLength = 5;
const QString kLinksEnd = QStringLiteral("*");
} // namespace

QUrl addressForHost(const QString &host)
{
    return QUrl(QStringLiteral("https://") + host + ServerPath, QUrl::StrictMode);
}

QUrl standardAddress()
{
    return addressForHost(QStringLiteral(ORMETA_UPDATE_HOST));
}

Notice parse(const QStringList &lines)
{
    Notice notice;
    if (lines.isEmpty())
        return notice;
    notice.versionLine = lines.at(0);
    if (lines.size() > 1)
        notice.versionLine += QStringLiteral(" от ") + lines.at(1);
    qsizetype i = 2;
    for (; i < lines.size() && lines.at(i) != kLinksEnd; ++i)
        notice.links.append(lines.at(i));
    // The first ++i steps over the "*" line; without one, i is already at or past the end and the
    // news stays empty.
    for (++i; i < lines.size(); ++i)
        notice.news.append(lines.at(i));
    return notice;
}

Result checkLocalFile(const QString &folder)
{
    Result result;
    const QString path = QDir(folder).filePath(LocalFileName);
    if (!QFileInfo::exists(path))
        return result;

    // Set before reading, so both early returns below report a file that exists but cannot be
    // used.
    result.outcome = Result::Rejected;
    QStringList lines;
    if (!TextFile::readLines(path, lines))
        return result;
    if (lines.isEmpty() || lines.first().size() > kMaxVersionLength)
        return result; // an error page or a damaged download: the next run's download replaces it

    result.outcome = Result::Checked;
    result.differs = lines.first() != BuiltInVersion;
    QFile::remove(path);
    result.notice = parse(lines);
    return result;
}

QString linkCaption(const QString &linkText)
{
    const QUrl url = openableAddress(linkText);
    if (url.isEmpty())
        return Texts::cutToLength(linkText, MaxShownLinkLength);
    QString host = url.host();
    const QString trimmed = linkText.trimmed();
    const QString start = url.scheme() + QStringLiteral("://") + host;
    const bool hostShown = trimmed.startsWith(start, Qt::CaseInsensitive)
                           && (trimmed.size() == start.size() || QStringLiteral("/:?#").contains(trimmed.at(start.size())));
    if (hostShown && linkText.size() <= MaxShownLinkLength)
        return linkText;
    // A host too long for half the caption keeps its end, where the domain's owner is named.
    constexpr qsizetype kHostRoom = MaxShownLinkLength / 2;
    if (host.size() > kHostRoom)
        host = Texts::Ellipsis + Texts::rightWhole(host, kHostRoom - 1);
    const QString prefix = host + QStringLiteral(": ");
    // A shortened host and ": " take at most 102 characters, which leaves the link 98 or more.
    const qsizetype room = MaxShownLinkLength - prefix.size();
    if (linkText.size() <= room)
        return prefix + linkText;
    return prefix + Texts::Ellipsis + Texts::rightWhole(linkText, room - 1);
}

namespace {

// The news lines joined into one text when they fit the window's bounds, else the start of that
// text with "…" where it is cut.
QString shownNews(const QStringList &news)
{
    qsizetype total = 0;
    bool fits = news.size() <= MaxShownNewsLines;
    for (qsizetype i = 0; fits && i < news.size(); ++i) {
        total += news.at(i).size() + (i > 0 ? 1 : 0);
        fits = total <= MaxShownNewsCharacters;
    }
    if (fits)
        return news.join(u'\n');

    const qsizetype room = MaxShownNewsCharacters - 1; // the last one for the ellipsis
    QString text;
    text.reserve(MaxShownNewsCharacters);
    for (qsizetype i = 0; i < news.size(); ++i) {
        if (i > 0) {
            // Stops before the line break, so the ellipsis follows the last shown line directly
            // and the text never outgrows its room.
            if (i == MaxShownNewsLines || text.size() == room)
                break;
            text += u'\n';
        }
        const QString &line = news.at(i);
        if (line.size() > room - text.size()) {
            text += Texts::leftWhole(line, room - text.size());
            break;
        }
        text += line;
    }
    return text + Texts::Ellipsis;
}

} // namespace

ShownNotice shownPart(const Notice &notice)
{
    ShownNotice shown;
    shown.versionLine = Texts::cutToLength(notice.versionLine, MaxShownVersionLength);
    const qsizetype links = std::min(notice.links.size(), MaxShownLinks);
    for (qsizetype k = 0; k < links; ++k)
        shown.linkCaptions.append(linkCaption(notice.links.at(k)));
    shown.news = shownNews(notice.news);
    return shown;
}

QUrl openableAddress(const QString &linkText)
{
    const QUrl url(linkText.trimmed());
    if (!url.isValid() || url.host().isEmpty())
        return {};
    const QString scheme = url.scheme(); // QUrl keeps schemes in lower case
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return {};
    return url;
}

} // namespace VersionCheck
