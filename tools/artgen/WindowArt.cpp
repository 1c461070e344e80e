// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's shaped background, its skins and the stage windows' background.
#include "Art.h"
#include "Draw.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

#include <cmath>
#include <utility>
#include <vector>

namespace art {
namespace {

constexpr int MainW = 500;
constexpr int MainH = 301;

struct Theme
{
    QColor bodyTop, bodyMid, bodyBottom;
    int stripe;             // brightness step between mowing stripes
    QColor rim, band, line; // outer edge, frame band, inner hairline
    QColor glow;
    QPointF glowAt;
    double glowRadius;
    bool stars = false;
    bool floodlights = false;
};

// The concave corner between a vertical edge at `lineX` (body to its right) and a circle bulging
// out to the left of it, rounded with radius `rf`; `up` picks the upper or the lower junction.
QPainterPath circleFillet(double lineX, QPointF mc, double radius, double rf, bool up)
{
    const double fx = lineX - rf;
    const double dx = mc.x() - fx;
    const double dy = std::sqrt((radius + rf) * (radius + rf) - dx * dx);
    const QPointF fc(fx, mc.y() + (up ? -dy : dy));
    const QPointF onLine(lineX, fc.y());
    const QPointF onCircle = mc + (fc - mc) * (radius / (radius + rf));
    const double cy = std::sqrt(radius * radius - (lineX - mc.x()) * (lineX - mc.x()));
    const QPointF corner(lineX, mc.y() + (up ? -cy : cy));
    QPainterPath wedge;
    wedge.moveTo(onLine);
    wedge.lineTo(corner + QPointF(1, 0));
    wedge.lineTo(onCircle);
    wedge.lineTo(fc);
    wedge.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(fc, rf, rf);
    return wedge.subtracted(hole);
}

const QPointF MedallionCentre(48, 168);
constexpr double MedallionRadius = 46;

// Panel with a tab on top for the banner and a ball medallion on the left.
QPainterPath windowOutline()
{
    QPainterPath body;
    body.addRoundedRect(QRectF(62, 36, 438, 265), 18, 18);
    QPainterPath tab;
    tab.addRoundedRect(QRectF(186, 0, 314, 90), 16, 16);
    QPainterPath medallion;
    medallion.addEllipse(MedallionCentre, MedallionRadius, MedallionRadius);
    QPainterPath tabFillet;
    tabFillet.addRect(QRectF(172, 22, 15, 15));
    QPainterPath tabHole;
    tabHole.addEllipse(QPointF(172, 22), 14, 14);
    tabFillet = tabFillet.subtracted(tabHole);

    QPainterPath all = body.united(tab).united(medallion).united(tabFillet);
    all = all.united(circleFillet(62.5, MedallionCentre, MedallionRadius, 10, true));
    all = all.united(circleFillet(62.5, MedallionCentre, MedallionRadius, 10, false));
    return all.simplified();
}

// Inside mask (pixel centres in the path) and, for inside pixels, the distance to the outside.
struct Shape
{
    int w = 0, h = 0;
    std::vector<bool> inside;
    std::vector<float> dist;
};

Shape shapeFrom(const QPainterPath &outline, int w, int h)
{
    QImage m(w, h, QImage::Format_ARGB32);
    m.fill(Qt::black);
    {
        QPainter p(&m);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillPath(outline, Qt::white);
    }
    Shape s;
    s.w = w;
    s.h = h;
    s.inside.resize(size_t(w) * h);
    s.dist.assign(size_t(w) * h, 0.f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.inside[y * w + x] = qRed(m.pixel(x, y)) > 127;

    // Outside pixels that touch the inside, the window's border included.
    std::vector<QPoint> edge;
    for (int y = -1; y <= h; ++y) {
        for (int x = -1; x <= w; ++x) {
            const bool in = x >= 0 && y >= 0 && x < w && y < h && s.inside[y * w + x];
            if (in)
                continue;
            bool touches = false;
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const int xx = x + d.x(), yy = y + d.y();
                if (xx >= 0 && yy >= 0 && xx < w && yy < h && s.inside[yy * w + xx])
                    touches = true;
            }
            if (touches)
                edge.push_back(QPoint(x, y));
        }
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!s.inside[y * w + x])
                continue;
            int best = 1 << 30;
            for (const QPoint &e : edge) {
                const int dx = e.x() - x, dy = e.y() - y;
                best = std::min(best, dx * dx + dy * dy);
            }
            s.dist[y * w + x] = float(std::sqrt(double(best)) - 0.5);
        }
    }
    return s;
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

double coverage(double d, double from, double to)
{
    // Antialiased membership of distance d in [from, to).
    return std::clamp(d - from + 0.5, 0.0, 1.0) * std::clamp(to - d + 0.5, 0.0, 1.0);
}

// Frame band, hairline, inner shade and a faint touchline, all following the outline.
void applyFrame(QImage &img, const Shape &s, const Theme &t, double touchline)
{
    for (int y = 0; y < s.h; ++y) {
        for (int x = 0; x < s.w; ++x) {
            const size_t i = size_t(y) * s.w + x;
            if (!s.inside[i]) {
                img.setPixel(x, y, qRgb(0, 0, 0));
                continue;
            }
            const double d = s.dist[i];
            QColor c = img.pixelColor(x, y);
            c = mix(c, QColor(0, 0, 0), 0.35 * std::clamp(1.0 - (d - 6.0) / 7.0, 0.0, 1.0));
            if (touchline > 0)
                c = mix(c, QColor(255, 255, 255), 0.30 * coverage(d, touchline, touchline + 1.2));
            c = mix(c, t.line, coverage(d, 4.3, 5.8));
            const QColor band = mix(t.band.lighter(125), t.band, d / 4.3);
            c = mix(c, band, coverage(d, 0.9, 4.3));
            c = mix(c, t.rim, coverage(d, -1.0, 0.9));
            QRgb rgb = c.rgb();
            if ((rgb & 0xffffff) == 0)
                rgb = qRgb(8, 8, 8);
            img.setPixel(x, y, rgb);
        }
    }
}

void paintBody(QPainter &p, const Theme &t, QSizeF size, double stripeWidth)
{
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0.0, t.bodyTop);
    g.setColorAt(0.5, t.bodyMid);
    g.setColorAt(1.0, t.bodyBottom);
    p.fillRect(QRectF(QPointF(0, 0), size), g);

