/*
 * Hands the address to the desktop's URL handler, ignoring its result.
 */
#include "links.h"

#include <QDesktopServices>
#include <QUrl>

namespace Links {
void openAddress(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address));
}
} // namespace Links
