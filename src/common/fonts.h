#pragma once
// The design's typefaces: Tahoma, Times New Roman and Book Antiqua.

#include <QByteArray>
#include <QFont>

namespace Fonts {

// Registers the Tahoma shipped with Wine (not on fontconfig's path; Windows has its own), with the
// line spacing Windows gives it, and maps the design's family names onto the metric-compatible
// fonts of systems that lack them. Call once after the application exists.
void registerDesignFonts();

// The TrueType font `font` with its lines spaced as Windows spaces them, by the font's Windows
// ascent and descent (OS/2 usWinAscent and usWinDescent, 1.2 em for Tahoma). Wine's Tahoma carries
// bitmap strikes for 8 to 16 pixels, whose own line metrics (9 + 2 pixels at 11) Qt takes for the
// whole font: they are hidden, and the outlines draw those sizes too. It also asks for its
// typographic line metrics (USE_TYPO_METRICS, 1.0 em): that request is dropped. A font without
// either, or one that cannot be read, comes back unchanged.
QByteArray withWindowsLineSpacing(QByteArray font);

// The ascent and descent Windows gives `font` at its pixel size, whole pixels: by the OS/2 table's
// usWinAscent and usWinDescent, as Windows spaces its lines; the font's own where it has no such
// table.
struct LineMetrics {
    int ascent;
    int descent;
};
LineMetrics windowsLineMetrics(const QFont &font);

// A font of the design family `family`, `px` pixels high.
QFont pixelFont(const QString &family, int px, bool bold = false, bool italic = false);
QFont tahoma(int px, bool bold = false);
// A Tahoma given in points (the templates panel's grid paints in points).
QFont tahomaPt(int pt, bool bold = false);

} // namespace Fonts
