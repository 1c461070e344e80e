// SPDX-License-Identifier: GPL-3.0-or-later
// The data, text and settings files run to kilobytes. One past this size is damaged: it is
// left unread rather than held in memory several times over while it is decoded.
#pragma once

#include <QString>
#include <QtGlobal>

namespace DataFileLimit {

constexpr qint64 kMaxBytes = 16 * 1024 * 1024;

inline QString tooLarge(const QString &path)
{
    return QStringLiteral("%1 is larger than %2 MB, too large for a data file")
        .arg(path)
        .arg(kMaxBytes / (1024 * 1024));
}

} // namespace DataFileLimit
