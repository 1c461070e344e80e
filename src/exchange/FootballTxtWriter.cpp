// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/FootballTxtWriter.h"

#include "exchange/Venues.h"

#include <algorithm>

namespace {

constexpr int kNameWidth = 16;

const char *const kMonths[] = {"January",   "February", "March",    "April",
                               "May",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};

// "12/06 17:00" as "June 12 17:00"; the text itself when it is no such kick-off.
QString dateOf(const QString &kickoff)
{
    if (kickoff.size() != 11)
        return kickoff;
    const int day = kickoff.left(2).toInt();
    const int month = kickoff.mid(3, 2).toInt();
    if (month < 1 || month > 12 || day < 1)
        return kickoff;
    return QStringLiteral("%1 %2 %3")
        .arg(QString::fromLatin1(kMonths[month - 1]))
        .arg(day)
        .arg(kickoff.right(5));
}

// Month, day and time, for the order of a round's matches.
QString sortKey(const QString &kickoff)
{
    return kickoff.size() == 11 ? kickoff.mid(3, 2) + kickoff.left(2) + kickoff.right(5) : kickoff;
}

QString padded(const QString &text, int width)
{
    return text.leftJustified(width) + u' ';
}

QString lineOf(const SnapshotMatch &match)
{
    const QString date = dateOf(match.fixture.kickoff).leftJustified(15);
    const QString venue = QStringLiteral("@ ") + Venues::of(match.fixture.stadium).text();
    if (!match.sidesDecided()) {
        return QStringLiteral("# %1%2 v %3  %4  (the sides are not decided yet)")
            .arg(date, match.home, match.away, venue);
    }
    if (!match.isPlayed())
        return date + padded(match.home, kNameWidth) + QStringLiteral("v   ") +
               padded(match.away, kNameWidth) + venue;
    const QString score = match.score.home + u'-' + match.score.away;
    if (!match.hasWholeNumbers()) {
        return QStringLiteral("# %1%2 ?-? %3  %4  (typed as \"%5\" and \"%6\", not a score)")
            .arg(date, match.home, match.away, venue, match.score.home, match.score.away);
    }
    // Wider scores ("10-12") still need their space: a score glued to the name is no score.
    QString line = date + padded(match.home, kNameWidth) + padded(score, 3) +
                   padded(match.away, kNameWidth) + venue;
    if (match.stage != Stage::Group)
        line += QStringLiteral("  # as stored: extra time and any shoot-out included");
    return line;
}

QStringList roundLines(const QString &heading, QList<SnapshotMatch> matches)
{
    std::stable_sort(matches.begin(), matches.end(),
                     [](const SnapshotMatch &a, const SnapshotMatch &b) {
                         return sortKey(a.fixture.kickoff) < sortKey(b.fixture.kickoff);
                     });
    QStringList lines = {QStringLiteral("▪ ") + heading};
    for (const SnapshotMatch &match : matches)
        lines.append(lineOf(match));
    lines.append(QString());
    return lines;
}

} // namespace

QString FootballTxtWriter::write(const TournamentSnapshot &snapshot)
{
    QStringList lines = {
        QStringLiteral("= Euro 2004"),
        QString(),
        QStringLiteral("# The results typed into Calvento 2004."),
        QStringLiteral("# All times are local, WEST (UTC+1)."),
        QStringLiteral("# A knockout score is stored as the program asks for it: the score after "
                       "extra time"),
        QStringLiteral("# plus any penalty shoot-out (2-2, then 6-5 on penalties, is 8-7)."),
        QString(),
    };
    for (int g = 0; g < TournamentSnapshot::kGroups; ++g) {
        lines.append(QStringLiteral("Group %1 |  %2")
                         .arg(Catalogue::groupLetters().at(g).toUpper())
                         .arg(snapshot.groups[std::size_t(g)].teams.join(QStringLiteral("  "))));
    }
    lines.append(QString());
    lines.append(QString());
    for (int g = 0; g < TournamentSnapshot::kGroups; ++g) {
        QList<SnapshotMatch> group;
        for (const SnapshotMatch &match : snapshot.matches) {
            if (match.stage == Stage::Group && match.group == g)
                group.append(match);
        }
        lines +=
            roundLines(QStringLiteral("Group ") + Catalogue::groupLetters().at(g).toUpper(), group);
    }
    lines +=
        roundLines(QStringLiteral("Quarter-finals"), snapshot.stageMatches(Stage::QuarterFinals));
    lines += roundLines(QStringLiteral("Semi-finals"), snapshot.stageMatches(Stage::SemiFinals));
    lines += roundLines(QStringLiteral("Final"), snapshot.stageMatches(Stage::Final));
    return lines.join(u'\n');
}
