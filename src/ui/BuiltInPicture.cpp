// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BuiltInPicture.h"

#include <QImageReader>
#include <QResource>
#include <QtEndian>

#include <cstring>

static void initPixelResources()
{
#ifdef CALVENTO_HAVE_READY_PIXELS
    Q_INIT_RESOURCE(calvento_pixels);
#endif
}

namespace {

constexpr char kPixelsMagic[] = "CVPIXEL1";
constexpr qsizetype kPixelsHeader = 8 + 4 * 4;

quint32 field(const char *header, int index)
{
    return qFromLittleEndian<quint32>(header + 8 + 4 * index);
}

// Ready pixels as tools/rawpicture writes them: a magic, width, height, QImage format and line
// length, then the lines. With lasting set, the image may point into the data instead of
// copying it.
QImage decodePixels(QByteArrayView pixels, bool lasting)
{
    const char *data = pixels.data();
    const qsizetype size = pixels.size();
    if (!data || size < kPixelsHeader || std::memcmp(data, kPixelsMagic, 8) != 0)
        return {};
    const quint32 width = field(data, 0);
    const quint32 height = field(data, 1);
    const auto format = QImage::Format(field(data, 2));
    const quint32 lineBytes = field(data, 3);
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32)
        return {};
    if (width == 0 || height == 0 || width > 8192 || height > 8192 || lineBytes != width * 4 ||
        qint64(size) != kPixelsHeader + qint64(lineBytes) * height)
        return {};
    const auto *lines = reinterpret_cast<const uchar *>(data + kPixelsHeader);
    const QImage lying(lines, int(width), int(height), qsizetype(lineBytes), format);
    // A 32-bit pixel must start where a line does.
    if (lasting && quintptr(lines) % alignof(quint32) == 0)
        return lying;
    return lying.copy();
}

// Left uncompressed in the program, the pixels are used where they lie.
QImage readPixels(const QString &path)
{
    static const bool registered = (initPixelResources(), true);
    Q_UNUSED(registered);
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return decodePixels(resource.uncompressedData(), false);
    return decodePixels(
        QByteArrayView(reinterpret_cast<const char *>(resource.data()), resource.size()), true);
}

} // namespace

namespace BuiltInPicture {

QImage image(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0)
        return {};
    const QString suffix = path.mid(dot + 1).toLower();
    if (suffix == QLatin1String("pixels"))
        return readPixels(path);
    // A picture made into ready pixels at build time is taken in that form.
    if (const QImage pixels = readPixels(path.left(dot) + QStringLiteral(".pixels"));
        !pixels.isNull())
        return pixels;
    QImageReader reader(path, suffix.toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap pixmap(const QString &path)
{
    return QPixmap::fromImage(image(path));
}

QImage fromPixels(QByteArrayView pixels)
{
    return decodePixels(pixels, false);
}

} // namespace BuiltInPicture
