// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the fan's tournament as Football.TXT, the way openfootball's Euro 2004 file is laid out:
// the group definitions, then each round under its "▪" heading, matches by kick-off with their
// venue. A knockout score is written as the program stores it, the score after extra time plus
// any shoot-out, with a remark saying so. What the format cannot hold (a knockout side not yet
// decided, a score typed as a letter) is kept as a comment line, which a reader skips: such a
// fixture reads back as not played.
#pragma once

#include "exchange/TournamentSnapshot.h"

#include <QString>

class FootballTxtWriter
{
public:
    static QString write(const TournamentSnapshot &snapshot);
};
