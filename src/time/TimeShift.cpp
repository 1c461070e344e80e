// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/TimeShift.h"

namespace {

const QDateTime &zeroDate()
{
    static const QDateTime zero = TimeShift::wallClock(QDate(1899, 12, 30), QTime(0, 0));
    return zero;
}

qint64 wholeHours(const QDateTime &t)
{
    return t.toSecsSinceEpoch() >= 0 ? t.toSecsSinceEpoch() / 3600
                                     : (t.toSecsSinceEpoch() - 3599) / 3600;
}

} // namespace

QDateTime TimeShift::wallClock(QDate date, QTime time)
{
    return QDateTime(date, time, Qt::UTC);
}

QDateTime TimeShift::transitionDate(const TransitionRecord &record, int year)
{
    QDateTime date;
    if (record.year != 0) {
        // A fixed day: out-of-range days and months roll over as a calendar does.
        const QDate first = QDate(year, 1, 1).addMonths(record.month - 1);
        date = wallClock(first.addDays(record.day - 1), QTime(0, 0));
    } else {
        QDate latest;
        int count = 0;
        if (record.month >= 1 && record.month <= 12) {
            for (int d = 1; d <= 31; ++d) {
                const QDate day(year, record.month, d);
                if (!day.isValid())
                    break;
                if (day.dayOfWeek() % 7 == record.dayOfWeek) {
                    latest = day;
                    if (++count == record.day)
                        break;
                }
            }
        }
        if (!latest.isValid())
            return zeroDate();
        date = wallClock(latest, QTime(0, 0));
    }
    return date.addSecs(record.hour * 3600 + record.minute * 60 + record.second);
}

bool TimeShift::daylightInForce(const QDateTime &localTime, const TimeZoneRule &rule)
{
    const int year = localTime.date().year();
    const QDateTime start = transitionDate(rule.daylightDate, year);
    const QDateTime end = transitionDate(rule.standardDate, year);
    if (start == end)
        return false;
    if (start < end)
        return start < localTime && localTime < end;
    return localTime > start || localTime < end;
}

QDateTime TimeShift::localToUtc(const QDateTime &localTime, const TimeZoneRule &rule)
{
    const int minutes =
        daylightInForce(localTime, rule) ? rule.bias + rule.daylightBias : rule.bias;
    return localTime.addSecs(qint64(minutes) * 60);
}

QDateTime TimeShift::utcToLocal(const QDateTime &utc, const TimeZoneRule &rule)
{
    const QDateTime candidate = utc.addSecs(-qint64(rule.bias + rule.daylightBias) * 60);
    if (daylightInForce(candidate, rule))
        return candidate;
    return utc.addSecs(-qint64(rule.bias) * 60);
}

int TimeShift::compute(const QDateTime &now, const TimeZoneRule &tournament,
                       const TimeZoneRule &user)
{
    const QDateTime n = wallClock(now.date(), QTime(now.time().hour(), now.time().minute()));
    const QDateTime u = localToUtc(n, tournament);
    const QDateTime l = utcToLocal(u, user);
    return int(wholeHours(l) - wholeHours(n));
}

QDateTime TimeShift::openingKickoff()
{
    return wallClock(QDate(kTournamentYear, 6, 12), QTime(17, 0));
}

int TimeShift::forTournament(const TimeZoneRule &tournament, const TimeZoneRule &user)
{
    return compute(openingKickoff(), tournament, user);
}
