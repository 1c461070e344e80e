// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/MatchReportSheet.h"

#include "core/HandOver.h"

#include <algorithm>

namespace {

// The team code of a side: the first three letters of its name in upper case.
QString codeOf(const QString &team)
{
    return team.left(3).toUpper();
}

bool listed(const ShirtList &list, int number)
{
    return std::find(list.cbegin(), list.cend(), number) != list.cend();
}

MatchReportSheet::Lineup lineup(const Roster &roster, const QString &code, const ShirtList &shirts,
                                const ShirtList &bookings, const ShirtList &sentOff)
{
    MatchReportSheet::Lineup rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Player *player = roster.find(code, shirts.at(i));
        if (!player)
            continue;
        // Each row keeps its place, so a name stays level with its card marker.
        rows[i].text = QString::number(shirts.at(i)) + u'-' + player->name;
        if (listed(sentOff, shirts.at(i)))
            rows[i].card = MatchReportSheet::Card::Red;
        else if (listed(bookings, shirts.at(i)))
            rows[i].card = MatchReportSheet::Card::Yellow;
    }
    return rows;
}

QString minuteText(const ReportEvent &event)
{
    return event.minute ? QString::number(*event.minute) : QStringLiteral("?");
}

} // namespace

MatchReportSheet MatchReportSheet::build(const MatchReportHandOver &fixture,
                                         const MatchReport &report, const Roster &roster,
                                         const AppPaths &paths)
{
    MatchReportSheet sheet;
    const QString homeCode = codeOf(fixture.teamaso1);
    const QString awayCode = codeOf(fixture.teamaso2);
    sheet.homeName = fixture.teamaso1.toUpper();
    sheet.awayName = fixture.teamaso2.toUpper();
    sheet.homeFlag = paths.flag(fixture.teamaso1);
    sheet.awayFlag = paths.flag(fixture.teamaso2);
    sheet.comment = report.comment;
    sheet.referee = report.referee;
    sheet.refereePhoto = paths.refereeFile(report.referee, QStringLiteral("photo.jpg"));
    sheet.stadiumAnimation = paths.stadiumFile(fixture.stad1, QStringLiteral("movie.swf"));
    sheet.homeLineup =
        lineup(roster, homeCode, report.homeLineup, report.homeBookings, report.homeSentOff);
    sheet.awayLineup =
        lineup(roster, awayCode, report.awayLineup, report.awayBookings, report.awaySentOff);
    std::tie(sheet.homeScore, sheet.awayScore) = report.score(roster, homeCode, awayCode);

    sheet.goals = goalsHeading();
    sheet.substitutions = substitutionsHeading();
    for (const ReportEvent &event : report.events) {
        const QString lead = QStringLiteral("\n ") + minuteText(event) + QStringLiteral("' - ");
        const QString tail = QStringLiteral(" - ") + event.note;
        if (event.kind == u"GOAL") {
            if (const Player *scorer = roster.find(event.teamCode, event.first))
                sheet.goals +=
                    lead + scorer->name + QStringLiteral(" (") + event.teamCode + u')' + tail;
            if (const Player *own = roster.find(event.teamCode, event.second))
                sheet.goals += lead + own->name + QStringLiteral(" (") + event.teamCode +
                               QStringLiteral(") Own goal") + tail;
        } else if (event.kind == u"SUB") {
            const Player *leaving = roster.find(event.teamCode, event.first);
            if (!leaving)
                continue;
            const Player *coming = roster.find(event.teamCode, event.second);
            sheet.substitutions += lead + (coming ? coming->name : unknownPlayer()) +
                                   QStringLiteral(" for ") + leaving->name + QStringLiteral(" (") +
                                   event.teamCode + u')' + tail;
        }
    }
    return sheet;
}
