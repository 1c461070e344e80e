// SPDX-License-Identifier: GPL-3.0-or-later
// The link banner's strip and its six banners, the web window's back, forward and stop
// pictures, and the frames of the main window's banner animation (tools/make_art.sh assembles
// them into a GIF).
#include "Art.h"
#include "Draw.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

namespace art {
namespace {

constexpr int StripW = 440;
constexpr int StripH = 69;
constexpr int BannerW = 430;
constexpr int BannerH = 62;

const QColor Ink(24, 26, 30);

QImage strip()
{
    QImage img(StripW, StripH, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, StripH);
    g.setColorAt(0, QColor(84, 86, 92));
    g.setColorAt(1, QColor(40, 42, 46));
    p.fillRect(img.rect(), g);
    // Bevel: light on top and left, dark under and right.
    p.fillRect(QRect(0, 0, StripW, 1), QColor(130, 132, 138));
    p.fillRect(QRect(0, 0, 1, StripH), QColor(118, 120, 126));
    p.fillRect(QRect(0, StripH - 1, StripW, 1), QColor(18, 18, 20));
    p.fillRect(QRect(StripW - 1, 0, 1, StripH), QColor(22, 22, 24));
    // Sunken well the banner sits in.
    p.setPen(QPen(QColor(20, 20, 22), 1));
    p.setBrush(QColor(30, 31, 34));
    p.drawRect(QRectF(2.5, 2.5, BannerW + 1, BannerH + 1));
    p.setPen(QPen(QColor(104, 106, 112), 1));
    p.drawLine(QPointF(2.5, BannerH + 4.5), QPointF(BannerW + 4.5, BannerH + 4.5));
    // Three small lamps in the right margin.
    const QColor lamps[] = {QColor(60, 190, 90), QColor(240, 190, 60), QColor(220, 50, 50)};
    for (int i = 0; i < 3; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(lamps[i]);
        p.drawEllipse(QPointF(StripW - 3.5, 20 + i * 14.0), 1.6, 1.6);
    }
    return img;
}

struct Banner
{
    QString title;
    QString tagline;
    QString address;
    QColor from, to, accent;
    std::function<void(QPainter &, QPointF, double)> emblem;
};

void emblemBall(QPainter &p, QPointF c, double r)
{
    drawBall(p, c, r, 0.3);
}

void emblemPad(QPainter &p, QPointF c, double r)
{
    p.save();
    p.translate(c);
    p.scale(r / 16, r / 16);
    QPainterPath pad;
    pad.moveTo(-9, -8);
    pad.lineTo(9, -8);
    pad.cubicTo(16, -8, 19, 6, 17, 10);
    pad.cubicTo(15, 14, 10, 13, 7, 6);
    pad.lineTo(-7, 6);
    pad.cubicTo(-10, 13, -15, 14, -17, 10);
    pad.cubicTo(-19, 6, -16, -8, -9, -8);
    pad.closeSubpath();
    QLinearGradient g(0, -8, 0, 14);
    g.setColorAt(0, QColor(240, 240, 246));
    g.setColorAt(1, QColor(150, 154, 170));
    p.setPen(QPen(Ink, 1.4));
    p.setBrush(g);
    p.drawPath(pad);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 52, 60));
    p.drawRect(QRectF(-12.5, -2.2, 8, 2.6));
    p.drawRect(QRectF(-9.8, -5, 2.6, 8));
    p.setBrush(QColor(220, 40, 60));
    p.drawEllipse(QPointF(9.5, -2.5), 2, 2);
    p.setBrush(QColor(40, 170, 80));
    p.drawEllipse(QPointF(6, 1), 2, 2);
    p.restore();
}