    // Mowing stripes, a touch lighter and darker in turn.
    const int n = int(size.width() / stripeWidth) + 2;
    for (int i = 0; i < n; ++i) {
        const QColor c = (i % 2 == 0) ? QColor(255, 255, 255, t.stripe) : QColor(0, 0, 0, t.stripe);
        p.fillRect(QRectF(i * stripeWidth, 0, stripeWidth, size.height()), c);
    }

    QRadialGradient glow(t.glowAt, t.glowRadius);
    glow.setColorAt(0.0, t.glow);
    QColor clear = t.glow;
    clear.setAlpha(0);
    glow.setColorAt(1.0, clear);
    p.fillRect(QRectF(QPointF(0, 0), size), glow);

    if (t.stars) {
        QRandomGenerator rng(2004);
        for (int i = 0; i < 70; ++i) {
            const QPointF at(rng.bounded(size.width()), rng.bounded(size.height() * 0.42));
            const int a = 60 + int(rng.bounded(150));
            const double r = 0.4 + rng.bounded(0.7);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(235, 240, 255, a));
            p.drawEllipse(at, r, r);
        }
    }
    if (t.floodlights) {
        for (const QPointF at : {QPointF(70, 40), QPointF(480, 300)}) {
            QRadialGradient beam(at, 210);
            beam.setColorAt(0.0, QColor(210, 225, 255, 70));
            beam.setColorAt(1.0, QColor(210, 225, 255, 0));
            p.fillRect(QRectF(QPointF(0, 0), size), beam);
        }
    }
}

