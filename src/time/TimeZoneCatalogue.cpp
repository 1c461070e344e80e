// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/TimeZoneCatalogue.h"

#include "time/TimeZoneAliases.h"

#include <QDateTime>
#include <QSet>
#include <QTimeZone>

#include <algorithm>

namespace {

constexpr int kMaxPlaces = 5;

// The tournament's zone: Windows groups Lisbon with London, whose rules are the same.
const QByteArray kGmtId = "GMT Standard Time";
const QByteArray kLisbon = "Europe/Lisbon";

TransitionRecord recordOf(const QDateTime &localChange)
{
    const QDate date = localChange.date();
    TransitionRecord record;
    record.month = quint16(date.month());
    record.dayOfWeek = quint16(date.dayOfWeek() % 7);
    const int occurrence = (date.day() - 1) / 7 + 1;
    record.day = quint16(date.day() + 7 > date.daysInMonth() ? 5 : occurrence);
    record.hour = quint16(localChange.time().hour());
    record.minute = quint16(localChange.time().minute());
    record.second = quint16(localChange.time().second());
    return record;
}

QString placeName(const QByteArray &ianaId)
{
    QString place = QString::fromLatin1(ianaId.mid(ianaId.lastIndexOf('/') + 1));
    return place.replace(u'_', u' ');
}

// The name a place goes by now: Qt's table still says "Asia/Calcutta", the database links it to
// "Asia/Kolkata". A link to a zone Qt's table names itself ("Asia/Kuwait" to "Asia/Riyadh") is
// another place on the same clock and keeps its own name.
QByteArray currentName(const QByteArray &ianaId)
{
    const TimeZoneAliases &aliases = TimeZoneAliases::system();
    const QByteArray zone = aliases.target(ianaId);
    if (zone != ianaId && QTimeZone::ianaIdToWindowsId(zone).isEmpty())
        return zone;
    return ianaId;
}

QStringList placesOf(const QByteArray &windowsId, const QByteArray &representative)
{
    QStringList places;
    QList<QByteArray> ids = QTimeZone::windowsIdToIanaIds(windowsId);
    std::sort(ids.begin(), ids.end());
    // The zone whose rules the entry carries is always named.
    ids.removeAll(representative);
    ids.prepend(representative);
    for (const QByteArray &id : ids) {
        // Etc/GMT+2 names no place; America/Indiana/Vevay and the like are too local.
        if (id.startsWith("Etc/") || id.count('/') != 1)
            continue;
        const QString place = placeName(currentName(id));
        if (!places.contains(place))
            places.append(place);
    }
    if (places.size() > kMaxPlaces)
        places.resize(kMaxPlaces);
    std::sort(places.begin(), places.end());
    return places;
}

// The zone list Qt reads names only places, so the zones without one ("UTC", the whole-hour
// "Etc/GMT+n" zones) would be missing, and with them the zone of many a machine.
QList<QByteArray> candidateIds(const QList<QByteArray> &zoneIds)
{
    QList<QByteArray> ids = zoneIds;
    ids << "Etc/UTC"
        << "Etc/GMT";
    for (int hours = 1; hours <= 14; ++hours) {
        ids << "Etc/GMT-" + QByteArray::number(hours);
        if (hours <= 12)
            ids << "Etc/GMT+" + QByteArray::number(hours);
    }
    ids << QTimeZone::systemTimeZoneId();
    return ids;
}

QByteArray windowsIdOf(const QByteArray &ianaId)
{
    QByteArray windowsId = QTimeZone::ianaIdToWindowsId(ianaId);
    // Qt knows "UTC" and "GMT" only under their "Etc/" names.
    if (windowsId.isEmpty() && !ianaId.contains('/'))
        windowsId = QTimeZone::ianaIdToWindowsId("Etc/" + ianaId);
    // Nor does it know every name of a zone: Asia/Kolkata only as Asia/Calcutta.
    if (windowsId.isEmpty()) {
        for (const QByteArray &other : TimeZoneAliases::system().othersOf(ianaId)) {
            windowsId = QTimeZone::ianaIdToWindowsId(other);
            if (!windowsId.isEmpty())
                break;
        }
    }
    return windowsId;
}

// The zone whose rules a Windows zone carries, under whichever of its names the database has.
QTimeZone representativeOf(const QByteArray &windowsId)
{
    const QByteArray id =
        windowsId == kGmtId ? kLisbon : QTimeZone::windowsIdToDefaultIanaId(windowsId);
    QTimeZone zone(id);
    if (zone.isValid() || id.isEmpty())
        return zone;
    for (const QByteArray &other : TimeZoneAliases::system().othersOf(id)) {
        zone = QTimeZone(other);
        if (zone.isValid())
            break;
    }
    return zone;
}

} // namespace

QString TimeZoneCatalogue::offsetText(int biasMinutes)
{
    if (biasMinutes == 0)
        return QStringLiteral("(GMT)");
    const int offset = -biasMinutes;
    const int magnitude = std::abs(offset);
    return QStringLiteral("(GMT%1%2:%3)")
        .arg(QChar(offset > 0 ? u'+' : u'-'))
        .arg(magnitude / 60, 2, 10, QLatin1Char('0'))
        .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}