void emblemBoard(QPainter &p, QPointF c, double r)
{
    p.save();
    p.translate(c);
    p.scale(r / 16, r / 16);
    p.setPen(QPen(Ink, 1.3));
    p.setBrush(QColor(30, 120, 60));
    p.drawRoundedRect(QRectF(-13, -15, 26, 30), 2.5, 2.5);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(-10, -12, 20, 24));
    p.drawLine(QPointF(-10, 0), QPointF(10, 0));
    p.drawEllipse(QPointF(0, 0), 3.5, 3.5);
    p.setPen(QPen(QColor(255, 220, 80), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-6, -8), QPointF(-3, -5));
    p.drawLine(QPointF(-3, -8), QPointF(-6, -5));
    p.drawEllipse(QPointF(5, 6.5), 2, 2);
    QPainterPath move;
    move.moveTo(-4, -4);
    move.quadTo(4, -3, 4, 3);
    p.setPen(QPen(QColor(255, 255, 255), 1.1, Qt::DashLine));
    p.drawPath(move);
    p.restore();
}

void emblemTalk(QPainter &p, QPointF c, double r)
{
    p.save();
    p.translate(c);
    p.scale(r / 16, r / 16);
    auto bubble = [&](QRectF box, QPointF tail, const QColor &fill) {
        QPainterPath b;
        b.addRoundedRect(box, 5, 5);
        QPainterPath t;
        t.moveTo(box.center().x() - 3, box.bottom() - 1);
        t.lineTo(tail);
        t.lineTo(box.center().x() + 3, box.bottom() - 1);
        t.closeSubpath();
        p.setPen(QPen(Ink, 1.3));
        p.setBrush(fill);
        p.drawPath(b.united(t));
    };
    bubble(QRectF(-4, -14, 19, 13), QPointF(10, 3), QColor(255, 214, 90));
    bubble(QRectF(-16, -5, 21, 14), QPointF(-12, 15), QColor(250, 250, 250));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 70));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(-11 + i * 5.5, 2), 1.4, 1.4);
    p.restore();
}

