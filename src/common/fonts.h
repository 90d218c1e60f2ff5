#pragma once
// The design's typefaces: Tahoma, Times New Roman and Book Antiqua.

#include <QFont>

namespace Fonts {

// Registers the Tahoma shipped with Wine (not on fontconfig's path; Windows has its own) and maps
// the design's family names onto metric-compatible fonts for systems that lack them. Call once
// after the application exists.
void registerDesignFonts();

// A font of the design family `family`, `px` pixels high.
QFont pixelFont(const QString &family, int px, bool bold = false, bool italic = false);
QFont tahoma(int px, bool bold = false);
// A Tahoma given in points (the templates panel's grid paints in points).
QFont tahomaPt(int pt, bool bold = false);

} // namespace Fonts
