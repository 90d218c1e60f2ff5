#pragma once
// Pictures read from files or resources.
//
// Qt's usual reading asks every installed image plugin whether it reads a format before it falls
// back to its own PNG reader, which loads all of them; a PNG file here is read by that built-in
// reader directly. Any other file, and a PNG that cannot be read that way, is read the usual way.
//
// The pictures compiled into the program are not decoded at all where the build could decode them
// (tools/decodepictures): each is kept, uncompressed, in its decoded form, the pixels as the screen
// draws them after a small header, and read in place, without a copy. A build for another system
// keeps the PNG files, which are decoded as any other.

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace Pictures {

QImage readImage(const QString &path);
QPixmap read(const QString &path);
// An icon of the picture in `path`; an empty icon when it cannot be read.
QIcon icon(const QString &path);

// The decoded form of `image`, which readImage() reads from a resource: empty for a null image or
// one of a format other than 32 bits a pixel.
QByteArray decodedForm(const QImage &image);

} // namespace Pictures
