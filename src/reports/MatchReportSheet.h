// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the match report window shows, worked out from the report file, the roster and
// the fixture handed over, so the window only places texts and pictures. Paths come from the
// safe builders: a referee or stadium name that would leave its folder gives no path.
#pragma once

#include "core/AppPaths.h"
#include "reports/MatchReport.h"

#include <QString>

#include <array>

struct MatchReportHandOver;

class MatchReportSheet
{
public:
    enum class Card { None, Yellow, Red };

    struct LineupRow
    {
        QString text; // "7-Luis Figo"; empty when the shirt number names no rostered player
        Card card = Card::None;
    };
    using Lineup = std::array<LineupRow, 11>;

    static MatchReportSheet build(const MatchReportHandOver &fixture, const MatchReport &report,
                                  const Roster &roster,
                                  const AppPaths &paths = AppPaths::current());

    static QString goalsHeading() { return QStringLiteral("Goals : \n"); }
    static QString substitutionsHeading() { return QStringLiteral("Substitutions :\n"); }
    // In place of a player the roster does not name, so the line still reads.
    static QString unknownPlayer() { return QStringLiteral("unknown"); }

    QString homeName; // upper case
    QString awayName;
    QString homeFlag; // full paths; empty when the name is unsafe
    QString awayFlag;
    int homeScore = 0;
    int awayScore = 0;
    Lineup homeLineup;
    Lineup awayLineup;
    QString goals;
    QString substitutions;
    QString comment;
    QString referee;
    QString refereePhoto;
    QString stadiumAnimation;
};
