#include "fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

namespace Fonts {

QByteArray withWindowsLineSpacing(QByteArray font)
{
    // The table directory: the number of tables at byte 4, then 16 bytes a table from byte 12
    // (tag, checksum, offset, length); fsSelection is the 16-bit word at byte 62 of "OS/2", and
    // USE_TYPO_METRICS its bit 7.
    const auto u16 = [&font](qsizetype at) { return (uchar(font.at(at)) << 8) | uchar(font.at(at + 1)); };
    const auto u32 = [&](qsizetype at) { return (quint32(u16(at)) << 16) | quint32(u16(at + 2)); };
    if (font.size() < 12)
        return font;
    const int tables = u16(4);
    for (int i = 0; i < tables && 12 + 16 * (i + 1) <= font.size(); ++i) {
        const qsizetype record = 12 + 16 * i;
        const QByteArray tag = font.mid(record, 4);
        if (tag == "EBLC" || tag == "EBDT" || tag == "EBSC") {
            // A tag no reader knows hides the table; the outlines draw every size.
            for (qsizetype k = record; k < record + 4; ++k)
                font[k] = char(font.at(k) | 0x20); // "eblc", "ebdt", "ebsc"
        } else if (tag == "OS/2") {
            const qsizetype fsSelection = qsizetype(u32(record + 8)) + 62;
            if (u32(record + 12) >= 64 && fsSelection + 2 <= font.size())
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
