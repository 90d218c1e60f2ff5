#include "pictures.h"

#include <QFile>
#include <QImageReader>

namespace Pictures {

QImage readImage(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        QImageReader reader(&file, QByteArrayLiteral("png"));
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            return image;
    }
    file.close();
    QImageReader reader(path);
    return reader.read();
}

QPixmap read(const QString &path)
{
    return QPixmap::fromImage(readImage(path));
}

QIcon icon(const QString &path)
{
    const QPixmap pm = read(path);
    return pm.isNull() ? QIcon() : QIcon(pm);
}

} // namespace Pictures