void emblemDownload(QPainter &p, QPointF c, double r)
{
    p.save();
    p.translate(c);
    p.scale(r / 16, r / 16);
    QPainterPath arrow;
    arrow.moveTo(-5, -15);
    arrow.lineTo(5, -15);
    arrow.lineTo(5, -2);
    arrow.lineTo(11, -2);
    arrow.lineTo(0, 9);
    arrow.lineTo(-11, -2);
    arrow.lineTo(-5, -2);
    arrow.closeSubpath();
    QLinearGradient g(0, -15, 0, 9);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(200, 235, 200));
    p.setPen(QPen(Ink, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(arrow);
    p.setBrush(QColor(255, 210, 70));
    p.drawRoundedRect(QRectF(-14, 10, 28, 5), 2, 2);
    p.restore();
}

// A spike of small five-petalled flowers: the larkspur the tournament site is named after.
void emblemLarkspur(QPainter &p, QPointF c, double r)
{
    p.save();
    p.translate(c);
    p.scale(r / 16, r / 16);
    p.setPen(QPen(QColor(40, 120, 50), 1.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath stem;
    stem.moveTo(0, 16);
    stem.quadTo(2, 0, -1, -16);
    p.drawPath(stem);
    p.setPen(QPen(QColor(40, 120, 50), 1.2));
    p.setBrush(QColor(70, 160, 70));
    p.drawEllipse(QRectF(1, 9, 8, 3.5));
    const struct
    {
        double x, y, s;
    } blooms[] = {{-1, -13, 0.55}, {2.5, -8, 0.7}, {-3.5, -3, 0.8}, {3, 2, 0.9}, {-2.5, 7.5, 0.95}};
    for (const auto &b : blooms) {
        for (int k = 0; k < 5; ++k) {
            const double a = qDegreesToRadians(-90.0 + 72.0 * k);
            const QPointF at(b.x + 3.2 * b.s * std::cos(a), b.y + 3.2 * b.s * std::sin(a));
            p.setPen(QPen(QColor(40, 30, 90), 0.6));
            p.setBrush(QColor(120, 110, 235));
            p.drawEllipse(at, 2.5 * b.s, 2.5 * b.s);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 236, 120));
        p.drawEllipse(QPointF(b.x, b.y), 1.3 * b.s, 1.3 * b.s);
    }
    p.restore();
}

QImage banner(const Banner &b)
{
    return supersampled(BannerW, BannerH, 2, [&](QPainter &p) {
        QLinearGradient g(0, 0, BannerW, BannerH);
        g.setColorAt(0, b.from);
        g.setColorAt(1, b.to);
        p.fillRect(QRectF(0, 0, BannerW, BannerH), g);
        // Broad diagonal light bands.
        for (int i = 0; i < 3; ++i) {
            QPainterPath band;
            const double x = 150 + i * 95;
            band.moveTo(x, 0);
            band.lineTo(x + 40 - i * 10, 0);
            band.lineTo(x + 10 - i * 10, BannerH);
            band.lineTo(x - 30, BannerH);
            band.closeSubpath();
            p.fillPath(band, QColor(255, 255, 255, 16 - i * 4));
        }
        QLinearGradient sheen(0, 0, 0, BannerH);
        sheen.setColorAt(0, QColor(255, 255, 255, 50));
        sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
        sheen.setColorAt(1, QColor(0, 0, 0, 50));
        p.fillRect(QRectF(0, 0, BannerW, BannerH), sheen);

        // Emblem on a light disc.
        const QPointF ec(33, 31);
        p.setPen(QPen(b.accent, 2));
        QRadialGradient disc(ec + QPointF(-6, -8), 30);
        disc.setColorAt(0, QColor(255, 255, 255, 235));
        disc.setColorAt(1, QColor(210, 216, 228, 235));
        p.setBrush(disc);
        p.drawEllipse(ec, 24, 24);
        b.emblem(p, ec, 17);

        // Title with a dark edge so it reads on any of the colours.
        QPainterPath title;
        title.addText(68, 25, font(QStringLiteral("Liberation Sans"), 22, true, true), b.title);
        p.setPen(QPen(QColor(0, 0, 0, 120), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(title.translated(1, 1.5));
        p.setPen(Qt::NoPen);
        QLinearGradient tg(0, 8, 0, 26);
        tg.setColorAt(0, QColor(255, 255, 255));
        tg.setColorAt(1, b.accent.lighter(150));
        p.setBrush(tg);
        p.drawPath(title);

        auto shadowed = [&](const QPointF at, const QFont &f, const QColor &c, const QString &s) {
            p.setFont(f);
            p.setPen(QColor(0, 0, 0, 120));
            p.drawText(at + QPointF(1, 1), s);
            p.setPen(c);
            p.drawText(at, s);
        };
        shadowed(QPointF(68, 41), font(QStringLiteral("DejaVu Sans"), 11), QColor(245, 245, 250),
                 b.tagline);
        shadowed(QPointF(68, 56), font(QStringLiteral("DejaVu Sans"), 10, true), b.accent,
                 b.address);

        // A button to make the whole banner read as something to click.
        const QRectF button(BannerW - 78, 19, 66, 24);
        QLinearGradient bg(0, button.top(), 0, button.bottom());
        bg.setColorAt(0, b.accent.lighter(130));
        bg.setColorAt(1, b.accent.darker(115));
        p.setPen(QPen(QColor(0, 0, 0, 120), 1));
        p.setBrush(bg);
        p.drawRoundedRect(button, 12, 12);
        p.setFont(font(QStringLiteral("DejaVu Sans"), 11, true));
        p.setPen(Ink);
        p.drawText(button.adjusted(0, 0, -12, 0), Qt::AlignCenter, QStringLiteral("Visit"));
        QPainterPath chevron;
        chevron.moveTo(button.right() - 17, button.top() + 8);
        chevron.lineTo(button.right() - 12.5, button.center().y());
        chevron.lineTo(button.right() - 17, button.bottom() - 8);
        p.setPen(QPen(Ink, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(chevron);

        p.setPen(QPen(QColor(255, 255, 255, 70), 1));
        p.drawRect(QRectF(0.5, 0.5, BannerW - 1, BannerH - 1));
    });
}

// One frame of the banner animation; `t` runs from 0 to 1 over the loop.
QImage euroFrame(double t)
{
    constexpr int W = 267, H = 52;
    QImage img(W, H, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Few hues, each a plain vertical ramp: the GIF palette then has room for every shade.
    QLinearGradient green(0, 0, 0, H);
    green.setColorAt(0, QColor(18, 110, 58));
    green.setColorAt(1, QColor(6, 58, 30));
    p.fillRect(img.rect(), green);
    QPainterPath panel;
    panel.moveTo(178, 0);
    panel.lineTo(W, 0);
    panel.lineTo(W, H);
    panel.lineTo(158, H);
    panel.closeSubpath();
    QLinearGradient red(0, 0, 0, H);
    red.setColorAt(0, QColor(176, 28, 44));
    red.setColorAt(1, QColor(104, 12, 26));
    p.fillPath(panel, red);
    p.setPen(QPen(QColor(250, 204, 70), 2.5));
    p.drawLine(QPointF(178, 0), QPointF(158, H));

    // Waving ribbon in the tournament's colours along the bottom.
    const QColor ribbon[] = {QColor(20, 150, 70), QColor(250, 200, 50), QColor(220, 30, 44)};
    for (int band = 0; band < 3; ++band) {
        QPainterPath path;
        const int steps = 54;
        for (int i = 0; i <= steps; ++i) {
            const double x = W * i / double(steps);
            const double y =
                41.5 + band * 2.6 + 2.2 * std::sin(x / 26.0 - 2 * M_PI * t + band * 0.35);
            if (i == 0)
                path.moveTo(x, y);
            else
                path.lineTo(x, y);
        }
        p.setPen(QPen(ribbon[band], 2.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }

    // Title, with a light sweeping over it in the first half of the loop.
    QPainterPath title;
    title.addText(10, 31, font(QStringLiteral("Liberation Sans"), 27, true, true),
                  QStringLiteral("EURO 2004"));
    p.setPen(QPen(QColor(0, 0, 0, 130), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(title.translated(1.2, 1.6));
    QLinearGradient gold(0, 6, 0, 32);
    gold.setColorAt(0, QColor(255, 246, 190));
    gold.setColorAt(0.5, QColor(250, 204, 70));
    gold.setColorAt(1, QColor(200, 132, 20));
    p.setPen(QPen(QColor(90, 50, 0), 0.8));
    p.setBrush(gold);
    p.drawPath(title);
    if (t < 0.5) {
        const double x = -30 + (t / 0.5) * 220;
        QLinearGradient shine(x - 18, 0, x + 18, 0);
        shine.setColorAt(0, QColor(255, 255, 255, 0));
        shine.setColorAt(0.5, QColor(255, 255, 255, 190));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shine);
        p.drawPath(title);
    }
    QPainterPath place;
    place.addText(180, 30, font(QStringLiteral("DejaVu Sans"), 14, true),
                  QStringLiteral("PORTUGAL"));
    p.setPen(QPen(QColor(0, 0, 0, 120), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(place.translated(1, 1.2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(place);

    // The ball rolls along the ribbon and comes round again.
    const double r = 7.5;
    const double x = -r + t * (W + 2 * r);
    const double y = 40.5 + 2.2 * std::sin(x / 26.0 - 2 * M_PI * t) - 3;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QPointF(x + 1, y + r - 0.5), r * 0.9, 2);
    drawBall(p, QPointF(x, y), r, x / r);
    return img;
}

// The web window's 28 x 28 pictures: a glossy disc with a white sign, in the colours of the
// program's other round pictures (the close image, the icon).
void navDisc(QPainter &p, const QColor &light, const QColor &dark)
{
    QRadialGradient g(QPointF(10, 8), 20);
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    p.setPen(QPen(dark.darker(180), 1.2));
    p.setBrush(g);
    p.drawEllipse(QPointF(14, 14), 12.6, 12.6);
    QLinearGradient sheen(0, 2, 0, 14);
    sheen.setColorAt(0, QColor(255, 255, 255, 120));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawEllipse(QRectF(6, 2.8, 16, 10));
}

void navArrow(QPainter &p, bool forward)
{
    navDisc(p, QColor(110, 200, 120), QColor(10, 110, 52));
    QPainterPath arrow;
    arrow.moveTo(7, 14);
    arrow.lineTo(14, 7);
    arrow.lineTo(14, 11);
    arrow.lineTo(21, 11);
    arrow.lineTo(21, 17);
    arrow.lineTo(14, 17);
    arrow.lineTo(14, 21);
    arrow.closeSubpath();
    if (forward) {
        QTransform mirror;
        mirror.translate(28, 0);
        mirror.scale(-1, 1);
        arrow = mirror.map(arrow);
    }
    p.setPen(QPen(QColor(10, 60, 30), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(arrow);
}

void navStop(QPainter &p)
{
    navDisc(p, QColor(250, 110, 100), QColor(160, 14, 24));
    p.setPen(QPen(QColor(90, 8, 14), 1.0));
    p.setBrush(QColor(255, 255, 255));
    p.drawRoundedRect(QRectF(8.5, 8.5, 11, 11), 1.5, 1.5);
    p.setPen(QPen(QColor(180, 20, 30), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11.2, 11.2), QPointF(16.8, 16.8));
    p.drawLine(QPointF(16.8, 11.2), QPointF(11.2, 16.8));
}

} // namespace

bool makeWebArt(const QDir &root, const QDir &frames)
{
    root.mkpath(QStringLiteral("src/web/art"));
    auto out = [&](const QString &name) {
        return root.filePath(QStringLiteral("src/web/art/") + name);
    };
    bool ok = save(strip(), out(QStringLiteral("banner-strip.png")));

    const Banner banners[6] = {
        {QStringLiteral("BRINDLENET"), QStringLiteral("Football news, results and talk, every day"),
         QStringLiteral("www.brindlenet.example"), QColor(16, 44, 120), QColor(40, 120, 200),
         QColor(255, 200, 60), emblemBall},
        {QStringLiteral("KICK-OFF"),
         QStringLiteral("Patches, kits and tips for your football game"),
         QStringLiteral("www.brindlenet.example/kickoff"), QColor(60, 16, 96), QColor(170, 40, 140),
         QColor(120, 230, 255), emblemPad},
        {QStringLiteral("TOUCHLINE"), QStringLiteral("Tactics and saved seasons for manager games"),
         QStringLiteral("www.brindlenet.example/touchline"), QColor(10, 70, 80),
         QColor(30, 150, 140), QColor(255, 220, 90), emblemBoard},
        {QStringLiteral("FAN FORUMS"),
         QStringLiteral("Thousands of fans talking Euro 2004 right now"),
         QStringLiteral("forums.brindlenet.example"), QColor(150, 50, 10), QColor(240, 140, 30),
         QColor(255, 240, 160), emblemTalk},
        {QStringLiteral("DOWNLOAD ZONE"),
         QStringLiteral("Wallpapers, screensavers and desktop themes"),
         QStringLiteral("www.brindlefiles.example"), QColor(12, 80, 30), QColor(70, 160, 60),
         QColor(255, 214, 70), emblemDownload},
        {QStringLiteral("LARKSPUR"),
         QStringLiteral("Your Euro 2004 guide: fixtures, squads, stadiums"),
         QStringLiteral("larkspur.brindlenet.example"), QColor(120, 14, 30), QColor(14, 110, 54),
         QColor(250, 204, 70), emblemLarkspur},
    };
    for (int i = 0; i < 6; ++i)
        ok &= save(banner(banners[i]), out(QStringLiteral("banner%1.png").arg(i + 1)));

    // The web window's pictures go with its module.
    root.mkpath(QStringLiteral("src/web/module/art"));
    auto module = [&](const char *name) {
        return root.filePath(QStringLiteral("src/web/module/art/") + QLatin1String(name));
    };
    ok &=
        save(supersampled(28, 28, 8, [](QPainter &p) { navArrow(p, false); }), module("back.png"));
    ok &= save(supersampled(28, 28, 8, [](QPainter &p) { navArrow(p, true); }),
               module("forward.png"));
    ok &= save(supersampled(28, 28, 8, navStop), module("stop.png"));

    constexpr int Frames = 36;
    for (int i = 0; i < Frames; ++i) {
        ok &= save(euroFrame(double(i) / Frames),
                   frames.filePath(QStringLiteral("euro-%1.png").arg(i, 3, 10, QLatin1Char('0'))));
    }
    return ok;
}

} // namespace art
