// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/KickoffZone.h"

#include "time/TimeShiftText.h"
#include "time/TimeZoneCatalogue.h"

namespace {

// Portugal's summer time: the clock every stored kick-off is read on.
constexpr int kTournamentUtcHours = 1;

} // namespace

QString KickoffZone::utcOffsetText(int shiftHours)
{
    const int hours = shiftHours + kTournamentUtcHours;
    if (hours == 0)
        return QStringLiteral("UTC");
    return (hours > 0 ? QStringLiteral("UTC+") : QStringLiteral("UTC-")) +
           QString::number(std::abs(hours));
}

QString KickoffZone::label(const QString &zoneName, int shiftHours)
{
    QString name = zoneName.trimmed();
    // The list shows each zone after its standard offset, "(GMT+08:00) Beijing, ...": the
    // offset that counts in June is the one the shift gives.
    if (name.startsWith(u'(')) {
        const qsizetype close = name.indexOf(u')');
        name = close > 0 ? name.mid(close + 1).trimmed() : QString();
    }
    const QString offset = utcOffsetText(shiftHours);
    return name.isEmpty() ? offset : name + QStringLiteral(" (") + offset + u')';
}

QString KickoffZone::label(const AppSettings &settings)
{
    // The zone as the local-time window lists it, found from the IANA id it stored.
    const QByteArray picked = settings.get(Setting::TimeZone).trimmed().toLatin1();
    return label(TimeZoneCatalogue::displayOf(picked, 2004), shiftHours(settings));
}

int KickoffZone::shiftHours(const AppSettings &settings)
{
    return TimeShiftText::toHours(settings.get(Setting::TimeShift));
}
