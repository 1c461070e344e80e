// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RegionFile.h"

#include "core/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRect>
#include <QtEndian>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

struct FileRect
{
    qint32 left;
    qint32 top;
    qint32 right;
    qint32 bottom;
};

void putU32(char *at, quint32 value)
{
    qToLittleEndian(value, at);
}

void putRect(char *at, const QRect &rect)
{
    // Exclusive right and bottom, as the file stores them.
    qToLittleEndian(qint32(rect.left()), at);
    qToLittleEndian(qint32(rect.top()), at + 4);
    qToLittleEndian(qint32(rect.left() + rect.width()), at + 8);
    qToLittleEndian(qint32(rect.top() + rect.height()), at + 12);
}

quint32 getU32(const char *at)
{
    return qFromLittleEndian<quint32>(at);
}

FileRect getRect(const char *at)
{
    return {qFromLittleEndian<qint32>(at), qFromLittleEndian<qint32>(at + 4),
            qFromLittleEndian<qint32>(at + 8), qFromLittleEndian<qint32>(at + 12)};
}

// QRegion::setRects trusts its input; only a list already in QRegion's own form may go there.
bool isCanonical(const QList<QRect> &rects)
{
    for (qsizetype i = 1; i < rects.size(); ++i) {
        const QRect &previous = rects[i - 1];
        const QRect &rect = rects[i];
        if (rect.top() == previous.top()) {
            if (rect.bottom() != previous.bottom() || rect.left() <= previous.right() + 1)
                return false;
        } else if (rect.top() <= previous.bottom()) {
            return false;
        }
    }
    return true;
}

// Any list of rectangles: unite them pairwise, so the work stays near N log N.
QRegion uniteAll(const QList<QRect> &rects)
{
    QList<QRegion> regions;
    regions.reserve(rects.size());
    for (const QRect &rect : rects)
        regions.append(QRegion(rect));
    while (regions.size() > 1) {
        QList<QRegion> merged;
        merged.reserve(regions.size() / 2 + 1);
        for (qsizetype i = 0; i + 1 < regions.size(); i += 2)
            merged.append(regions[i].united(regions[i + 1]));
        if (regions.size() % 2)
            merged.append(regions.last());
        regions.swap(merged);
    }
    return regions.isEmpty() ? QRegion() : regions.first();
}

} // namespace

QByteArray RegionFile::encode(const QRegion &region)
{
    const qsizetype count = region.rectCount();
    QByteArray data(qsizetype(HeaderSize) + count * RectangleSize, '\0');
    char *at = data.data();
    putU32(at, HeaderSize);
    putU32(at + 4, RectangleType);
    putU32(at + 8, quint32(count));
    putU32(at + 12, quint32(count * RectangleSize));
    if (count > 0)
        putRect(at + 16, region.boundingRect());
    at += HeaderSize;
    for (const QRect &rect : region) {
        putRect(at, rect);
        at += RectangleSize;
    }
    return data;
}

qint64 RegionFile::maximumSize(QSize area)
{
    const qint64 pixels = qint64(std::max(area.width(), 0)) * std::max(area.height(), 0);
    return HeaderSize + pixels * RectangleSize;
}

Result<QRegion> RegionFile::decode(QByteArrayView data, QSize area)
{
    using R = Result<QRegion>;
    if (area.width() <= 0 || area.height() <= 0)
        return R::failure(QStringLiteral("the window has no area to shape"));
    if (data.isEmpty())
        return R::failure(QStringLiteral("the region file is empty"));
    if (data.size() < qsizetype(HeaderSize))
        return R::failure(QStringLiteral("the region file is shorter than its header"));

    const char *at = data.data();
    if (getU32(at) != HeaderSize || getU32(at + 4) != RectangleType)
        return R::failure(QStringLiteral("the region file does not start with a region header"));
    const quint32 count = getU32(at + 8);
    const quint32 rectangleBytes = getU32(at + 12);
    if (qint64(data.size()) != qint64(HeaderSize) + qint64(count) * RectangleSize)
        return R::failure(QStringLiteral("the region file's rectangle count (%1) does not match "
                                         "its size (%2 bytes)")
                              .arg(count)
                              .arg(data.size()));
    if (rectangleBytes != 0 && qint64(rectangleBytes) != qint64(count) * RectangleSize)
        return R::failure(QStringLiteral("the region file's rectangle byte count is wrong"));
    if (count == 0)
        return R::failure(QStringLiteral("the region file holds no rectangles"));
    if (qint64(count) > qint64(area.width()) * area.height())
        return R::failure(QStringLiteral("the region file holds more rectangles than the window "
                                         "has pixels"));

    // A shared outline may come from a window a little larger or smaller; one window's size
    // beyond each edge is already far more than that.
    const qint64 minX = -qint64(area.width()), maxX = 2 * qint64(area.width());
    const qint64 minY = -qint64(area.height()), maxY = 2 * qint64(area.height());
    const auto absurd = [&](const FileRect &r) {
        return r.left > r.right || r.top > r.bottom || r.left < minX || r.right > maxX ||
               r.top < minY || r.bottom > maxY;
    };

    if (absurd(getRect(at + 16)))
        return R::failure(QStringLiteral("the region file's bounding rectangle is not sensible"));

    QList<QRect> rects;
    rects.reserve(count);
    at += HeaderSize;
    for (quint32 i = 0; i < count; ++i, at += RectangleSize) {
        const FileRect r = getRect(at);
        if (absurd(r))
            return R::failure(QStringLiteral("rectangle %1 of the region file is not sensible "
                                             "(%2, %3, %4, %5)")
                                  .arg(i + 1)
                                  .arg(r.left)
                                  .arg(r.top)
                                  .arg(r.right)
                                  .arg(r.bottom));
        if (r.left == r.right || r.top == r.bottom)
            continue; // an empty rectangle adds nothing
        rects.append(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
    }

    QRegion region;
    if (isCanonical(rects)) {
        if (!rects.isEmpty())
            region.setRects(rects.constData(), int(rects.size()));
    } else {
        region = uniteAll(rects);
    }
    if (!region.intersects(QRect(QPoint(0, 0), area)))
        return R::failure(QStringLiteral("the region file's outline leaves nothing of the window"));
    return R::success(region);
}

Result<QRegion> RegionFile::load(const QString &path, QSize area)
{
    using R = Result<QRegion>;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return R::failure(QStringLiteral("%1: %2").arg(path, file.errorString()));
    const qint64 size = file.size();
    if (size > maximumSize(area))
        return R::failure(QStringLiteral("%1: the region file is too large for the window (%2 "
                                         "bytes)")
                              .arg(path)
                              .arg(size));
    const QByteArray data = file.read(size);
    if (data.size() != size)
        return R::failure(QStringLiteral("%1: %2").arg(path, file.errorString()));
    Result<QRegion> region = decode(data, area);
    if (!region)
        return R::failure(QStringLiteral("%1: %2").arg(path, region.error()));
    return region;
}

Status RegionFile::save(const QString &path, const QRegion &region)
{
    // The per-user folder is made on the first write; a read-only home says so.
    std::error_code made;
    std::filesystem::create_directories(
        QFile::encodeName(QFileInfo(path).absolutePath()).toStdString(), made);
    if (made) {
        return Status::failure(QStringLiteral("%1: cannot make its folder: %2")
                                   .arg(path, QString::fromStdString(made.message())));
    }
    const Status written = AtomicFile::write(path, encode(region));
    if (!written)
        return Status::failure(QStringLiteral("%1: %2").arg(path, written.error()));
    return Status::success();
}
