// SPDX-License-Identifier: GPL-3.0-or-later
#include "stages/ExchangeArt.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kOutline(0x2b, 0x2b, 0x2b);
const QColor kSheet(0xfb, 0xfa, 0xf3);
const QColor kFold(0xd8, 0xd4, 0xc4);
const QColor kLines(0x1d, 0x5c, 0x9e);
const QColor kArrow(0xe0, 0xb0, 0x3a);
const QColor kArrowEdge(0x6b, 0x4a, 0x10);

QPixmap blank()
{
    QPixmap picture(ExchangeArt::kSize, ExchangeArt::kSize);
    picture.fill(Qt::transparent);
    return picture;
}

void sheet(QPainter &p, qreal x)
{
    QPainterPath page;
    page.moveTo(x + 1.5, 1.5);
    page.lineTo(x + 11.5, 1.5);
    page.lineTo(x + 15.5, 5.5);
    page.lineTo(x + 15.5, 22.5);
    page.lineTo(x + 1.5, 22.5);
    page.closeSubpath();
    p.setPen(QPen(kOutline, 1));
    p.setBrush(kSheet);
    p.drawPath(page);
    QPainterPath fold;
    fold.moveTo(x + 11.5, 1.5);
    fold.lineTo(x + 11.5, 5.5);
    fold.lineTo(x + 15.5, 5.5);
    p.setBrush(kFold);
    p.drawPath(fold);
    p.setPen(QPen(kLines, 1));
    for (qreal y = 9.5; y <= 19.5; y += 3)
        p.drawLine(QPointF(x + 4, y), QPointF(x + 11, y));
}

// An arrow pointing right, its tip at tipX.
void arrow(QPainter &p, qreal tipX, qreal y)
{
    QPainterPath shape;
    shape.moveTo(tipX, y);
    shape.lineTo(tipX - 6, y - 6);
    shape.lineTo(tipX - 6, y - 2.5);
    shape.lineTo(tipX - 12, y - 2.5);
    shape.lineTo(tipX - 12, y + 2.5);
    shape.lineTo(tipX - 6, y + 2.5);
    shape.lineTo(tipX - 6, y + 6);
    shape.closeSubpath();
    p.setPen(QPen(kArrowEdge, 1));
    p.setBrush(kArrow);
    p.drawPath(shape);
}

} // namespace

QPixmap ExchangeArt::exportPicture()
{
    QPixmap picture = blank();
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    sheet(p, 0);
    arrow(p, 23, 14);
    return picture;
}

QPixmap ExchangeArt::importPicture()
{
    QPixmap picture = blank();
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    sheet(p, 7);
    arrow(p, 13, 14);
    return picture;
}

QPixmap ExchangeArt::printPicture()
{
    QPixmap picture = blank();
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The page going in at the top, the printer's body, the printed page coming out.
    p.setPen(QPen(kOutline, 1));
    p.setBrush(kSheet);
    p.drawRect(QRectF(6.5, 1.5, 11, 8));
    p.setBrush(QColor(0x9a, 0xa0, 0xa6));
    p.drawRoundedRect(QRectF(1.5, 8.5, 21, 9), 2, 2);
    p.setBrush(QColor(0x55, 0x5a, 0x60));
    p.drawRect(QRectF(4.5, 14.5, 15, 2));
    p.setBrush(kSheet);
    p.drawRect(QRectF(6.5, 15.5, 11, 7));
    p.setPen(QPen(kLines, 1));
    p.drawLine(QPointF(8.5, 18.5), QPointF(15.5, 18.5));
    p.drawLine(QPointF(8.5, 20.5), QPointF(13.5, 20.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4c, 0xc2, 0x5a));
    p.drawEllipse(QRectF(18, 10.5, 2.5, 2.5));
    return picture;
}
