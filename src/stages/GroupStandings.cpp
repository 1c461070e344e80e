// SPDX-License-Identifier: GPL-3.0-or-later
#include "stages/GroupStandings.h"

namespace {

// Scores come from a text box; a long run of digits must not overflow the sums.
constexpr int kMaxScore = 1000000;

bool isDraw(int fixture, const ScorePair &score, int home, int away)
{
    // The first fixture compares values, the others compare the texts as typed.
    return fixture == 0 ? home == away : score.home == score.away;
}

} // namespace

const TeamStanding &GroupTable::atPlace(int place) const
{
    for (const TeamStanding &team : teams) {
        if (team.rank == 3 - place)
            return team;
    }
    return teams.at(place);
}

int GroupStandings::scoreValue(QStringView text)
{
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            break;
        value = std::min(value * 10 + (c.unicode() - u'0'), kMaxScore);
    }
    return value;
}

GroupTable GroupStandings::compute(const QStringList &teams, const QList<ScorePair> &scores)
{
    GroupTable table;
    for (int i = 0; i < TournamentStorage::kGroupTeams; ++i)
        table.teams.append({teams.value(i)});

    for (int f = 0; f < TournamentStorage::kGroupFixtures && f < scores.size(); ++f) {
        TeamStanding &home = table.teams[kSides[f].first];
        TeamStanding &away = table.teams[kSides[f].second];
        const ScorePair &score = scores.at(f);
        // A half-typed score, an emptied box or a letter counts nothing, not even goals.
        if (!score.isPlayed())
            continue;
        const int h = scoreValue(score.home);
        const int a = scoreValue(score.away);

        home.goalsFor += h;
        home.goalsAgainst += a;
        away.goalsFor += a;
        away.goalsAgainst += h;

        if (h > a) {
            home.points += 3;
        } else if (a > h) {
            away.points += 3;
        } else if (isDraw(f, score, h, a)) {
            home.points += 1;
            away.points += 1;
        } else {
            continue;
        }
        ++home.played;
        ++away.played;
    }

    // Points, then goal difference, then goals scored, then the file order: each criterion
    // outweighs everything after it, so the four ratings always differ.
    std::array<int, TournamentStorage::kGroupTeams> rating{};
    for (int i = 0; i < TournamentStorage::kGroupTeams; ++i) {
        const TeamStanding &t = table.teams.at(i);
        rating[i] = TournamentStorage::kGroupTeams - 1 - i;
        for (int j = 0; j < TournamentStorage::kGroupTeams; ++j) {
            if (j == i)
                continue;
            const TeamStanding &o = table.teams.at(j);
            rating[i] += (o.points < t.points ? 1000 : 0) +
                         (o.difference() < t.difference() ? 100 : 0) +
                         (o.goalsFor < t.goalsFor ? 10 : 0);
        }
    }
    for (int i = 0; i < TournamentStorage::kGroupTeams; ++i) {
        TeamStanding &t = table.teams[i];
        for (int j = 0; j < TournamentStorage::kGroupTeams; ++j) {
            if (rating[j] < rating[i])
                ++t.rank;
        }
        table.playedCount += t.played;
        if (t.rank == 3)
            table.winner = t.team;
        else if (t.rank == 2)
            table.runnerUp = t.team;
    }
    return table;
}

Result<GroupTable> GroupStandings::computeFromFiles(const TournamentStorage &storage, QChar group)
{
    const Result<GroupFixture> fixture = storage.readGroupFixture(group);
    if (!fixture)
        return Result<GroupTable>::failure(fixture.error());
    const Result<QList<ScorePair>> scores = storage.readResults(
        TournamentStorage::groupResultsName(group), TournamentStorage::kGroupFixtures);
    if (!scores)
        return Result<GroupTable>::failure(scores.error());
    return Result<GroupTable>::success(compute(fixture.value().teams, scores.value()));
}
