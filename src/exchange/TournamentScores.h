// SPDX-License-Identifier: GPL-3.0-or-later
// The score texts of all 31 matches as the result files hold them, in fixture order: what an
// import writes and what an export reads. "-" is a match not played.
#pragma once

#include "core/Result.h"
#include "core/TournamentStorage.h"

#include <QList>

#include <array>

struct TournamentScores
{
    static constexpr int kGroups = 4;

    std::array<QList<ScorePair>, kGroups> groups; // six each
    QList<ScorePair> quarterFinals;               // four
    QList<ScorePair> semiFinals;                  // two
    ScorePair final = ScorePair::unplayed();

    bool operator==(const TournamentScores &) const = default;

    static TournamentScores unplayed();
    static Result<TournamentScores> read(const TournamentStorage &storage);

    // Matches with any score typed, half a score included.
    int entered() const;
};
