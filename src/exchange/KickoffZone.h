// SPDX-License-Identifier: GPL-3.0-or-later
// What the user's kick-off times are called on paper: the zone picked in the local-time window
// with the offset the shift gives, or the offset alone ("UTC+8") when no zone was ever picked.
// The stored kick-offs are Portugal's summer time, one hour ahead of UTC.
#pragma once

#include "core/AppSettings.h"

#include <QString>

class KickoffZone
{
public:
    // "UTC+8" for a shift of 7 hours; "UTC" for -1.
    static QString utcOffsetText(int shiftHours);
    // The zone's list entry without its "(GMT+08:00)", and the offset after it.
    static QString label(const QString &zoneName, int shiftHours);
    static QString label(const AppSettings &settings);
    static int shiftHours(const AppSettings &settings);
};
