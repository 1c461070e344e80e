// SPDX-License-Identifier: GPL-3.0-or-later
// The two faults every save through a window is tried on: a folder the program may not write
// (the App folder, or the settings folder for a window that saves only settings) and a full
// file system. One column, "full": false for the read-only folder.
#pragma once

#include <QTest>

namespace FaultyDiskRows {

inline void add(const char *readOnlyFolder = "App folder")
{
    QTest::addColumn<bool>("full");
    QTest::newRow(qPrintable(QStringLiteral("read-only %1").arg(QLatin1String(readOnlyFolder))))
        << false;
    QTest::newRow("full file system") << true;
}

} // namespace FaultyDiskRows
