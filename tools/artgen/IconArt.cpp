// SPDX-License-Identifier: GPL-3.0-or-later
// Menu pictures, small pictures, the mouse pointer and the window icon.
#include "Art.h"
#include "Draw.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

namespace art {
namespace {

const QColor Ink(24, 26, 30);
const QColor Red(206, 32, 44);
const QColor Green(10, 128, 64);
const QColor Gold(240, 190, 60);

QPen inkPen(double width = 1.6)
{
    return QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QLinearGradient vertical(double top, double bottom, const QColor &a, const QColor &b)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

QPainterPath shirtPath(const QRectF &r)
{
    auto at = [&](double x, double y) {
        return QPointF(r.left() + x * r.width(), r.top() + y * r.height());
    };
    QPainterPath s;
    s.moveTo(at(0.35, 0.02));
    s.lineTo(at(0.08, 0.13));
    s.lineTo(at(0.0, 0.42));
    s.lineTo(at(0.18, 0.47));
    s.lineTo(at(0.22, 0.36));
    s.lineTo(at(0.22, 1.0));
    s.lineTo(at(0.78, 1.0));
    s.lineTo(at(0.78, 0.36));
    s.lineTo(at(0.82, 0.47));
    s.lineTo(at(1.0, 0.42));
    s.lineTo(at(0.92, 0.13));
    s.lineTo(at(0.65, 0.02));
    s.quadTo(at(0.5, 0.2), at(0.35, 0.02));
    s.closeSubpath();
    return s;
}

void drawShirt(QPainter &p, const QRectF &r, const QColor &body, const QColor &trim)
{
    const QPainterPath s = shirtPath(r);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, body.lighter(135));
    g.setColorAt(1, body.darker(125));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(s);
    // Cuffs and collar in the trim colour.
    p.save();
    p.setClipPath(s);
    p.setPen(QPen(trim, r.width() * 0.09));
    p.drawLine(QPointF(r.left() - 2, r.top() + r.height() * 0.40),
               QPointF(r.left() + r.width() * 0.22, r.top() + r.height() * 0.47));
    p.drawLine(QPointF(r.right() + 2, r.top() + r.height() * 0.40),
               QPointF(r.right() - r.width() * 0.22, r.top() + r.height() * 0.47));
    QPainterPath collar;
    collar.moveTo(r.left() + r.width() * 0.33, r.top());
    collar.quadTo(r.left() + r.width() * 0.5, r.top() + r.height() * 0.22,
                  r.left() + r.width() * 0.67, r.top());
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(trim, r.width() * 0.07));
    p.drawPath(collar);
    p.restore();
    p.setPen(inkPen(1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(s);
}

void schedule(QPainter &p)
{
    p.setPen(inkPen());
    p.setBrush(vertical(6, 44, QColor(186, 132, 74), QColor(128, 82, 40)));
    p.drawRoundedRect(QRectF(8, 6, 32, 38), 3, 3);
    p.setPen(QPen(QColor(120, 120, 110), 0.8));
    p.setBrush(QColor(252, 251, 244));
    p.drawRect(QRectF(11, 11, 26, 30));
    const QColor pairs[4][2] = {{Red, Green},
                                {QColor(40, 90, 190), QColor(250, 250, 250)},
                                {QColor(240, 200, 40), QColor(30, 30, 30)},
                                {QColor(250, 130, 30), QColor(40, 150, 220)}};
    for (int i = 0; i < 4; ++i) {
        const double y = 15 + i * 6.5;
        p.setPen(QPen(QColor(90, 90, 90), 0.6));
        p.setBrush(pairs[i][0]);
        p.drawRect(QRectF(13.5, y, 5, 3.6));
        p.setBrush(pairs[i][1]);
        p.drawRect(QRectF(23.5, y, 5, 3.6));
        p.setPen(QPen(QColor(60, 60, 60), 1.1));
        p.drawLine(QPointF(19.8, y + 1.8), QPointF(22.2, y + 1.8));
        p.setPen(QPen(QColor(170, 170, 165), 1.3));
        p.drawLine(QPointF(30.5, y + 1.8), QPointF(35, y + 1.8));
    }
    p.setPen(inkPen(1.3));
    p.setBrush(vertical(3, 11, QColor(235, 238, 242), QColor(140, 146, 156)));
    p.drawRoundedRect(QRectF(17, 3, 14, 8), 2, 2);
    p.setBrush(Ink);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(24, 6), 1.3, 1.3);
}

void teams(QPainter &p)
{
    drawShirt(p, QRectF(14, 4, 31, 30), Green, QColor(250, 250, 250));
    drawShirt(p, QRectF(3, 13, 32, 31), Red, Gold);
}

void stadiums(QPainter &p)
{
    const QPointF c(24, 19);
    // Outer wall: the near side of the bowl seen from above and in front.
    p.setPen(inkPen(1.4));
    QPainterPath wall;
    wall.addEllipse(c + QPointF(0, 8), 21.5, 12.5);
    QPainterPath top;
    top.addEllipse(c, 21.5, 12.5);
    QPainterPath between;
    between.addRect(QRectF(c.x() - 21.5, c.y(), 43, 8));
    p.setBrush(vertical(19, 40, QColor(150, 30, 40), QColor(90, 14, 24)));
    p.drawPath(wall.united(between));
    // Stands.
    p.setBrush(vertical(6, 32, QColor(222, 224, 230), QColor(150, 154, 166)));
    p.drawPath(top);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 124, 136), 0.8));
    p.drawEllipse(c, 17.5, 10);
    p.setPen(QPen(QColor(200, 40, 50), 1.4));
    p.drawEllipse(c, 20.2, 11.4);
    // Pitch.
    p.setPen(QPen(QColor(20, 70, 30), 0.9));
    p.setBrush(vertical(11, 27, QColor(60, 170, 80), QColor(24, 110, 50)));
    p.drawEllipse(c, 13.5, 7);
    p.setPen(QPen(QColor(255, 255, 255, 220), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(c.x() - 9, c.y() - 4, 18, 8));
    p.drawLine(QPointF(c.x(), c.y() - 4), QPointF(c.x(), c.y() + 4));
    p.drawEllipse(c, 2.2, 1.6);
}

