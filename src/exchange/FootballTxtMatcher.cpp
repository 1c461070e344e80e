// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/FootballTxtMatcher.h"

#include "exchange/TeamNames.h"
#include "stages/GroupStandings.h"
#include "stages/KnockoutBracket.h"

#include <QRegularExpression>

#include <array>
#include <optional>

namespace {

constexpr int kCompleteGroup = 12;

enum class Round { Unknown, Group, QuarterFinals, SemiFinals, Final, NotPlayedAtThisTournament };

struct RoundName
{
    Round round = Round::Unknown;
    QChar letter; // of "Group A"; null when the heading names no group
};

RoundName classify(const QString &heading)
{
    const QString name = heading.toLower();
    if (name.isEmpty())
        return {};
    if (name.contains(u"quarter") || name.startsWith(u"1/4"))
        return {Round::QuarterFinals, {}};
    if (name.contains(u"semi") || name.startsWith(u"1/2"))
        return {Round::SemiFinals, {}};
    if (name.contains(u"third") || name.contains(u"3rd") || name.startsWith(u"1/8") ||
        name.contains(u"round of 16") || name.contains(u"last 16") || name.contains(u"eighth") ||
        name.contains(u"play-off") || name.contains(u"playoff"))
        return {Round::NotPlayedAtThisTournament, {}};
    if (name.contains(u"final"))
        return {Round::Final, {}};
    if (const qsizetype group = name.indexOf(u"group"); group >= 0) {
        static const QRegularExpression parts(QStringLiteral("[\\s,:-]+"));
        const QStringList after = name.mid(group + 5).split(parts, Qt::SkipEmptyParts);
        if (!after.isEmpty() && after.first().size() == 1 && after.first().at(0).isLetter())
            return {Round::Group, after.first().at(0).toUpper()};
        return {Round::Group, {}};
    }
    if (name.startsWith(u"matchday"))
        return {Round::Group, {}};
    return {};
}

QString roundTitle(Round round)
{
    switch (round) {
    case Round::QuarterFinals:
        return QStringLiteral("quarter-final");
    case Round::SemiFinals:
        return QStringLiteral("semi-final");
    case Round::Final:
        return QStringLiteral("final");
    default:
        return QStringLiteral("match");
    }
}

QChar groupLetter(int group)
{
    return Catalogue::groupLetters().at(group).toUpper();
}

QString teamList(const QStringList &teams)
{
    if (teams.size() < 2)
        return teams.join(QString());
    return teams.mid(0, teams.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           teams.last();
}

// A side the results have decided, or what the program calls it until then.
struct Side
{
    QString team;
    QString placeholder;
    QString name() const { return team.isEmpty() ? placeholder : team; }
};

struct Pairing
{
    Side home;
    Side away;
    QString text() const { return home.name() + QStringLiteral(" v ") + away.name(); }
};

struct KnockoutLine
{
    const FootballTxtMatch *match = nullptr;
    QString home;
    QString away;
    Round round = Round::Unknown;
    bool taken = false;
};

ScorePair scoreOf(const FootballTxtMatch &match, bool swapped)
{
    if (!match.score)
        return ScorePair::unplayed();
    int home = match.score->home;
    int away = match.score->away;
    if (match.penalties) {
        home += match.penalties->home;
        away += match.penalties->away;
    }
    if (swapped)
        std::swap(home, away);
    return {QString::number(home), QString::number(away)};
}

bool sameDay(const FootballTxtDate &date, const Fixture &fixture)
{
    return fixture.kickoff.size() >= 5 && fixture.kickoff.left(2).toInt() == date.day &&
           fixture.kickoff.mid(3, 2).toInt() == date.month;
}

class Matching
{
public:
    Matching(const FootballTxtDocument &document, const TournamentFixtures &fixtures)
        : m_document(document)
        , m_fixtures(fixtures)
    {
        m_matched.scores = TournamentScores::unplayed();
    }

    FootballTxtMatcher::Matched run()
    {
        if (!checkGroupDefinitions() || !takeGroupMatches())
            return m_matched;
        if (m_document.matches.isEmpty())
            return refuse(0, QStringLiteral("it lists no match of Euro 2004"));

        std::array<GroupTable, TournamentFixtures::kGroups> tables;
        bool groupsPlayed = true;
        for (int g = 0; g < TournamentFixtures::kGroups; ++g) {
            tables[std::size_t(g)] = GroupStandings::compute(
                m_fixtures.groups[std::size_t(g)].teams, m_matched.scores.groups[std::size_t(g)]);
            groupsPlayed = groupsPlayed && tables[std::size_t(g)].playedCount == kCompleteGroup;
        }
        const auto placing = [&tables](int group, bool winner) {
            const GroupTable &table = tables[std::size_t(group)];
            Side side;
            if (table.playedCount == kCompleteGroup)
                side.team = winner ? table.winner : table.runnerUp;
            side.placeholder =
                (winner ? QStringLiteral("Winner Group ") : QStringLiteral("Runner Up Group ")) +
                groupLetter(group);
            return side;
        };
        const QList<Pairing> quarters = {{placing(0, true), placing(1, false)},
                                         {placing(1, true), placing(0, false)},
                                         {placing(2, true), placing(3, false)},
                                         {placing(3, true), placing(2, false)}};
        QStringList quarterWinners;
        if (!takeRound(Round::QuarterFinals, quarters, groupsPlayed,
                       QStringLiteral("the quarter-finals are played once every group match has "
                                      "its result"),
                       m_matched.scores.quarterFinals, quarterWinners))
            return m_matched;

        const auto winnerOf = [](const QStringList &winners, int match, const QString &title) {
            return Side{winners.at(match), title + QString::number(match + 1)};
        };
        const QString quarterTitle = QStringLiteral("Winner Quarter-final ");
        const QList<Pairing> semis = {
            {winnerOf(quarterWinners, 0, quarterTitle), winnerOf(quarterWinners, 2, quarterTitle)},
            {winnerOf(quarterWinners, 1, quarterTitle), winnerOf(quarterWinners, 3, quarterTitle)}};
        QStringList semiWinners;
        if (!takeRound(Round::SemiFinals, semis, !quarterWinners.contains(QString()),
                       QStringLiteral("the semi-finals are played once every quarter-final has "
                                      "its winner"),
                       m_matched.scores.semiFinals, semiWinners))
            return m_matched;

        const QString semiTitle = QStringLiteral("Winner Semi-final ");
        const QList<Pairing> final = {
            {winnerOf(semiWinners, 0, semiTitle), winnerOf(semiWinners, 1, semiTitle)}};
        QList<ScorePair> finalScore = {ScorePair::unplayed()};
        QStringList champion;
        if (!takeRound(Round::Final, final, !semiWinners.contains(QString()),
                       QStringLiteral("the final is played once both semi-finals have their "
                                      "winner"),
                       finalScore, champion))
            return m_matched;
        m_matched.scores.final = finalScore.first();

        for (const KnockoutLine &line : m_knockout) {
            if (line.taken)
                continue;
            // Under no heading, a group match given twice ends up here.
            if (const GroupPlace place = findGroupMatch(line.home, line.away); place.group >= 0) {
                return refuse(
                    line.match->line,
                    QStringLiteral("%1 v %2 is listed twice: also on line %3")
                        .arg(line.home, line.away)
                        .arg(m_groupLines[std::size_t(place.group)][std::size_t(place.fixture)]));
            }
            return refuse(
                line.match->line,
                QStringLiteral("%1 v %2 is not a match of Euro 2004").arg(line.home, line.away));
        }
        return m_matched;
    }

private:
    FootballTxtMatcher::Matched refuse(int line, const QString &reason)
    {
        m_matched.errorLine = line;
        m_matched.error = reason;
        return m_matched;
    }

    bool checkGroupDefinitions()
    {
        for (const FootballTxtGroup &group : m_document.groups) {
            const QString letter = group.name.split(u' ', Qt::SkipEmptyParts).last().toUpper();
            const int index = letter.size() == 1 ? int(letter.at(0).unicode() - u'A') : -1;
            if (index < 0 || index >= TournamentFixtures::kGroups) {
                refuse(
                    group.line,
                    QStringLiteral("Euro 2004 had no %1: its groups were A to D").arg(group.name));
                return false;
            }
            QStringList teams;
            for (const QString &run : group.teams) {
                const QStringList named = TeamNames::split(run);
                if (named.isEmpty()) {
                    refuse(group.line, QStringLiteral("unknown team \"%1\"").arg(run));
                    return false;
                }
                teams += named;
            }
            QStringList ours = m_fixtures.groups[std::size_t(index)].teams;
            QStringList sorted = teams;
            ours.sort();
            sorted.sort();
            if (sorted != ours) {
                refuse(group.line,
                       QStringLiteral("Group %1 of Euro 2004 was %2, not %3")
                           .arg(letter, teamList(m_fixtures.groups[std::size_t(index)].teams),
                                teamList(teams)));
                return false;
            }
        }
        return true;
    }

    struct GroupPlace
    {
        int group = -1;
        int fixture = -1;
        bool swapped = false;
    };

    GroupPlace findGroupMatch(const QString &home, const QString &away) const
    {
        for (int g = 0; g < TournamentFixtures::kGroups; ++g) {
            const QStringList &teams = m_fixtures.groups[std::size_t(g)].teams;
            for (int f = 0; f < TournamentStorage::kGroupFixtures; ++f) {
                const auto [h, a] = GroupStandings::kSides[std::size_t(f)];
                if (teams.value(h) == home && teams.value(a) == away)
                    return {g, f, false};
                if (teams.value(h) == away && teams.value(a) == home)
                    return {g, f, true};
            }
        }
        return {};
    }

    int groupOf(const QString &team) const
    {
        for (int g = 0; g < TournamentFixtures::kGroups; ++g) {
            if (m_fixtures.groups[std::size_t(g)].teams.contains(team))
                return g;
        }
        return -1;
    }

    bool takeGroupMatches()
    {
        for (const FootballTxtMatch &match : m_document.matches) {
            const QString home = TeamNames::resolve(match.home);
            const QString away = TeamNames::resolve(match.away);
            for (const QString &name : {match.home, match.away}) {
                if (TeamNames::resolve(name).isEmpty()) {
                    refuse(match.line, QStringLiteral("unknown team \"%1\"").arg(name));
                    return false;
                }
            }
            if (home == away) {
                refuse(match.line, QStringLiteral("%1 cannot play itself").arg(home));
                return false;
            }
            const RoundName round = classify(match.round);
            if (round.round == Round::NotPlayedAtThisTournament) {
                refuse(match.line,
                       QStringLiteral("Euro 2004 had no \"%1\": after the groups came the "
                                      "quarter-finals, the semi-finals and the final")
                           .arg(match.round));
                return false;
            }
            const GroupPlace place = findGroupMatch(home, away);
            bool inGroups = false;
            if (round.round == Round::Group) {
                if (place.group < 0) {
                    refuse(match.line,
                           QStringLiteral("%1 v %2 is not a group match of Euro 2004: %1 played "
                                          "in Group %3, %2 in Group %4")
                               .arg(home, away, groupLetter(groupOf(home)),
                                    groupLetter(groupOf(away))));
                    return false;
                }
                if (!round.letter.isNull() && round.letter != groupLetter(place.group)) {
                    refuse(match.line,
                           QStringLiteral("%1 v %2 is a Group %3 match, not one of Group %4")
                               .arg(home, away, groupLetter(place.group), round.letter));
                    return false;
                }
                inGroups = true;
            } else if (round.round == Round::Unknown && place.group >= 0 &&
                       m_groupLines[std::size_t(place.group)][std::size_t(place.fixture)] == 0) {
                // Under no heading, the same two teams may meet again in the knockout stage
                // (Portugal and Greece did); the date tells, when there is one.
                const Fixture &fixture =
                    m_fixtures.groups[std::size_t(place.group)].fixtures.at(place.fixture);
                inGroups = !match.date || sameDay(*match.date, fixture);
            }
            if (!inGroups) {
                m_knockout.append({&match, home, away, round.round, false});
                continue;
            }
            int &taken = m_groupLines[std::size_t(place.group)][std::size_t(place.fixture)];
            if (taken != 0) {
                refuse(match.line, QStringLiteral("%1 v %2 is listed twice: also on line %3")
                                       .arg(home, away)
                                       .arg(taken));
                return false;
            }
            if (match.extraTime || match.penalties) {
                refuse(match.line, QStringLiteral("a group match has no extra time and no "
                                                  "penalty shoot-out"));
                return false;
            }
            taken = match.line;
            m_matched.scores.groups[std::size_t(place.group)][place.fixture] =
                scoreOf(match, place.swapped);
            ++m_matched.listed;
        }
        return true;
    }

    // Takes the lines of one knockout round; winners receives each match's winner, or an empty
    // text while the match decides none.
    bool takeRound(Round round, const QList<Pairing> &sides, bool playable,
                   const QString &notPlayable, QList<ScorePair> &scores, QStringList &winners)
    {
        QList<int> lines(sides.size(), 0);
        for (KnockoutLine &line : m_knockout) {
            if (line.taken || (line.round != round && line.round != Round::Unknown))
                continue;
            int found = -1;
            bool swapped = false;
            for (int k = 0; k < sides.size(); ++k) {
                const Pairing &pairing = sides.at(k);
                if (pairing.home.team.isEmpty() || pairing.away.team.isEmpty())
                    continue;
                if (pairing.home.team == line.home && pairing.away.team == line.away) {
                    found = k;
                } else if (pairing.home.team == line.away && pairing.away.team == line.home) {
                    found = k;
                    swapped = true;
                }
                if (found >= 0)
                    break;
            }
            if (found < 0) {
                if (line.round == Round::Unknown)
                    continue;
                QStringList pairings;
                for (const Pairing &pairing : sides)
                    pairings.append(pairing.text());
                const QString title = roundTitle(round);
                refuse(line.match->line,
                       QStringLiteral("%1 v %2 is not a %3 of Euro 2004: by the results above, "
                                      "the %4 %5")
                           .arg(line.home, line.away, title,
                                sides.size() > 1 ? title + QStringLiteral("s are")
                                                 : title + QStringLiteral(" is"),
                                teamList(pairings)));
                return false;
            }
            if (lines.at(found) != 0) {
                refuse(line.match->line, QStringLiteral("%1 v %2 is listed twice: also on line %3")
                                             .arg(line.home, line.away)
                                             .arg(lines.at(found)));
                return false;
            }
            if (line.match->score && !playable) {
                refuse(line.match->line, QStringLiteral("%1 v %2 has a result, but %3")
                                             .arg(line.home, line.away, notPlayable));
                return false;
            }
            lines[found] = line.match->line;
            line.taken = true;
            scores[found] = scoreOf(*line.match, swapped);
            ++m_matched.listed;
        }
        winners.clear();
        for (int k = 0; k < sides.size(); ++k) {
            const KnockoutMatch match{sides.at(k).home.team, sides.at(k).away.team};
            const KnockoutDecision decision = KnockoutBracket::decide(match, scores.at(k));
            winners.append(decision.decided ? decision.winner : QString());
        }
        return true;
    }

    const FootballTxtDocument &m_document;
    const TournamentFixtures &m_fixtures;
    FootballTxtMatcher::Matched m_matched;
    std::array<std::array<int, TournamentStorage::kGroupFixtures>, TournamentFixtures::kGroups>
        m_groupLines{};
    QList<KnockoutLine> m_knockout;
};

} // namespace

FootballTxtMatcher::Matched FootballTxtMatcher::match(const FootballTxtDocument &document,
                                                      const TournamentFixtures &fixtures)
{
    return Matching(document, fixtures).run();
}
