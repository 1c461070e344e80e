// SPDX-License-Identifier: GPL-3.0-or-later
// The decorative pictures of the local-time, today's-matches and game-options windows.
#include "Art.h"
#include "Draw.h"

#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

namespace art {
namespace {

// Transparent, at the screen's 96 dots per inch, so a point size draws as it does in a window.
QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

QImage timeZonePicture()
{
    constexpr int kWidth = 132;
    constexpr int kHeight = 129;
    QImage pixmap = canvas(kWidth, kHeight);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    // Night sky fading to the tournament's green at the foot.
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0.0, QColor(0x0b, 0x1e, 0x45));
    sky.setColorAt(0.7, QColor(0x14, 0x3a, 0x6e));
    sky.setColorAt(1.0, QColor(0x0f, 0x5c, 0x2e));
    p.fillRect(QRect(0, 0, kWidth, kHeight), sky);

    // A few stars, placed by a fixed rule so the picture never changes.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 18; ++i) {
        const int x = (i * 53 + 11) % kWidth;
        const int y = (i * 29 + 7) % 40;
        p.setBrush(QColor(255, 255, 255, 90 + (i * 37) % 140));
        p.drawEllipse(QPointF(x, y), 0.8, 0.8);
    }

    // The globe.
    const QPointF centre(66, 62);
    const qreal radius = 46;
    QRadialGradient sea(centre - QPointF(16, 18), radius * 1.5);
    sea.setColorAt(0.0, QColor(0x5e, 0xb8, 0xf0));
    sea.setColorAt(0.6, QColor(0x1f, 0x6f, 0xc0));
    sea.setColorAt(1.0, QColor(0x0c, 0x2f, 0x6a));
    p.setBrush(sea);
    p.setPen(QPen(QColor(0xf2, 0xc2, 0x2e), 2.5));
    p.drawEllipse(centre, radius, radius);

    // Meridians and parallels: the lines the zones are cut along.
    QPainterPath globe;
    globe.addEllipse(centre, radius - 1.5, radius - 1.5);
    p.save();
    p.setClipPath(globe);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    for (int m = 1; m <= 3; ++m) {
        const qreal rx = radius * m / 4.0;
        p.drawEllipse(centre, rx, radius);
    }
    p.drawLine(QPointF(centre.x(), centre.y() - radius), QPointF(centre.x(), centre.y() + radius));
    for (int k = -2; k <= 2; ++k) {
        const qreal y = centre.y() + k * radius / 3.0;
        p.drawLine(QPointF(centre.x() - radius, y), QPointF(centre.x() + radius, y));
    }
    // Land masses in green, with Iberia picked out in red.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2f, 0x9e, 0x4f));
    QPainterPath land;
    land.moveTo(centre + QPointF(-30, -30));
    land.cubicTo(centre + QPointF(-8, -44), centre + QPointF(10, -30), centre + QPointF(4, -16));
    land.cubicTo(centre + QPointF(-2, -4), centre + QPointF(-20, -8), centre + QPointF(-26, 6));
    land.cubicTo(centre + QPointF(-34, 0), centre + QPointF(-40, -16), centre + QPointF(-30, -30));
    p.drawPath(land);
    QPainterPath africa;
    africa.moveTo(centre + QPointF(2, 2));
    africa.cubicTo(centre + QPointF(24, -2), centre + QPointF(34, 14), centre + QPointF(22, 30));
    africa.cubicTo(centre + QPointF(14, 42), centre + QPointF(4, 34), centre + QPointF(6, 22));
    africa.cubicTo(centre + QPointF(0, 14), centre + QPointF(-6, 8), centre + QPointF(2, 2));
    p.drawPath(africa);
    p.setBrush(QColor(0xd6, 0x1f, 0x26));
    p.drawEllipse(centre + QPointF(-9, -12), 5, 4);
    p.restore();

    // A clock face over the globe, its hands at a quarter to nine, an evening kick-off.
    const QPointF clock = centre + QPointF(26, 30);
    const qreal face = 22;
    p.setPen(QPen(QColor(0xf2, 0xc2, 0x2e), 2));
    p.setBrush(QColor(0xfb, 0xf6, 0xe8));
    p.drawEllipse(clock, face, face);
    p.setPen(QPen(QColor(0x1d, 0x3f, 0x73), 1.4));
    for (int h = 0; h < 12; ++h) {
        const qreal a = qDegreesToRadians(h * 30.0);
        const qreal inner = h % 3 == 0 ? face - 7 : face - 4.5;
        p.drawLine(clock + QPointF(std::sin(a) * inner, -std::cos(a) * inner),
                   clock + QPointF(std::sin(a) * (face - 2), -std::cos(a) * (face - 2)));
    }
    const auto hand = [&](qreal degrees, qreal length, qreal width, const QColor &colour) {
        const qreal a = qDegreesToRadians(degrees);
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(clock, clock + QPointF(std::sin(a) * length, -std::cos(a) * length));
    };
    hand((8 + 45 / 60.0) * 30, face - 10, 2.6, QColor(0x1d, 0x3f, 0x73));
    hand(45 * 6, face - 5, 1.8, QColor(0xd6, 0x1f, 0x26));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd6, 0x1f, 0x26));
    p.drawEllipse(clock, 2, 2);

    // The year in the tournament's gold at the top left.
    p.setPen(QColor(0xf2, 0xc2, 0x2e));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(12);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(6, 2, 70, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("2004"));
    return pixmap;
}

