// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/DaySearch.h"

#include "core/Clock.h"
#include "stages/GroupStandings.h"
#include "time/KickoffTime.h"
#include "time/TimeShift.h"

#include <QTimeZone>

#include <algorithm>
#include <array>

namespace {

constexpr int kCompleteGroup = 12;

const QString kGroupStage = QStringLiteral("Group Stage");
const QString kQuarterFinals = QStringLiteral("Quarter Finals");
const QString kSemifinal = QStringLiteral("Semifinal");
const QString kFinal = QStringLiteral("Final");

QString timeOf(const Fixture &fixture)
{
    return fixture.kickoff.right(5);
}

// A match found on the day, and when it kicks off on the user's clock.
struct Found
{
    QDateTime kickoff;
    QString stage;
    QString home;
    QString away;
    QString time;
};

// The stored kick-off moved onto the user's clock; nothing when it cannot be read.
std::optional<QDateTime> shiftedKickoff(const Fixture &fixture, int shift)
{
    const std::optional<QDateTime> stored =
        KickoffTime::englishdate(fixture.kickoff, TimeShift::kTournamentYear);
    if (!stored)
        return std::nullopt;
    return stored->addSecs(qint64(shift) * 3600);
}

// The slots as the search fills them: a counter that picks the next one.
class SlotWriter
{
public:
    explicit SlotWriter(TodayMatchesHandOver &members)
        : m_members(members)
    {
    }

    void store(const Found &match)
    {
        DaySearch::SlotRef slot = DaySearch::slot(m_members, m_counter);
        slot.stage = match.stage;
        slot.home = match.home;
        slot.away = match.away;
        slot.time = match.time;
        ++m_counter;
    }

private:
    TodayMatchesHandOver &m_members;
    int m_counter = 1;
};

struct QuarterSides
{
    char16_t winnerOf;   // the home side wins this group
    char16_t runnerUpOf; // the away side is second in this one
};

// Quarter-final k: winner of one group against the runner-up of another.
constexpr std::array<QuarterSides, 4> kQuarterSides = {{
    {u'a', u'b'},
    {u'b', u'a'},
    {u'c', u'd'},
    {u'd', u'c'},
}};

} // namespace

DaySearch::DaySearch(TournamentStorage storage, AppSettings settings)
    : m_storage(std::move(storage))
    , m_settings(settings)
{
}

QDate DaySearch::today() const
{
    const QTimeZone picked(m_settings.get(Setting::TimeZone).trimmed().toLatin1());
    const QDateTime now = Clock::now();
    return picked.isValid() ? now.toTimeZone(picked).date() : now.date();
}

QString DaySearch::dayKey(QDate day)
{
    return QStringLiteral("%1/%2")
        .arg(day.day(), 2, 10, QLatin1Char('0'))
        .arg(day.month(), 2, 10, QLatin1Char('0'));
}

DaySearch::SlotRef DaySearch::slot(TodayMatchesHandOver &m, int number)
{
    switch (number) {
    case 2:
        return {m.partido2, m.homet2, m.awayt2, m.hourp2};
    case 3:
        return {m.partido3, m.homet3, m.awayt3, m.hourp3};
    case 4:
        return {m.partido4, m.homet4, m.awayt4, m.hourp4};
    default:
        return {m.Partido1, m.Homet1, m.Awayt1, m.Hourp1};
    }
}

void DaySearch::emptySlots(TodayMatchesHandOver &members)
{
    for (int number = 1; number <= kSlots; ++number) {
        SlotRef s = slot(members, number);
        s.stage.clear();
        s.home.clear();
        s.away.clear();
        s.time.clear();
    }
}

