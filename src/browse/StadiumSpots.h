// SPDX-License-Identifier: GPL-3.0-or-later
// The ten red spots of the stadium map: where each is drawn, where it takes clicks, and the
// blink of the one selected. A drawn spot is 9 pixels wide, too small a target for a hand; each
// takes clicks over at least 16 x 16 pixels, and the Porto and Lisbon pairs, which nearly touch,
// reach further away from each other. Where two areas overlap the nearer spot takes the click.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>

#include <array>

class StadiumSpots
{
public:
    static constexpr int kCount = 10;

    struct Spot
    {
        QString key;     // the stadium key, also the name of its folder
        QRect spot;      // the red square, in map pixels
        QRect clickArea; // the spot's own 16 x 16 and more, before overlaps are shared out
        QString name;    // what a screen reader and the tooltip call it
    };

    static constexpr int kMinimumClick = 16;

    enum class Colour { Red, Green, LightYellow };

    static const std::array<Spot, kCount> &all();
    // The spot whose click area holds the pixel, the nearer one (by its square's centre) where
    // two do, the northern one of two as near; -1 for none.
    static int at(QPoint pixel);
    // The pixels that pick the spot: its click area less what a nearer spot takes.
    static QRegion clickRegion(int index);
    static int indexOf(const QString &key);
    static QColor rgb(Colour colour);

    // All red, then the spot green; an unknown index leaves them all red.
    void select(int index);
    // One blink step: the first green spot turns light yellow and the step ends; light yellow
    // spots met before it turn green. Red spots stay.
    void tick();
    Colour colour(int index) const { return m_colours.at(std::size_t(index)); }
    // Whether a tick would change anything: a timer need only run while this holds.
    bool isBlinking() const;

private:
    std::array<Colour, kCount> m_colours{};
};
