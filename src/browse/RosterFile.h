// SPDX-License-Identifier: GPL-3.0-or-later
// The one reader of the roster file. Every operation asks it again, so a file changed between
// two operations shows at the second; but the file is parsed only when its size, modification
// or change time, or inode differ from the last parse, since opening a report looks up dozens
// of players and a browser re-reads on every click.
#pragma once

#include "browse/Roster.h"

#include <QString>

#include <functional>
#include <memory>

class RosterFile
{
public:
    // The roster below the App path that is current at each call.
    static RosterFile &shared();

    // Nanoseconds since the epoch on the clock the kernel stamps file times with (the system
    // clock, not core/Clock's date, which tests fix at a day of the tournament).
    using WallClock = std::function<qint64()>;
    static qint64 systemNowNs();

    // Reads path; an empty path reads as a missing file.
    explicit RosterFile(QString path = {}, WallClock now = &RosterFile::systemNowNs);

    // The roster as the file holds it now. The snapshot stays valid however the file changes
    // later, so one operation sees one roster throughout.
    std::shared_ptr<const Roster> read();

    // How many times the file was parsed, for tests and benchmarks.
    int parseCount() const { return m_parseCount; }

private:
    struct Stamp
    {
        bool exists = false;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modified = 0; // nanoseconds
        qint64 changed = 0;  // nanoseconds; moves on every write, even one that resets mtime
        bool operator==(const Stamp &) const = default;
    };
    static Stamp stampOf(const QString &path);

    QString m_path;
    WallClock m_now;
    bool m_followsAppPath = false;
    Stamp m_stamp;
    std::shared_ptr<const Roster> m_roster;
    int m_parseCount = 0;
};
