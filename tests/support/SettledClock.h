// SPDX-License-Identifier: GPL-3.0-or-later
// A wall clock for readers that do not trust a file changed within their clock's grain: it always
// stands a second after the file's last change, so a test reads a file it just wrote at once
// instead of waiting for the grain to pass.
#pragma once

#include <QString>

#include <functional>

namespace SettledClock {

// Nanoseconds since the epoch, a second after path's last change (its modification or status
// change, the later); 0 when the file cannot be looked at.
std::function<qint64()> after(const QString &path);

} // namespace SettledClock
