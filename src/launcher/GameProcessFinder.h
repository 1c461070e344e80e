// SPDX-License-Identifier: GPL-3.0-or-later
// Finds the running football game among the user's processes and ends it. Under Wine the game
// shows up as the Windows program in the first argument of its command line and as its short
// name, so both are looked at, by the same rule that finds the game's file.
#pragma once

#include "core/Result.h"

#include <QString>

#include <chrono>
#include <optional>

#include <sys/types.h>
#include <unistd.h>

// Where and when the program started a game: only a process run from that Wine prefix (its
// WINEPREFIX) that began at or after that moment can be that game. Another prefix's game, or
// one started before, belongs to someone or something else.
struct GameOrigin
{
    QString winePrefix;
    quint64 startTicks = 0; // clock ticks since boot, as the kernel counts a process's start
};

class GameProcessFinder
{
public:
    // procRoot is /proc on a running system; tests hand in a tree of their own, with the owner
    // they want matched.
    explicit GameProcessFinder(QString procRoot = QStringLiteral("/proc"),
                               uid_t owner = ::geteuid());

    // The most recently started process of the owner whose program is the game's
    // (GameCommandLine::isProgramName) and, when an origin is given, that comes from it;
    // nothing when none runs.
    std::optional<pid_t> newestGame(const std::optional<GameOrigin> &origin = std::nullopt) const;

    // The clock the kernel counts start times with, now.
    static quint64 ticksNow();
    // When the process started, from procRoot/<pid>/stat; nothing when it cannot be read.
    std::optional<quint64> startTicksOf(pid_t pid) const;

    // Asks the process to end and returns at once; when it is still there after the grace
    // period it is forced, as long as the application runs. A process already gone is no failure.
    static Status end(pid_t pid, std::chrono::milliseconds grace = std::chrono::milliseconds(2000));

private:
    struct Candidate
    {
        pid_t pid = 0;
        quint64 startTime = 0;
    };
    std::optional<Candidate> candidate(const QString &folder, pid_t pid,
                                       const std::optional<GameOrigin> &origin) const;

    QString m_procRoot;
    uid_t m_owner;
};
