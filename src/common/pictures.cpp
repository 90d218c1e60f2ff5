#include "pictures.h"

#include <QFile>
#include <QImageReader>
#include <QResource>

#include <cstring>

namespace Pictures {

namespace {

// The decoded form: this header, then the rows of pixels one after the other.
struct DecodedHeader {
    char magic[8];
    quint32 width;
    quint32 height;
    quint32 bytesPerLine;
    quint32 format; // a QImage::Format of 32 bits a pixel
    quint32 reserved[2];
};
static_assert(sizeof(DecodedHeader) == 32);
constexpr char kMagic[8] = {'O', 'R', 'M', 'P', 'I', 'C', '\1', '\0'};
constexpr quint32 kMaxSide = 16384;

bool is32Bit(quint32 format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
           || format == QImage::Format_ARGB32_Premultiplied;
}

// The picture a resource keeps in its decoded form, reading its pixels where they are; null when
// the resource holds anything else.
QImage decodedResource(const QString &path)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    const uchar *data = resource.data();
    const qint64 size = resource.size();
    DecodedHeader h;
    if (!data || size < qint64(sizeof h))
        return {};
    std::memcpy(&h, data, sizeof h);
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || !is32Bit(h.format) || h.width == 0 || h.height == 0
        || h.width > kMaxSide || h.height > kMaxSide || h.bytesPerLine != h.width * 4
        || size != qint64(sizeof h) + qint64(h.bytesPerLine) * h.height)
        return {};
    const uchar *pixels = data + sizeof h;
    const QImage inPlace(pixels, int(h.width), int(h.height), int(h.bytesPerLine), QImage::Format(h.format));
    // A picture is read in place where its rows start on a 32-bit boundary, as Qt needs them.
    return quintptr(pixels) % 4 == 0 ? inPlace : inPlace.copy();
}

} // namespace

QImage readImage(const QString &path)
{
    if (path.startsWith(QLatin1String(":/"))) {
        const QImage decoded = decodedResource(path);
        if (!decoded.isNull())
            return decoded;
    }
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

QByteArray decodedForm(const QImage &image)
{
    if (image.isNull() || !is32Bit(image.format()))
        return {};
    DecodedHeader h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.width = quint32(image.width());
    h.height = quint32(image.height());
    h.bytesPerLine = h.width * 4;
    h.format = quint32(image.format());
    QByteArray bytes(reinterpret_cast<const char *>(&h), sizeof h);
    bytes.reserve(qsizetype(sizeof h + h.bytesPerLine * h.height));
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(image.constScanLine(y)), qsizetype(h.bytesPerLine));
    return bytes;
}

} // namespace Pictures