Result<QStringList> DaySearch::run(QDate day, int shift, TodayMatchesHandOver &members) const
{
    using Outcome = Result<QStringList>;
    // Everything is read first, so that a file that fails leaves no half-made day behind.
    std::array<GroupFixture, 4> groups;
    std::array<GroupTable, 4> tables;
    QStringList unreadResults;
    const QList<QChar> &letters = Catalogue::groupLetters();
    for (int g = 0; g < 4; ++g) {
        Result<GroupFixture> fixture = m_storage.readGroupFixture(letters.at(g));
        if (!fixture)
            return Outcome::failure(fixture.error());
        groups[g] = fixture.takeValue();
    }
    for (int g = 0; g < 4; ++g) {
        // Results only decide the knockout's sides: without them the group is undecided and
        // its sides keep their placeholders, but the day's matches are still there to list.
        Result<QList<ScorePair>> scores = m_storage.readResults(
            TournamentStorage::groupResultsName(letters.at(g)), TournamentStorage::kGroupFixtures);
        if (!scores) {
            unreadResults.append(scores.error());
            scores = Result<QList<ScorePair>>::success(
                QList<ScorePair>(TournamentStorage::kGroupFixtures, ScorePair::unplayed()));
        }
        tables[g] = GroupStandings::compute(groups[g].teams, scores.value());
    }
    const auto knockout = [this](Stage stage) {
        return m_storage.readKnockoutFixtures(TournamentStorage::stageFixtureName(stage),
                                              Catalogue::stage(stage).matches);
    };
    const Result<QList<Fixture>> quarters = knockout(Stage::QuarterFinals);
    if (!quarters)
        return Outcome::failure(quarters.error());
    const Result<QList<Fixture>> semis = knockout(Stage::SemiFinals);
    if (!semis)
        return Outcome::failure(semis.error());
    const Result<QList<Fixture>> finals = knockout(Stage::Final);
    if (!finals)
        return Outcome::failure(finals.error());

    TodayMatchesHandOver found = members;
    for (int number = 1; number < kSlots; ++number) {
        SlotRef s = slot(found, number);
        s.stage.clear();
        s.home.clear();
        s.away.clear();
        s.time.clear();
    }
    found.diadehoy = dayKey(day);

    // A match is on the day when its kick-off falls on it on the user's clock: in Tokyo the
    // opening match of 12/06 17:00 is played at 01:00 on the 13th.
    QList<Found> matches;
    const auto consider = [&](const Fixture &fixture, const QString &stage, const QString &home,
                              const QString &away) {
        const std::optional<QDateTime> kickoff = shiftedKickoff(fixture, shift);
        if (kickoff && kickoff->date().day() == day.day() && kickoff->date().month() == day.month())
            matches.append({*kickoff, stage, home, away, timeOf(fixture)});
    };

    for (const GroupFixture &group : groups) {
        for (int f = 0; f < TournamentStorage::kGroupFixtures; ++f) {
            const auto [home, away] = GroupStandings::kSides[std::size_t(f)];
            consider(group.fixtures.at(f), kGroupStage, group.teams.at(home), group.teams.at(away));
        }
    }

    const auto tableOf = [&tables](char16_t letter) -> const GroupTable & {
        return tables[std::size_t(letter - u'a')];
    };
    for (int k = 0; k < quarters.value().size() && k < int(kQuarterSides.size()); ++k) {
        const QuarterSides &sides = kQuarterSides[std::size_t(k)];
        const GroupTable &homeTable = tableOf(sides.winnerOf);
        const GroupTable &awayTable = tableOf(sides.runnerUpOf);
        const QString homeLetter = QChar(sides.winnerOf).toUpper();
        const QString awayLetter = QChar(sides.runnerUpOf).toUpper();
        const QString home = homeTable.playedCount == kCompleteGroup
                                 ? homeTable.winner
                                 : QStringLiteral("Winner Group ") + homeLetter;
        const QString away = awayTable.playedCount == kCompleteGroup
                                 ? awayTable.runnerUp
                                 : QStringLiteral("Runner Up Group ") + awayLetter;
        consider(quarters.value().at(k), kQuarterFinals, home, away);
    }

    // Semi-final 1 pairs the winners of quarter-finals 1 and 3, semi-final 2 those of 2 and 4.
    const std::array<std::pair<Setting, Setting>, 2> semiSides = {
        {{Setting::QuarterWinner1, Setting::QuarterWinner3},
         {Setting::QuarterWinner2, Setting::QuarterWinner4}}};
    const std::array<std::pair<const char *, const char *>, 2> semiPlaceholders = {
        {{"Winner 1/8 P1", "Winner 1/8 P3"}, {"Winner 1/8 P2", "Winner 1/8 P4"}}};
    for (int k = 0; k < semis.value().size() && k < 2; ++k) {
        const auto [homeSetting, awaySetting] = semiSides[std::size_t(k)];
        const auto [homeDefault, awayDefault] = semiPlaceholders[std::size_t(k)];
        consider(semis.value().at(k), kSemifinal,
                 m_settings.get(homeSetting, QString::fromLatin1(homeDefault)),
                 m_settings.get(awaySetting, QString::fromLatin1(awayDefault)));
    }

    consider(finals.value().first(), kFinal,
             m_settings.get(Setting::SemiWinner1, QStringLiteral("Winner Semifinal P1")),
             m_settings.get(Setting::SemiWinner2, QStringLiteral("Winner Semifinal P2")));

    // In kick-off order; matches played at the same time keep the order of the files.
    std::stable_sort(matches.begin(), matches.end(),
                     [](const Found &a, const Found &b) { return a.kickoff < b.kickoff; });
    SlotWriter slots(found);
    for (const Found &match : std::as_const(matches))
        slots.store(match);

    members = found;
    return Outcome::success(unreadResults);
}
