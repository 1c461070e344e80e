// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/StadiumSpots.h"

#include <algorithm>

namespace {

// The spot grown to the smallest click area, then by reach pixels on the sides given: away from
// a neighbour that nearly touches it.
QRect clickAreaOf(const QRect &spot, int left, int up, int right, int down)
{
    const int wider = std::max(0, StadiumSpots::kMinimumClick - spot.width());
    const int taller = std::max(0, StadiumSpots::kMinimumClick - spot.height());
    return spot.adjusted(-wider / 2 - left, -taller / 2 - up, wider - wider / 2 + right,
                         taller - taller / 2 + down);
}

constexpr int kReach = 4;

// The squared distance from the pixel to the square's centre, counted in half pixels so that a
// centre between two pixels stays a whole number.
qint64 distance(const QRect &spot, QPoint pixel)
{
    const qint64 dx = 2 * pixel.x() - (2 * spot.left() + spot.width() - 1);
    const qint64 dy = 2 * pixel.y() - (2 * spot.top() + spot.height() - 1);
    return dx * dx + dy * dy;
}

} // namespace

const std::array<StadiumSpots::Spot, StadiumSpots::kCount> &StadiumSpots::all()
{
    const auto spot = [](const QString &key, const QString &name, const QRect &square, int left = 0,
                         int up = 0, int right = 0, int down = 0) {
        return Spot{key, square, clickAreaOf(square, left, up, right, down), name};
    };
    // Dragao lies up and left of Bessa, Alvalade just above Luz.
    static const std::array<Spot, kCount> spots{{
        spot(QStringLiteral("Braga"), QStringLiteral("Braga stadium"), QRect(98, 61, 9, 9)),
        spot(QStringLiteral("Guimaraes"), QStringLiteral("Guimar\u00e3es stadium"),
             QRect(112, 72, 9, 9)),
        spot(QStringLiteral("Dragao"), QStringLiteral("Drag\u00e3o stadium, Porto"),
             QRect(83, 94, 9, 9), kReach, kReach, 0, 0),
        spot(QStringLiteral("Bessa"), QStringLiteral("Bessa stadium, Porto"), QRect(91, 104, 9, 9),
             0, 0, kReach, kReach),
        spot(QStringLiteral("Aveiro"), QStringLiteral("Aveiro stadium"), QRect(80, 144, 10, 9)),
        spot(QStringLiteral("Coimbra"), QStringLiteral("Coimbra stadium"), QRect(104, 186, 9, 9)),
        spot(QStringLiteral("Leiria"), QStringLiteral("Leiria stadium"), QRect(80, 224, 9, 9)),
        spot(QStringLiteral("Alvalade"), QStringLiteral("Alvalade stadium, Lisbon"),
             QRect(56, 296, 9, 9), 0, kReach, 0, 0),
        spot(QStringLiteral("Luz"), QStringLiteral("Luz stadium, Lisbon"), QRect(56, 306, 9, 9), 0,
             0, 0, kReach),
        spot(QStringLiteral("Faro-Loul\u00e9"), QStringLiteral("Faro-Loul\u00e9 stadium"),
             QRect(136, 445, 9, 9)),
    }};
    return spots;
}

int StadiumSpots::at(QPoint pixel)
{
    const auto &spots = all();
    int best = -1;
    qint64 bestDistance = 0;
    for (int i = 0; i < kCount; ++i) {
        const Spot &spot = spots[std::size_t(i)];
        if (!spot.clickArea.contains(pixel))
            continue;
        const qint64 away = distance(spot.spot, pixel);
        if (best < 0 || away < bestDistance) {
            best = i;
            bestDistance = away;
        }
    }
    return best;
}

QRegion StadiumSpots::clickRegion(int index)
{
    QRegion region;
    if (index < 0 || index >= kCount)
        return region;
    const QRect area = all()[std::size_t(index)].clickArea;
    // Row by row, in runs: an area is some 20 pixels square.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int start = -1;
        for (int x = area.left(); x <= area.right() + 1; ++x) {
            const bool mine = x <= area.right() && at(QPoint(x, y)) == index;
            if (mine && start < 0)
                start = x;
            if (!mine && start >= 0) {
                region += QRect(start, y, x - start, 1);
                start = -1;
            }
        }
    }
    return region;
}

int StadiumSpots::indexOf(const QString &key)
{
    const auto &spots = all();
    const auto found = std::find_if(spots.begin(), spots.end(),
                                    [&key](const Spot &spot) { return spot.key == key; });
    return found == spots.end() ? -1 : int(found - spots.begin());
}

QColor StadiumSpots::rgb(Colour colour)
{
    switch (colour) {
    case Colour::Red:
        return QColor(255, 0, 0);
    case Colour::Green:
        return QColor(0, 128, 0);
    case Colour::LightYellow:
        return QColor(255, 255, 192);
    }
    return {};
}

void StadiumSpots::select(int index)
{
    m_colours.fill(Colour::Red);
    if (index >= 0 && index < kCount)
        m_colours[std::size_t(index)] = Colour::Green;
}

void StadiumSpots::tick()
{
    for (Colour &colour : m_colours) {
        if (colour == Colour::Green) {
            colour = Colour::LightYellow;
            return;
        }
        if (colour == Colour::LightYellow)
            colour = Colour::Green;
    }
}

bool StadiumSpots::isBlinking() const
{
    return std::any_of(m_colours.begin(), m_colours.end(),
                       [](Colour colour) { return colour != Colour::Red; });
}
