#pragma once
// Pictures read from files or resources.
//
// Qt's usual reading asks every installed image plugin whether it reads a format before it falls
// back to its own PNG reader, which loads all of them; a PNG file here is read by that built-in
// reader directly. Any other file, and a PNG that cannot be read that way, is read the usual way.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace Pictures {

QImage readImage(const QString &path);
QPixmap read(const QString &path);
// An icon of the picture in `path`; an empty icon when it cannot be read.
QIcon icon(const QString &path);

} // namespace Pictures
