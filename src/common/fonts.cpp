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

int u16(const uchar *bytes, qsizetype at)
{
    return (bytes[at] << 8) | bytes[at + 1];
}

quint32 u32(const uchar *bytes, qsizetype at)
{
    return (quint32(u16(bytes, at)) << 16) | quint32(u16(bytes, at + 2));
}

// withWindowsLineSpacing() on the `size` bytes at `font`, in place; only the bytes it changes are
// written.
void setWindowsLineSpacing(uchar *font, qsizetype size)
{
    // The table directory: the number of tables at byte 4, then 16 bytes a table from byte 12
    // (tag, checksum, offset, length).
    if (size < 12)
        return;
    const int tables = u16(font, 4);
    for (int i = 0; i < tables && 12 + 16 * (i + 1) <= size; ++i) {
        const qsizetype record = 12 + 16 * i;
        const QByteArrayView tag(font + record, 4);
        if (tag == "EBLC" || tag == "EBDT" || tag == "EBSC") {
            // A tag no reader knows hides the table; the outlines draw every size.
            for (qsizetype k = record; k < record + 4; ++k)
                font[k] |= 0x20; // "eblc", "ebdt", "ebsc"
        } else if (tag == "OS/2") {
            const qsizetype fsSelection = qsizetype(u32(font, record + 8)) + Os2FsSelection;
            if (u32(font, record + 12) >= Os2FsSelection + 2 && fsSelection + 2 <= size && (font[fsSelection + 1] & 0x80))
                font[fsSelection + 1] &= ~0x80;
        }
    }
}

} // namespace

QByteArray withWindowsLineSpacing(QByteArray font)
{
    setWindowsLineSpacing(reinterpret_cast<uchar *>(font.data()), font.size());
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
    // The file is read where it lies, mapped for the rest of the program: only the pages the
    // change touches become the program's own copy, and those the fonts' engines read are shared
    // with every other program that reads the file.
    auto *tahoma = new QFile(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"), QCoreApplication::instance());
    uchar *font = tahoma->open(QIODevice::ReadOnly) && tahoma->size() > 0
                      ? tahoma->map(0, tahoma->size(), QFileDevice::MapPrivateOption)
                      : nullptr;
    if (font) {
        setWindowsLineSpacing(font, tahoma->size());
        QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char *>(font), qsizetype(tahoma->size())));
    } else {
        delete tahoma;
    }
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
        m.ascent = qRound(u16(reinterpret_cast<const uchar *>(os2.constData()), Os2WinAscent) * px / raw.unitsPerEm());
        m.descent = qRound(u16(reinterpret_cast<const uchar *>(os2.constData()), Os2WinDescent) * px / raw.unitsPerEm());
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
