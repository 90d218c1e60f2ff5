// Decodes the program's pictures at build time, so that the program does not decode them at start.
// Usage: ormeta-decode-pictures [--straight] PICTURE DECODED
//
// The PNG file PICTURE is read as the program reads it and turned into the picture the screen draws
// from (as QPixmap::fromImage makes it: premultiplied with its transparency, plain without), or
// with --straight into 32-bit pixels with straight transparency (what X11 takes a window icon in);
// its pixels are written to the file DECODED in the form Pictures::readImage takes from the
// program's resources without decoding or copying them (see common/pictures.h).
#include "common/pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // no screen needed, the raster pictures of any desktop
    QGuiApplication app(argc, argv);
    const bool straight = argc == 4 && qstrcmp(argv[1], "--straight") == 0;
    if (argc != 3 && !straight) {
        std::fprintf(stderr, "usage: %s [--straight] PICTURE DECODED\n", argv[0]);
        return 2;
    }
    const QString picture = QString::fromLocal8Bit(argv[argc - 2]);
    const QString target = QString::fromLocal8Bit(argv[argc - 1]);
    const QImage image = Pictures::readImage(picture);
    const QByteArray bytes = Pictures::decodedForm(straight ? image.convertToFormat(QImage::Format_ARGB32)
                                                            : QPixmap::fromImage(image).toImage());
    QFile file(target);
    if (bytes.isEmpty() || !QDir().mkpath(QFileInfo(target).path()) || !file.open(QIODevice::WriteOnly)
        || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "%s: cannot decode %s into %s\n", argv[0], argv[argc - 2], argv[argc - 1]);
        return 1;
    }
    return 0;
}
