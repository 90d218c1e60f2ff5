// Decodes the program's pictures at build time, so that the program does not decode them at start.
// Usage: ormeta-decode-pictures PICTURE DECODED
//
// The PNG file PICTURE is read as the program reads it and turned into the picture the screen draws
// from (as QPixmap::fromImage makes it: premultiplied with its transparency, plain without); its
// pixels are written to the file DECODED in the form Pictures::readImage takes from the program's
// resources without decoding or copying them (see common/pictures.h).
#include "common/pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // no screen needed, the raster pictures of any desktop
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURE DECODED\n", argv[0]);
        return 2;
    }
    const QString picture = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);
    const QByteArray bytes = Pictures::decodedForm(QPixmap::fromImage(Pictures::readImage(picture)).toImage());
    QFile file(target);
    if (bytes.isEmpty() || !QDir().mkpath(QFileInfo(target).path()) || !file.open(QIODevice::WriteOnly)
        || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "%s: cannot decode %s into %s\n", argv[0], argv[1], argv[2]);
        return 1;
    }
    return 0;
}
