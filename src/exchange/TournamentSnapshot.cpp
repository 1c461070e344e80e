// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/TournamentSnapshot.h"

#include "stages/KnockoutBracket.h"

namespace {

constexpr int kCompleteGroup = 12;

bool isWholeNumber(const QString &text)
{
    if (text.isEmpty() || text.size() > 3)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString groupName(int group)
{
    return QStringLiteral("Group ") + Catalogue::groupLetters().at(group).toUpper();
}

} // namespace

bool SnapshotMatch::isPlayed() const
{
    return score.home != u"-" || score.away != u"-";
}

bool SnapshotMatch::hasWholeNumbers() const
{
    return isWholeNumber(score.home) && isWholeNumber(score.away);
}

QString SnapshotMatch::key() const
{
    switch (stage) {
    case Stage::Group:
        return QStringLiteral("group%1-%2").arg(Catalogue::groupLetters().at(group)).arg(number);
    case Stage::QuarterFinals:
        return QStringLiteral("quarterfinal-%1").arg(number);
    case Stage::SemiFinals:
        return QStringLiteral("semifinal-%1").arg(number);
    default:
        return QStringLiteral("final");
    }
}

Result<TournamentSnapshot> TournamentSnapshot::read(const TournamentStorage &storage,
                                                    const AppSettings &settings)
{
    Result<TournamentFixtures> fixtures = TournamentFixtures::read(storage);
    if (!fixtures)
        return Result<TournamentSnapshot>::failure(fixtures.error());
    Result<TournamentScores> scores = TournamentScores::read(storage);
    if (!scores)
        return Result<TournamentSnapshot>::failure(scores.error());
    const auto stored = [&settings](Setting setting) {
        const QString team = settings.get(setting, QString());
        return Catalogue::isTeam(team) ? team : QString();
    };
    return Result<TournamentSnapshot>::success(build(fixtures.value(), scores.value(), stored));
}

TournamentSnapshot TournamentSnapshot::decide(const TournamentFixtures &fixtures,
                                              const TournamentScores &scores)
{
    return build(fixtures, scores, {});
}

QList<SnapshotMatch> TournamentSnapshot::stageMatches(Stage stage) const
{
    QList<SnapshotMatch> found;
    for (const SnapshotMatch &match : matches) {
        if (match.stage == stage)
            found.append(match);
    }
    return found;
}

TournamentSnapshot TournamentSnapshot::build(const TournamentFixtures &fixtures,
                                             const TournamentScores &scores,
                                             const std::function<QString(Setting)> &storedWinner)
{
    TournamentSnapshot snapshot;
    snapshot.groups = fixtures.groups;
    for (int g = 0; g < kGroups; ++g) {
        const GroupFixture &group = fixtures.groups[std::size_t(g)];
        const QList<ScorePair> &groupScores = scores.groups[std::size_t(g)];
        snapshot.tables[std::size_t(g)] = GroupStandings::compute(group.teams, groupScores);
        for (int f = 0; f < TournamentStorage::kGroupFixtures; ++f) {
            const auto [home, away] = GroupStandings::kSides[std::size_t(f)];
            SnapshotMatch match;
            match.stage = Stage::Group;
            match.group = g;
            match.number = f + 1;
            match.round = groupName(g);
            match.home = group.teams.value(home);
            match.away = group.teams.value(away);
            match.fixture = group.fixtures.value(f);
            match.score = groupScores.value(f, ScorePair::unplayed());
            snapshot.matches.append(match);
        }
    }

    // A side: the team when known, else its placeholder.
    const auto side = [](SnapshotMatch &match, bool home, const QString &team,
                         const QString &placeholder) {
        (home ? match.home : match.away) = team.isEmpty() ? placeholder : team;
        (home ? match.homeDecided : match.awayDecided) = !team.isEmpty();
    };
    const auto placing = [&snapshot](int group, bool winner) {
        const GroupTable &table = snapshot.tables[std::size_t(group)];
        if (table.playedCount != kCompleteGroup)
            return QString();
        return winner ? table.winner : table.runnerUp;
    };
    const auto winnerOf = [&storedWinner](const SnapshotMatch &match, Setting key) {
        if (storedWinner)
            return storedWinner(key);
        if (!match.sidesDecided())
            return QString();
        const KnockoutDecision decision =
            KnockoutBracket::decide({match.home, match.away}, match.score);
        return decision.decided ? decision.winner : QString();
    };

    struct QuarterSides
    {
        int winnerOf;
        int runnerUpOf;
    };
    const QuarterSides quarterSides[] = {{0, 1}, {1, 0}, {2, 3}, {3, 2}};
    const Setting quarterKeys[] = {Setting::QuarterWinner1, Setting::QuarterWinner2,
                                   Setting::QuarterWinner3, Setting::QuarterWinner4};
    QStringList quarterWinners;
    for (int k = 0; k < 4; ++k) {
        SnapshotMatch match;
        match.stage = Stage::QuarterFinals;
        match.number = k + 1;
        match.round = QStringLiteral("Quarter-final %1").arg(k + 1);
        const QuarterSides &sides = quarterSides[k];
        const QChar homeLetter = Catalogue::groupLetters().at(sides.winnerOf).toUpper();
        const QChar awayLetter = Catalogue::groupLetters().at(sides.runnerUpOf).toUpper();
        side(match, true, placing(sides.winnerOf, true),
             QStringLiteral("Winner Group ") + homeLetter);
        side(match, false, placing(sides.runnerUpOf, false),
             QStringLiteral("Runner Up Group ") + awayLetter);
        match.fixture = fixtures.quarterFinals.value(k);
        match.score = scores.quarterFinals.value(k, ScorePair::unplayed());
        quarterWinners.append(winnerOf(match, quarterKeys[k]));
        snapshot.matches.append(match);
    }

    const Setting semiKeys[] = {Setting::SemiWinner1, Setting::SemiWinner2};
    QStringList semiWinners;
    for (int k = 0; k < 2; ++k) {
        SnapshotMatch match;
        match.stage = Stage::SemiFinals;
        match.number = k + 1;
        match.round = QStringLiteral("Semi-final %1").arg(k + 1);
        // Semi-final 1: the winners of quarter-finals 1 and 3; semi-final 2: of 2 and 4.
        side(match, true, quarterWinners.at(k),
             QStringLiteral("Winner Quarter-final %1").arg(k + 1));
        side(match, false, quarterWinners.at(k + 2),
             QStringLiteral("Winner Quarter-final %1").arg(k + 3));
        match.fixture = fixtures.semiFinals.value(k);
        match.score = scores.semiFinals.value(k, ScorePair::unplayed());
        semiWinners.append(winnerOf(match, semiKeys[k]));
        snapshot.matches.append(match);
    }

    SnapshotMatch final;
    final.stage = Stage::Final;
    final.number = 1;
    final.round = QStringLiteral("Final");
    side(final, true, semiWinners.at(0), QStringLiteral("Winner Semi-final 1"));
    side(final, false, semiWinners.at(1), QStringLiteral("Winner Semi-final 2"));
    final.fixture = fixtures.final;
    final.score = scores.final;
    snapshot.champion = winnerOf(final, Setting::Champion);
    snapshot.matches.append(final);
    return snapshot;
}
