// SPDX-License-Identifier: GPL-3.0-or-later
// Replaces a file in one step through QSaveFile, with the checks QSaveFile leaves out. Its
// commit() neither looks at the flush of its own write buffer nor at the sync, so on a full disk
// it would put an empty or cut file in place of the old one and report success.
#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

class AtomicFile
{
public:
    // Writes bytes to path: afterwards the file holds them all, or is as it was. permissions,
    // when given, are set before the first byte. The error is only the reason ("No space left on
    // device"), for the caller to put after the file's name.
    static Status write(const QString &path, const QByteArray &bytes,
                        QFileDevice::Permissions permissions = {});
};
