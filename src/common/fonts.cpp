#include "fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRawFont>

namespace Fonts {

namespace {

// The fields of a TrueType font's OS/2 table that the program reads: fsSelection (whose bit 7 is
// USE_TYPO_METRICS), usWinAscent and usWinDescent, each a big-endian 16-bit word at its offset.
constexpr qsizetype Os2FsSelection = 62;
constexpr qsizetype Os2WinAscent = 74;
constexpr qsizetype Os2WinDescent = 76;

int u16(const QByteArray &bytes, qsizetype at)
{
    return (uchar(bytes.at(at)) << 8) | uchar(bytes.at(at + 1));
}

quint32 u32(const QByteArray &bytes, qsizetype at)
{
    return (quint32(u16(bytes, at)) << 16) | quint32(u16(bytes, at + 2));
}

} // namespace

QByteArray withWindowsLineSpacing(QByteArray font)
{
    // The table directory: the number of tables at byte 4, then 16 bytes a table from byte 12
    // (tag, checksum, offset, length).
    if (font.size() < 12)
        return font;
    const int tables = u16(font, 4);
    for (int i = 0; i < tables && 12 + 16 * (i + 1) <= font.size(); ++i) {
        const qsizetype record = 12 + 16 * i;
        const QByteArray tag = font.mid(record, 4);
        if (tag == "EBLC" || tag == "EBDT" || tag == "EBSC") {
            // A tag no reader knows hides the table; the outlines draw every size.
            for (qsizetype k = record; k < record + 4; ++k)
                font[k] = char(font.at(k) | 0x20); // "eblc", "ebdt", "ebsc"
        } else if (tag == "OS/2") {
            const qsizetype fsSelection = qsizetype(u32(font, record + 8)) + Os2FsSelection;
            if (u32(font, record + 12) >= Os2FsSelection + 2 && fsSelection + 2 <= font.size())
                font[fsSelection + 1] = char(uchar(font.at(fsSelection + 1)) & ~0x80);
        }
    }
    return font;
}

void registerDesignFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
#ifdef Q_OS_WIN
    // Lines laid out by the fonts' own widths, as on Linux, where every text was checked to fit its
    // box: Windows' full hinting widens a line of Tahoma by about a pixel in a hundred. Qt then
    // draws through DirectWrite.
    QFont font = QGuiApplication::font();
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QGuiApplication::setFont(font);
#else // Windows has its own Tahoma
    // Only the regular face: Wine's bold Tahoma draws regular-weight glyphs, while the bold that
    // Qt makes from the regular face looks as it should. Its lines are spaced as Windows spaces
    // Tahoma's, about 1.2 em apart, as the program's windows are designed (withWindowsLineSpacing).
    QFile tahoma(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
    if (tahoma.open(QIODevice::ReadOnly))
        QFontDatabase::addApplicationFontFromData(withWindowsLineSpacing(tahoma.readAll()));
#endif
    // Used only where a family is missing: never for Windows' own Tahoma and Times New Roman.
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Book Antiqua"),
                               {QStringLiteral("Palatino Linotype"), QStringLiteral("Liberation Serif"),
                                QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

LineMetrics windowsLineMetrics(const QFont &font)
{
    const QFontMetrics fm(font);
    LineMetrics m{fm.ascent(), fm.descent()};
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    if (os2.size() >= Os2WinDescent + 2 && raw.unitsPerEm() > 0) {
        const qreal px = QFontInfo(font).pixelSize();
        m.ascent = qRound(u16(os2, Os2WinAscent) * px / raw.unitsPerEm());
        m.descent = qRound(u16(os2, Os2WinDescent) * px / raw.unitsPerEm());
    }
    return m;
}

QFont pixelFont(const QString &family, int px, bool bold, bool italic)
{
    QFont f(family);
    f.setPixelSize(px);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont tahoma(int px, bool bold)
{
    return pixelFont(QStringLiteral("Tahoma"), px, bold);
}

QFont tahomaPt(int pt, bool bold)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(pt);
    f.setBold(bold);
    return f;
}

} // namespace Fonts