QImage mainWindowPicture(const Theme &t, const Shape &shape)
{
    QImage img(MainW, MainH, QImage::Format_RGB32);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        paintBody(p, t, QSizeF(MainW, MainH), 28);

        // A soft shadow under the banner so it sits in the tab.
        for (int k = 0; k < 5; ++k) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 22));
            p.drawRoundedRect(QRectF(201 - 5 + k, 9 - 4 + k, 267 + 10 - 2 * k, 52 + 10 - 2 * k), 6,
                              6);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(t.line.red(), t.line.green(), t.line.blue(), 150), 1));
        p.drawRoundedRect(QRectF(199.5, 7.5, 270, 55), 3, 3);

        // The medallion: a ball on its centre spot.
        p.setPen(Qt::NoPen);
        QRadialGradient spot(MedallionCentre, 40);
        spot.setColorAt(0.0, t.bodyMid.lighter(125));
        spot.setColorAt(1.0, t.bodyBottom);
        p.setBrush(spot);
        p.drawEllipse(MedallionCentre, 40, 40);
        p.setPen(QPen(QColor(255, 255, 255, 70), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(MedallionCentre, 37.5, 37.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawEllipse(MedallionCentre + QPointF(2, 3), 31, 31);
        drawBall(p, MedallionCentre, 31, 0.25);
    }
    applyFrame(img, shape, t, 9.0);
    return img;
}

Theme originalTheme()
{
    Theme t;
    t.bodyTop = QColor(40, 124, 64);
    t.bodyMid = QColor(26, 98, 50);
    t.bodyBottom = QColor(14, 66, 36);
    t.stripe = 9;
    t.rim = QColor(52, 8, 14);
    t.band = QColor(172, 26, 42);
    t.line = QColor(236, 188, 70);
    t.glow = QColor(255, 226, 130, 70);
    t.glowAt = QPointF(420, 10);
    t.glowRadius = 300;
    return t;
}

Theme nightTheme()
{
    Theme t;
    t.bodyTop = QColor(30, 46, 92);
    t.bodyMid = QColor(18, 30, 66);
    t.bodyBottom = QColor(10, 16, 38);
    t.stripe = 6;
    t.rim = QColor(14, 18, 34);
    t.band = QColor(52, 64, 108);
    t.line = QColor(196, 208, 232);
    t.glow = QColor(120, 150, 255, 40);
    t.glowAt = QPointF(330, 120);
    t.glowRadius = 260;
    t.stars = true;
    t.floodlights = true;
    return t;
}

Theme sunsetTheme()
{
    Theme t;
    t.bodyTop = QColor(190, 86, 46);
    t.bodyMid = QColor(140, 48, 66);
    t.bodyBottom = QColor(58, 22, 60);
    t.stripe = 7;
    t.rim = QColor(40, 8, 26);
    t.band = QColor(96, 20, 52);
    t.line = QColor(244, 196, 96);
    t.glow = QColor(255, 214, 120, 110);
    t.glowAt = QPointF(340, 36);
    t.glowRadius = 230;
    return t;
}

QImage stagePicture()
{
    constexpr int W = 600, H = 450;
    Theme t = originalTheme();
    t.glowAt = QPointF(520, 0);
    t.glowRadius = 380;
    t.glow = QColor(255, 226, 130, 45);
    t.stripe = 6;
    QImage img(W, H, QImage::Format_RGB32);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        paintBody(p, t, QSizeF(W, H), 40);
        // Header band with the heading and the stage list.
        QLinearGradient head(0, 0, 0, 44);
        head.setColorAt(0.0, QColor(8, 40, 22, 150));
        head.setColorAt(1.0, QColor(8, 40, 22, 90));
        p.fillRect(QRectF(0, 0, W, 44), head);
        p.fillRect(QRectF(8, 44, W - 16, 1.5), QColor(236, 188, 70, 170));
        // Calm panels behind the fixture rows and the standings.
        p.setPen(QPen(QColor(255, 255, 255, 40), 1));
        p.setBrush(QColor(0, 26, 12, 80));
        p.drawRoundedRect(QRectF(6.5, 50.5, W - 13, 194), 8, 8);
        p.drawRoundedRect(QRectF(6.5, 278.5, W - 13, 162), 8, 8);
    }
    // Rectangular window: the frame follows the picture's border.
    Shape s;
    s.w = W;
    s.h = H;
    s.inside.assign(size_t(W) * H, true);
    s.dist.resize(size_t(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            s.dist[y * W + x] = float(std::min({x, y, W - 1 - x, H - 1 - y}) + 0.5);
    applyFrame(img, s, t, 0);
    return img;
}

} // namespace

bool makeWindowArt(const QDir &root, const QDir &skins)
{
    const Shape shape = shapeFrom(windowOutline(), MainW, MainH);
    bool ok = true;
    root.mkpath(QStringLiteral("src/ui/art"));
    ok &= save(mainWindowPicture(originalTheme(), shape),
               root.filePath(QStringLiteral("src/ui/art/main-background.png")));
    // Skins go out as lossless pictures; make_art.sh turns them into JPEG without chroma
    // subsampling, which keeps the cut-away edge cleaner.
    for (const auto &[name, theme] : {std::pair{"Night", nightTheme()}, {"Sunset", sunsetTheme()}})
        ok &= save(mainWindowPicture(theme, shape),
                   skins.filePath(QLatin1String(name) + QLatin1String(".png")));
    ok &= save(stagePicture(), root.filePath(QStringLiteral("src/ui/art/stage-background.png")));
    return ok;
}

} // namespace art
