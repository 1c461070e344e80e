// SPDX-License-Identifier: GPL-3.0-or-later
// Finds each match of a Football.TXT document among the fixtures of this tournament and turns it
// into the score texts a fan would have typed. A group match is known by its two teams; a knockout
// match by its round and the sides the results above it send through, worked out by the same rules
// the stage windows follow. A knockout result is only taken where the program would let it be
// typed: the quarter-finals once every group match has a result, and so on. A shoot-out is stored
// as the program asks for one, the score after extra time plus the shoot-out (2-2, 6-5 on
// penalties is 8-7).
//
// The document is the whole tournament: a fixture it does not list is not played.
#pragma once

#include "exchange/FootballTxtReader.h"
#include "exchange/TournamentFixtures.h"
#include "exchange/TournamentScores.h"

class FootballTxtMatcher
{
public:
    struct Matched
    {
        TournamentScores scores;
        int listed = 0;    // matches of the document found among the fixtures
        int errorLine = 0; // 1-based; 0 when the fault belongs to no single line
        QString error;
        bool ok() const { return error.isEmpty(); }
    };

    static Matched match(const FootballTxtDocument &document, const TournamentFixtures &fixtures);
};
