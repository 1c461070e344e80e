// SPDX-License-Identifier: GPL-3.0-or-later
// The fan's tournament at one moment, as the exports show it: every match with its stadium,
// kick-off, score and sides, the group tables and the champion. A knockout side is the team the
// results have sent through, or what stands for it until they do ("Winner Group A"), named as the
// calendar window names it.
#pragma once

#include "core/AppSettings.h"
#include "core/Result.h"
#include "core/TournamentStorage.h"
#include "exchange/TournamentFixtures.h"
#include "exchange/TournamentScores.h"
#include "stages/GroupStandings.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>

struct SnapshotMatch
{
    Stage stage = Stage::Group;
    int group = -1; // 0 to 3 for a group match
    int number = 0; // 1-based, within its group's fixture order or its round
    QString round;  // "Group A", "Quarter-final 1", "Semi-final 2", "Final"
    QString home;
    QString away;
    bool homeDecided = true;
    bool awayDecided = true;
    Fixture fixture; // stadium and stored kick-off
    ScorePair score;

    bool sidesDecided() const { return homeDecided && awayDecided; }
    bool isPlayed() const;        // any score typed
    bool hasWholeNumbers() const; // both scores typed as numbers ("2", "10")
    // "home_away" style key that never changes: groupa-6, quarterfinal-1, final.
    QString key() const;
};

struct TournamentSnapshot
{
    static constexpr int kGroups = TournamentFixtures::kGroups;

    std::array<GroupFixture, kGroups> groups;
    std::array<GroupTable, kGroups> tables;
    // The 24 group matches (group A's six in fixture order, then B, C, D), the quarter-finals,
    // the semi-finals and the final: 31 in all.
    QList<SnapshotMatch> matches;
    QString champion; // empty while the final has no winner

    // As the windows show it: the knockout winners are the ones the settings store holds.
    static Result<TournamentSnapshot> read(const TournamentStorage &storage,
                                           const AppSettings &settings);
    // The winners decided from the scores alone, for a tournament that is not stored.
    static TournamentSnapshot decide(const TournamentFixtures &fixtures,
                                     const TournamentScores &scores);

    QList<SnapshotMatch> stageMatches(Stage stage) const;

private:
    // storedWinner gives the stored team of a winner key, or nothing to decide it from the score.
    static TournamentSnapshot build(const TournamentFixtures &fixtures,
                                    const TournamentScores &scores,
                                    const std::function<QString(Setting)> &storedWinner);
};
