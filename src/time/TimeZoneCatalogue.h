// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of time zones the local-time window offers: one entry per Windows zone, built
// from the IANA database, each with a display name that starts with its standard offset, its
// standard and daylight names and its rule for the given year.
#pragma once

#include "core/Result.h"
#include "time/TimeZoneRule.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QTimeZone;

struct TimeZoneEntry
{
    QString display;      // "(GMT+01:00) Amsterdam, Berlin, ..."
    QString standardName; // the Windows zone name, which is also its standard-time name
    QString daylightName;
    QString mapId;
    QByteArray ianaId; // the zone whose rules the entry carries, kept as the user's pick
    TimeZoneRule rule;
};

class TimeZoneCatalogue
{
public:
    // Ordered by the offset each entry shows, west to east, then by its display name; zoneIds
    // is the zone list Qt reads from the machine's database.
    static QList<TimeZoneEntry> build(int year, const QList<QByteArray> &zoneIds);
    static QList<TimeZoneEntry> build(int year);
    // As build, or why there is no catalogue: a list naming no place means no database.
    static Result<QList<TimeZoneEntry>> load(int year, const QList<QByteArray> &zoneIds);
    static TimeZoneEntry entry(const QByteArray &windowsId, int year);
    // The standard name of the machine's zone (TZ is honoured); empty when it has none.
    static QString currentStandardName();
    // The zone's offsets and daylight transitions of the year as a recurring rule.
    static TimeZoneRule ruleFor(const QTimeZone &zone, int year);
    static QString offsetText(int biasMinutes);
    // The entry a stored IANA id names: the one carrying that zone, else the one of its Windows
    // zone (another place on the same clock, or an older name of it); -1 when none does.
    static int indexOf(const QList<TimeZoneEntry> &entries, const QByteArray &ianaId);
    // The display name of the entry a stored IANA id names, without building the catalogue;
    // empty when none does.
    static QString displayOf(const QByteArray &ianaId, int year);
};