QImage todayPicture()
{
    // Drawn low and to the right: the main picture's round emblem sits over the top left, its
    // outline cuts the left edge below it, and the frame lies over the right.
    constexpr int kWidth = 136;
    constexpr int kHeight = 171;
    QImage pixmap = canvas(kWidth, kHeight);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    // A calendar leaf with rings at the top, a ball over its lower corner.
    const QRectF leaf(40, 96, 68, 58);
    p.setPen(QPen(QColor(0xf2, 0xc2, 0x2e), 1.5));
    p.setBrush(QColor(0xfb, 0xf6, 0xe8));
    p.drawRoundedRect(leaf, 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd6, 0x1f, 0x26));
    QPainterPath head;
    head.addRoundedRect(QRectF(leaf.left(), leaf.top(), leaf.width(), 16), 6, 6);
    head.addRect(QRectF(leaf.left(), leaf.top() + 8, leaf.width(), 8));
    p.drawPath(head.simplified());
    p.setPen(QPen(QColor(0x1d, 0x3f, 0x73), 2.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const qreal x = leaf.left() + 16 + i * 18;
        p.drawLine(QPointF(x, leaf.top() - 6), QPointF(x, leaf.top() + 4));
    }
    // The grid of days, the opening day marked.
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 5; ++col) {
            const bool marked = row == 1 && col == 2;
            p.setBrush(marked ? QColor(0x2f, 0x9e, 0x4f) : QColor(0x1d, 0x3f, 0x73, 70));
            p.drawRoundedRect(QRectF(leaf.left() + 6 + col * 12, leaf.top() + 22 + row * 11, 9, 8),
                              1.5, 1.5);
        }
    }

    // The ball.
    const QPointF centre(100, 148);
    const qreal radius = 17;
    QRadialGradient shade(centre - QPointF(6, 6), radius * 1.4);
    shade.setColorAt(0.0, Qt::white);
    shade.setColorAt(1.0, QColor(0xc9, 0xcf, 0xd8));
    p.setBrush(shade);
    p.setPen(QPen(QColor(0x24, 0x24, 0x24), 1.2));
    p.drawEllipse(centre, radius, radius);
    p.setBrush(QColor(0x24, 0x24, 0x24));
    p.setPen(Qt::NoPen);
    const auto pentagon = [&](QPointF at, qreal size, qreal turn) {
        QPolygonF shape;
        for (int k = 0; k < 5; ++k) {
            const qreal a = qDegreesToRadians(turn + k * 72.0);
            shape << at + QPointF(std::sin(a) * size, -std::cos(a) * size);
        }
        p.drawPolygon(shape);
    };
    pentagon(centre, 5.5, 0);
    QPainterPath ball;
    ball.addEllipse(centre, radius - 1, radius - 1);
    p.setClipPath(ball);
    for (int k = 0; k < 5; ++k) {
        const qreal a = qDegreesToRadians(36.0 + k * 72.0);
        pentagon(centre + QPointF(std::sin(a) * 15, -std::cos(a) * 15), 5, 180);
    }
    return pixmap;
}

QImage gameOptionsPicture()
{
    constexpr int kWidth = 136;
    constexpr int kHeight = 171;
    QImage pixmap = canvas(kWidth, kHeight);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    // A pitch in mown stripes, clear of the background's edge and ball on the left.
    const QRectF pitch(24, 4, kWidth - 28, kHeight - 8);
    QPainterPath outline;
    outline.addRoundedRect(pitch, 8, 8);
    p.setClipPath(outline);
    for (int i = 0; i < 8; ++i) {
        const qreal h = pitch.height() / 8;
        p.fillRect(QRectF(pitch.left(), pitch.top() + i * h, pitch.width(), h + 1),
                   i % 2 ? QColor(0x2f, 0x8f, 0x3f) : QColor(0x37, 0xa0, 0x48));
    }
    p.setClipping(false);
    p.setPen(QPen(QColor(255, 255, 255, 220), 1.5));
    p.setBrush(Qt::NoBrush);
    const QRectF lines = pitch.adjusted(8, 8, -8, -8);
    p.drawRect(lines);
    const QPointF centre = lines.center();
    p.drawLine(QPointF(lines.left(), centre.y()), QPointF(lines.right(), centre.y()));
    p.drawEllipse(centre, 16, 16);
    const qreal boxWidth = 52;
    const qreal boxDepth = 22;
    p.drawRect(QRectF(centre.x() - boxWidth / 2, lines.top(), boxWidth, boxDepth));
    p.drawRect(QRectF(centre.x() - boxWidth / 2, lines.bottom() - boxDepth, boxWidth, boxDepth));
    p.drawRect(QRectF(centre.x() - 12, lines.top() - 4, 24, 4));
    p.drawRect(QRectF(centre.x() - 12, lines.bottom(), 24, 4));

    // The ball on its way to goal, with a shadow.
    const QPointF ball(centre.x() + 18, centre.y() - 34);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(ball + QPointF(3, 4), 7, 4);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
    p.drawEllipse(ball, 7, 7);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.setPen(Qt::NoPen);
    p.drawEllipse(ball, 2.5, 2.5);

    // The gold frame of the program's pictures.
    p.setPen(QPen(QColor(0xf2, 0xc2, 0x2e), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(pitch, 8, 8);
    return pixmap;
}

bool save(const QImage &image, const QDir &root, const char *relative)
{
    const QString path = root.filePath(QString::fromLatin1(relative));
    root.mkpath(QFileInfo(path).path());
    return image.save(path, "PNG");
}

} // namespace

bool makeDialogArt(const QDir &root)
{
    bool ok = save(timeZonePicture(), root, "src/time/art/zone-picture.png");
    ok &= save(todayPicture(), root, "src/calendar/art/today-picture.png");
    ok &= save(gameOptionsPicture(), root, "src/game/art/options-picture.png");
    return ok;
}

} // namespace art
