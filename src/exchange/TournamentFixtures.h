// SPDX-License-Identifier: GPL-3.0-or-later
// Every fixture of the tournament as the fixture files give it: the four groups with their teams,
// and the stadium and kick-off of each of the 31 matches.
#pragma once

#include "core/Result.h"
#include "core/TournamentStorage.h"

#include <QList>

#include <array>

struct TournamentFixtures
{
    static constexpr int kGroups = 4;

    std::array<GroupFixture, kGroups> groups;
    QList<Fixture> quarterFinals; // four
    QList<Fixture> semiFinals;    // two
    Fixture final;

    static Result<TournamentFixtures> read(const TournamentStorage &storage);
};