void players(QPainter &p)
{
    // A player seen from behind: the number on the back says it is one person.
    QPainterPath body;
    body.moveTo(5, 45);
    body.lineTo(7, 29);
    body.quadTo(8, 21, 17, 20);
    body.lineTo(31, 20);
    body.quadTo(40, 21, 41, 29);
    body.lineTo(43, 45);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 178, 138));
    p.drawRect(QRectF(20.5, 14, 7, 8));
    QLinearGradient g(5, 20, 43, 45);
    g.setColorAt(0, Green.lighter(140));
    g.setColorAt(1, Green.darker(130));
    p.setBrush(g);
    p.setPen(inkPen(1.4));
    p.drawPath(body);
    p.setPen(QPen(Gold, 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(17.5, 15.5, 13, 9), 200 * 16, 140 * 16);
    p.setPen(inkPen(1.3));
    p.setBrush(QColor(72, 48, 30));
    p.drawEllipse(QPointF(24, 10.5), 7, 7.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(QPointF(22, 7.5), 3, 2.5);
    QFont f = font(QStringLiteral("DejaVu Sans"), 17, true);
    QPainterPath number;
    number.addText(0, 0, f, QStringLiteral("7"));
    const QRectF nb = number.boundingRect();
    number.translate(24 - nb.center().x(), 34 - nb.center().y());
    p.setPen(QPen(Ink, 1.0));
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(number);
}

void history(QPainter &p)
{
    QLinearGradient gold(9, 0, 39, 0);
    gold.setColorAt(0.0, QColor(170, 112, 20));
    gold.setColorAt(0.35, QColor(255, 232, 130));
    gold.setColorAt(0.6, QColor(236, 180, 50));
    gold.setColorAt(1.0, QColor(150, 96, 14));
    // Handles first, so the cup covers their inner ends.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ink, 4.4, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(5, 8, 12, 14), 90 * 16, 180 * 16);
    p.drawArc(QRectF(31, 8, 12, 14), -90 * 16, 180 * 16);
    p.setPen(QPen(QColor(230, 176, 50), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(5, 8, 12, 14), 90 * 16, 180 * 16);
    p.drawArc(QRectF(31, 8, 12, 14), -90 * 16, 180 * 16);

    QPainterPath cup;
    cup.moveTo(11, 5);
    cup.lineTo(37, 5);
    cup.cubicTo(37, 20, 31, 26, 26.5, 28);
    cup.lineTo(26.5, 32);
    cup.lineTo(31, 36);
    cup.lineTo(17, 36);
    cup.lineTo(21.5, 32);
    cup.lineTo(21.5, 28);
    cup.cubicTo(17, 26, 11, 20, 11, 5);
    cup.closeSubpath();
    p.setPen(inkPen(1.4));
    p.setBrush(gold);
    p.drawPath(cup);
    p.setPen(QPen(QColor(255, 250, 210, 200), 1.2));
    p.drawLine(QPointF(12.5, 7.5), QPointF(35.5, 7.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 240, 110));
    p.drawEllipse(QRectF(15.5, 10, 3.2, 11));
    // Plinth with a plate.
    p.setPen(inkPen(1.3));
    p.setBrush(vertical(36, 45, QColor(120, 30, 38), QColor(70, 12, 20)));
    p.drawRoundedRect(QRectF(13, 36, 22, 8.5), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawRect(QRectF(19, 38.5, 10, 3.5));
}

void referees(QPainter &p)
{
    auto card = [&](QPointF centre, double angle, const QColor &fill) {
        p.save();
        p.translate(centre);
        p.rotate(angle);
        p.setPen(inkPen(1.3));
        QLinearGradient g(-8, -11, 8, 11);
        g.setColorAt(0, fill.lighter(125));
        g.setColorAt(1, fill.darker(115));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(-8, -11.5, 16, 23), 1.8, 1.8);
        p.restore();
    };
    card(QPointF(26, 17), -16, QColor(250, 204, 30));
    card(QPointF(33, 19), 12, QColor(222, 30, 36));

    // Whistle: round chamber with a mouthpiece, and a lanyard ring.
    p.setPen(QPen(Red.darker(120), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(7, 29), 3.2, 3.2);
    QPainterPath whistle;
    whistle.addEllipse(QPointF(17, 34), 8.5, 8.5);
    QPainterPath tube;
    tube.addRoundedRect(QRectF(17, 25.5, 21, 7), 1.5, 1.5);
    whistle = whistle.united(tube);
    p.setPen(inkPen(1.4));
    p.setBrush(vertical(25, 43, QColor(250, 252, 255), QColor(128, 134, 146)));
    p.drawPath(whistle);
    p.setBrush(Ink);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(21, 27.2, 6, 2.6), 0.8, 0.8);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QPointF(13.5, 31), 2.5, 2);
}

void stuff(QPainter &p)
{
    drawBall(p, QPointF(24, 19.5), 16, 0.15);
    // A scarf in the tournament's colours under the ball.
    QPainterPath scarf;
    scarf.moveTo(3, 35);
    scarf.cubicTo(14, 31, 30, 40, 45, 35);
    scarf.lineTo(45, 43);
    scarf.cubicTo(30, 48, 14, 39, 3, 43);
    scarf.closeSubpath();
    p.save();
    p.setClipPath(scarf);
    const QColor stripes[] = {Red, Gold, Green};
    for (int i = 0; i < 9; ++i) {
        p.fillRect(QRectF(3 + i * 4.7, 28, 4.7, 22), stripes[i % 3]);
    }
    p.restore();
    p.setPen(inkPen(1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(scarf);
    p.setPen(QPen(Gold.darker(110), 1.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        p.drawLine(QPointF(2.5, 36.5 + i * 2.6), QPointF(0.8, 36.5 + i * 2.6));
        p.drawLine(QPointF(45.5, 36.5 + i * 2.6), QPointF(47.2, 36.5 + i * 2.6));
    }
}

void today(QPainter &p)
{
    p.setPen(inkPen(1.4));
    p.setBrush(vertical(8, 44, QColor(255, 255, 255), QColor(222, 224, 228)));
    p.drawRoundedRect(QRectF(6, 8, 36, 36), 3.5, 3.5);
    QPainterPath header;
    header.addRoundedRect(QRectF(6, 8, 36, 12), 3.5, 3.5);
    QPainterPath square;
    square.addRect(QRectF(6, 14, 36, 6));
    p.setBrush(vertical(8, 20, Red.lighter(120), Red.darker(120)));
    p.drawPath(header.united(square));
    p.setPen(Qt::white);
    p.setFont(font(QStringLiteral("DejaVu Sans"), 8, true));
    p.drawText(QRectF(6, 8.5, 36, 11.5), Qt::AlignCenter, QStringLiteral("JUNE"));
    p.setPen(Ink);
    p.setFont(font(QStringLiteral("DejaVu Sans"), 19, true));
    p.drawText(QRectF(6, 20, 36, 24), Qt::AlignCenter, QStringLiteral("12"));
    for (const double x : {15.0, 33.0}) {
        p.setPen(inkPen(1.0));
        p.setBrush(vertical(4, 12, QColor(240, 240, 244), QColor(130, 134, 140)));
        p.drawRoundedRect(QRectF(x - 2, 4, 4, 8), 1.5, 1.5);
    }
}

void web(QPainter &p)
{
    const QPointF c(24, 24);
    const double r = 19.5;
    QRadialGradient sea(c + QPointF(-6, -7), 28);
    sea.setColorAt(0, QColor(120, 196, 255));
    sea.setColorAt(1, QColor(18, 70, 160));
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawEllipse(c, r, r);
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    p.save();
    p.setClipPath(disc);
    // Land masses: made-up shapes, not any real map.
    p.setBrush(vertical(4, 44, QColor(110, 200, 90), QColor(30, 120, 50)));
    p.setPen(QPen(QColor(20, 80, 30), 0.7));
    QPainterPath land;
    land.moveTo(10, 10);
    land.cubicTo(18, 5, 26, 10, 22, 16);
    land.cubicTo(19, 21, 24, 24, 20, 30);
    land.cubicTo(16, 36, 11, 28, 12, 22);
    land.cubicTo(12, 17, 6, 15, 10, 10);
    land.moveTo(28, 20);
    land.cubicTo(34, 15, 44, 19, 42, 27);
    land.cubicTo(40, 35, 33, 33, 31, 40);
    land.cubicTo(28, 44, 26, 34, 29, 29);
    land.cubicTo(31, 26, 25, 24, 28, 20);
    land.moveTo(30, 8);
    land.cubicTo(34, 6, 38, 9, 35, 12);
    land.cubicTo(32, 14, 28, 11, 30, 8);
    p.drawPath(land);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 110), 0.8));
    p.drawEllipse(c, 8, r);
    p.drawEllipse(c, 15, r);
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.drawLine(QPointF(c.x() - r, c.y() - 9.5), QPointF(c.x() + r, c.y() - 9.5));
    p.drawLine(QPointF(c.x() - r, c.y() + 9.5), QPointF(c.x() + r, c.y() + 9.5));
    QRadialGradient gloss(c + QPointF(-7, -8), 14);
    gloss.setColorAt(0, QColor(255, 255, 255, 120));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawEllipse(c, r, r);
    p.restore();
    p.setPen(inkPen(1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
}

QImage menuIcon(const std::function<void(QPainter &)> &draw)
{
    return withShadow(supersampled(48, 48, 4, draw), QPointF(1, 2), 1, 120);
}

void creditsStar(QPainter &p)
{
    QRadialGradient g(QPointF(7, 6), 9);
    g.setColorAt(0, QColor(255, 244, 170));
    g.setColorAt(1, QColor(222, 150, 20));
    p.setBrush(g);
    p.setPen(inkPen(1.0));
    p.drawPath(starPath(QPointF(8, 8.6), 7.6, 3.4, 5, -90));
}

void clockFace(QPainter &p)
{
    p.setPen(inkPen(1.1));
    p.setBrush(vertical(1, 15, QColor(255, 255, 255), QColor(214, 220, 230)));
    p.drawEllipse(QPointF(8, 8), 7.1, 7.1);
    p.setPen(QPen(QColor(60, 64, 72), 0.9, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        const double a = qDegreesToRadians(90.0 * i);
        p.drawLine(QPointF(8 + 5.6 * std::cos(a), 8 + 5.6 * std::sin(a)),
                   QPointF(8 + 4.6 * std::cos(a), 8 + 4.6 * std::sin(a)));
    }
    p.setPen(QPen(Ink, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 8), QPointF(8, 3.6));
    p.drawLine(QPointF(8, 8), QPointF(11.2, 9.8));
    p.setPen(Qt::NoPen);
    p.setBrush(Red);
    p.drawEllipse(QPointF(8, 8), 1.2, 1.2);
}

void gamepad(QPainter &p)
{
    QPainterPath pad;
    pad.moveTo(4.5, 4.5);
    pad.lineTo(11.5, 4.5);
    pad.cubicTo(15, 4.5, 16, 11, 15.3, 13);
    pad.cubicTo(14.6, 15, 12.5, 14.4, 11.3, 12);
    pad.lineTo(4.7, 12);
    pad.cubicTo(3.5, 14.4, 1.4, 15, 0.7, 13);
    pad.cubicTo(0, 11, 1, 4.5, 4.5, 4.5);
    pad.closeSubpath();
    p.setPen(inkPen(0.9));
    p.setBrush(vertical(4, 15, QColor(120, 126, 138), QColor(52, 56, 66)));
    p.drawPath(pad);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 245, 245));
    p.drawRect(QRectF(3.2, 7.4, 4.6, 1.5));
    p.drawRect(QRectF(4.75, 5.9, 1.5, 4.6));
    p.setBrush(Red.lighter(115));
    p.drawEllipse(QPointF(12.4, 7.3), 1.2, 1.2);
    p.setBrush(QColor(60, 200, 90));
    p.drawEllipse(QPointF(10.4, 9.4), 1.2, 1.2);
}

void closeButton(QPainter &p)
{
    QRadialGradient g(QPointF(6, 5), 10);
    g.setColorAt(0, QColor(250, 110, 100));
    g.setColorAt(1, QColor(160, 14, 24));
    p.setPen(QPen(QColor(70, 6, 12), 1.0));
    p.setBrush(g);
    p.drawEllipse(QPointF(8, 8), 7.3, 7.3);
    p.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.3, 5.3), QPointF(10.7, 10.7));
    p.drawLine(QPointF(10.7, 5.3), QPointF(5.3, 10.7));
}

