// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/TimeShiftText.h"

#include <QString>

#include <cmath>
#include <limits>

int TimeShiftText::toHours(QStringView stored)
{
    const QString text = stored.trimmed().toString();
    bool ok = false;
    const int whole = text.toInt(&ok);
    if (ok)
        return whole;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return 0;
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max())
        return 0;
    return int(rounded);
}
