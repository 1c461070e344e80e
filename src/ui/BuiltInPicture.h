// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the pictures compiled into the program by the format their name gives. Left to find the
// format itself, Qt first asks every image plugin whether it reads that format, loading each
// of them and the libraries behind them, which costs more than the picture. A ".pixels" file
// (made by tools/rawpicture at build time) holds ready pixels and needs no decoding at all; it
// stands in for the picture of the same name, so "x.png" is read from "x.pixels" when that is
// compiled in too.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace BuiltInPicture {

// A null image when the picture is missing or not of the format its name says.
QImage image(const QString &path);
QPixmap pixmap(const QString &path);

// The picture held in ready pixels, copied out of them; null when they are not whole.
QImage fromPixels(QByteArrayView pixels);

} // namespace BuiltInPicture
