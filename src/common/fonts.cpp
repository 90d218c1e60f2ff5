#include "fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

namespace Fonts {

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
    // Qt makes from the regular face looks as it should.
    const QString tahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (QFile::exists(tahoma))
        QFontDatabase::addApplicationFont(tahoma);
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
