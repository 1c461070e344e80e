// SPDX-License-Identifier: GPL-3.0-or-later
// The stored time shift ("TimeDif") as whole hours.
#pragma once

#include <QStringView>

class TimeShiftText
{
public:
    // "-5" gives -5; a decimal rounds to the nearest hour, halves to even; anything that is not
    // a number, or is out of range, gives 0.
    static int toHours(QStringView stored);
};
