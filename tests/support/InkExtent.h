// SPDX-License-Identifier: GPL-3.0-or-later
// How many pixel rows a drawn text covers, to tell a text drawn whole from one whose accents a
// too-low row cuts off: "Š" drawn in a list row against the same text drawn with room to spare.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

namespace InkExtent {

// The rows of area holding a pixel that differs clearly from the background colour.
inline int rowsCovered(const QImage &image, const QRect &area, QRgb background)
{
    const auto differs = [background](QRgb pixel) {
        return qAbs(qRed(pixel) - qRed(background)) + qAbs(qGreen(pixel) - qGreen(background)) +
                   qAbs(qBlue(pixel) - qBlue(background)) >
               96;
    };
    int top = -1;
    int bottom = -1;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (differs(image.pixel(x, y))) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

// The rows the text covers when nothing cuts it.
inline int rowsOf(const QString &text, const QFont &font)
{
    QImage image(600, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(10, 60), text);
    }
    return rowsCovered(image, image.rect(), qRgb(255, 255, 255));
}

} // namespace InkExtent