void pointer(QPainter &p)
{
    drawBall(p, QPointF(23.5, 24.5), 6.8, 0.4);
    QPainterPath arrow;
    arrow.moveTo(0.7, 0.7);
    arrow.lineTo(0.7, 21);
    arrow.lineTo(5.6, 16.4);
    arrow.lineTo(9.4, 24.6);
    arrow.lineTo(13, 23);
    arrow.lineTo(9.3, 14.9);
    arrow.lineTo(15.8, 14.9);
    arrow.closeSubpath();
    QLinearGradient g(0, 0, 12, 22);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(255, 222, 120));
    p.setPen(QPen(Ink, 1.3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(g);
    p.drawPath(arrow);
}

void appIcon(QPainter &p)
{
    const QPointF c(32, 32);
    QPainterPath disc;
    disc.addEllipse(c, 29.5, 29.5);
    p.save();
    p.setClipPath(disc);
    p.fillRect(QRectF(0, 0, 64, 64), vertical(0, 64, Red.lighter(115), Red.darker(140)));
    QPainterPath left;
    left.moveTo(0, 0);
    left.lineTo(34, 0);
    left.lineTo(26, 64);
    left.lineTo(0, 64);
    left.closeSubpath();
    p.fillPath(left, vertical(0, 64, Green.lighter(130), Green.darker(140)));
    p.restore();
    p.setPen(QPen(Gold, 3.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 28, 28);
    p.setPen(QPen(Ink, 1.4));
    p.drawEllipse(c, 30, 30);
    p.setPen(QPen(QColor(120, 80, 10), 0.8));
    p.drawEllipse(c, 26.2, 26.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(c + QPointF(1.5, 2.5), 18.5, 18.5);
    drawBall(p, c, 18.5, 0.2);
}

} // namespace

bool makeIconArt(const QDir &root)
{
    root.mkpath(QStringLiteral("src/shell/art"));
    root.mkpath(QStringLiteral("src/ui/art"));
    auto out = [&](const char *name) {
        return root.filePath(QStringLiteral("src/shell/art/") + QLatin1String(name));
    };
    // The pictures every window shares live with the widget kit.
    auto shared = [&](const char *name) {
        return root.filePath(QStringLiteral("src/ui/art/") + QLatin1String(name));
    };
    bool ok = true;
    ok &= save(menuIcon(schedule), out("menu-schedule.png"));
    ok &= save(menuIcon(teams), out("menu-teams.png"));
    ok &= save(menuIcon(stadiums), out("menu-stadiums.png"));
    ok &= save(menuIcon(players), out("menu-players.png"));
    ok &= save(menuIcon(history), out("menu-history.png"));
    ok &= save(menuIcon(referees), out("menu-referees.png"));
    ok &= save(menuIcon(stuff), out("menu-stuff.png"));
    ok &= save(menuIcon(today), out("menu-today.png"));
    ok &= save(menuIcon(web), out("menu-web.png"));
    ok &= save(supersampled(16, 16, 8, creditsStar), out("credits.png"));
    ok &= save(supersampled(16, 16, 8, clockFace), out("localtime.png"));
    ok &= save(supersampled(16, 16, 8, gamepad), out("gameoptions.png"));
    ok &= save(supersampled(16, 16, 8, closeButton), shared("close.png"));
    ok &= save(supersampled(32, 32, 8, pointer), shared("pointer.png"));
    ok &= save(withShadow(supersampled(64, 64, 4, appIcon), QPointF(0, 1), 1, 90),
               shared("icon.png"));
    // The desktop's icon theme sizes, each drawn at its size rather than scaled from 64 pixels.
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("dist/icons/hicolor/%1x%1/apps").arg(size);
        root.mkpath(folder);
        const double factor = size / 64.0;
        const QImage drawn = supersampled(size, size, size < 64 ? 8 : 4, [factor](QPainter &p) {
            p.scale(factor, factor);
            appIcon(p);
        });
        ok &= save(withShadow(drawn, QPointF(0, factor), factor, 90),
                   root.filePath(folder + QStringLiteral("/io.github.calvento2004.Calvento.png")));
    }
    return ok;
}

} // namespace art