TimeZoneRule TimeZoneCatalogue::ruleFor(const QTimeZone &zone, int year)
{
    TimeZoneRule rule;
    const QDateTime midYear(QDate(year, 7, 1), QTime(0, 0), Qt::UTC);
    rule.bias = -zone.standardTimeOffset(midYear) / 60;

    const QDateTime from(QDate(year, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime to(QDate(year + 1, 1, 1), QTime(0, 0), Qt::UTC);
    // The catalogue's rule has a lower offset and, while daylight time is in force, a higher
    // one. Some zones write their lower offset as a negative daylight saving (Morocco's
    // Ramadan, Ireland's winter): their change to the higher offset is the return to standard.
    const QList<QTimeZone::OffsetData> changes = zone.transitions(from, to);
    const bool negative =
        std::any_of(changes.begin(), changes.end(), [](const QTimeZone::OffsetData &change) {
            return change.daylightTimeOffset < 0;
        });
    std::optional<QTimeZone::OffsetData> toDaylight;
    std::optional<QTimeZone::OffsetData> toStandard;
    for (const QTimeZone::OffsetData &change : changes) {
        const bool higher =
            negative ? change.daylightTimeOffset == 0 : change.daylightTimeOffset > 0;
        const bool lower =
            negative ? change.daylightTimeOffset < 0 : change.daylightTimeOffset == 0;
        if (higher && !toDaylight)
            toDaylight = change;
        else if (lower && !toStandard)
            toStandard = change;
    }
    if (!toDaylight || !toStandard)
        return rule; // no daylight time this year

    const int standard = toStandard->offsetFromUtc;
    const int daylight = toDaylight->offsetFromUtc;
    rule.bias = -standard / 60;
    rule.daylightBias = -(daylight - standard) / 60;
    // Each change is written as the clock read it just before the change.
    rule.daylightDate = recordOf(toDaylight->atUtc.toUTC().addSecs(standard));
    rule.standardDate = recordOf(toStandard->atUtc.toUTC().addSecs(daylight));
    return rule;
}

TimeZoneEntry TimeZoneCatalogue::entry(const QByteArray &windowsId, int year)
{
    const QTimeZone zone = representativeOf(windowsId);
    const QByteArray representative =
        windowsId == kGmtId ? kLisbon : QTimeZone::windowsIdToDefaultIanaId(windowsId);
    TimeZoneEntry entry;
    entry.standardName = QString::fromLatin1(windowsId);
    entry.ianaId = representative;
    entry.daylightName =
        QString(entry.standardName).replace(QStringLiteral("Standard"), QStringLiteral("Daylight"));
    entry.rule = ruleFor(zone, year);

    QStringList places = placesOf(windowsId, representative);
    QString name = places.isEmpty() ? entry.standardName : places.join(QStringLiteral(", "));
    if (windowsId == "UTC")
        name = QStringLiteral("Coordinated Universal Time");
    if (windowsId == kGmtId)
        name = QStringLiteral("Greenwich Mean Time: ") + name;
    entry.display = offsetText(entry.rule.bias) + u' ' + name;
    return entry;
}

QList<TimeZoneEntry> TimeZoneCatalogue::build(int year)
{
    return build(year, QTimeZone::availableTimeZoneIds());
}

Result<QList<TimeZoneEntry>> TimeZoneCatalogue::load(int year, const QList<QByteArray> &zoneIds)
{
    // Without its database Qt still offers "UTC" and the fixed offsets it knows by itself.
    const bool placeNamed = std::any_of(zoneIds.begin(), zoneIds.end(),
                                        [](const QByteArray &id) { return id.contains('/'); });
    if (!placeNamed) {
        return Result<QList<TimeZoneEntry>>::failure(
            QStringLiteral("No time-zone data was found on this computer, so the kick-off times "
                           "cannot be shown in your local time.\n\nThe data comes with the "
                           "\"tzdata\" package: install it and open this window again."));
    }
    return Result<QList<TimeZoneEntry>>::success(build(year, zoneIds));
}

QList<TimeZoneEntry> TimeZoneCatalogue::build(int year, const QList<QByteArray> &zoneIds)
{
    QSet<QByteArray> seen;
    QList<QByteArray> windowsIds;
    for (const QByteArray &iana : candidateIds(zoneIds)) {
        const QByteArray windowsId = windowsIdOf(iana);
        if (!windowsId.isEmpty() && !seen.contains(windowsId) &&
            representativeOf(windowsId).isValid()) {
            seen.insert(windowsId);
            windowsIds.append(windowsId);
        }
    }

    QList<TimeZoneEntry> entries;
    entries.reserve(windowsIds.size());
    for (const QByteArray &id : windowsIds) {
        TimeZoneEntry e = entry(id, year);
        // Only the tournament's own entry may be taken for Greenwich.
        if (id != kGmtId)
            e.display.replace(QStringLiteral("Greenwich"), QStringLiteral("GMT"));
        entries.append(e);
    }
    // As every zone picker lists them: west to east by the offset the entry shows, then by the
    // places it names.
    std::sort(entries.begin(), entries.end(), [](const TimeZoneEntry &a, const TimeZoneEntry &b) {
        if (a.rule.bias != b.rule.bias)
            return a.rule.bias > b.rule.bias;
        return QString::compare(a.display, b.display, Qt::CaseInsensitive) < 0;
    });
    return entries;
}

int TimeZoneCatalogue::indexOf(const QList<TimeZoneEntry> &entries, const QByteArray &ianaId)
{
    if (ianaId.isEmpty())
        return -1;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).ianaId == ianaId)
            return i;
    }
    const QString windowsId = QString::fromLatin1(windowsIdOf(ianaId));
    if (windowsId.isEmpty())
        return -1;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).standardName == windowsId)
            return i;
    }
    return -1;
}

QString TimeZoneCatalogue::displayOf(const QByteArray &ianaId, int year)
{
    const QByteArray windowsId = ianaId.isEmpty() ? QByteArray() : windowsIdOf(ianaId);
    return windowsId.isEmpty() ? QString() : entry(windowsId, year).display;
}

QString TimeZoneCatalogue::currentStandardName()
{
    return QString::fromLatin1(windowsIdOf(QTimeZone::systemTimeZoneId()));
}
