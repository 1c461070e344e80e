// SPDX-License-Identifier: GPL-3.0-or-later
// The whole hours between the tournament's clock and the user's, from two zone rules.
//
// All date-times here are plain wall-clock readings: they are carried as QDateTime in UTC only
// so that adding minutes never meets a daylight change of the machine's own zone.
#pragma once

#include "time/TimeZoneRule.h"

#include <QDateTime>

class TimeShift
{
public:
    // When the record's change happens in the given year; 30 Dec 1899 00:00 when it names none.
    static QDateTime transitionDate(const TransitionRecord &record, int year);
    static bool daylightInForce(const QDateTime &localTime, const TimeZoneRule &rule);
    static QDateTime localToUtc(const QDateTime &localTime, const TimeZoneRule &rule);
    static QDateTime utcToLocal(const QDateTime &utc, const TimeZoneRule &rule);

    // Hours to add to a tournament kick-off to show it on the user's clock, for the moment now
    // read on the tournament's clock.
    static int compute(const QDateTime &now, const TimeZoneRule &tournament,
                       const TimeZoneRule &user);

    // The moment the shift is taken at: the opening kick-off, 12 June 2004 17:00 in Portugal.
    // All matches fell in the same summer, so the clocks of that day are the ones to follow, not
    // those of the day the window is opened (Sydney is 9 hours ahead then, 11 in December).
    static QDateTime openingKickoff();
    static constexpr int kTournamentYear = 2004;
    // compute at the opening kick-off. Being on the hour, a zone a half or three quarters of an
    // hour off gets the whole hours below its difference: Kolkata's 21:30 is shown as 21:00,
    // Newfoundland's 13:30 as 13:00. A kick-off is shown early, never late.
    static int forTournament(const TimeZoneRule &tournament, const TimeZoneRule &user);

    // A wall-clock reading as the naive value the functions above take.
    static QDateTime wallClock(QDate date, QTime time);
};
