// SPDX-License-Identifier: GPL-3.0-or-later
// Tells a terminal import that the program is running. The running program holds a shared
// flock() on "running.lock" beside the settings file for as long as it runs; an import takes it
// exclusively, which it cannot while any copy of the program holds it. The kernel drops the lock
// with its process, so a program that was killed blocks nothing.
//
// Beside the settings rather than in a data folder: the knockout winners live in the settings,
// which the copy run from the build folder and the installed one share, while each has result
// files of its own. Either copy running would write its windows' scores back over an import.
#pragma once

#include "core/FileLock.h"
#include "core/Result.h"

#include <QString>

#include <memory>

class RunningLock
{
public:
    // In the settings file's folder.
    static QString path();

    // The running program's hold, taken at once or after a short wait for an import in
    // progress; without it the program runs all the same.
    void holdWhileRunning();
    bool isHeld() const { return m_lock && m_lock->isLocked(); }

    // For an import: the lock alone, or an error saying that the program runs. A program that
    // holds it itself steps back first and takes its shared hold again on release.
    class Exclusive
    {
    public:
        Exclusive(Exclusive &&) = default;
        ~Exclusive();

    private:
        friend class RunningLock;
        Exclusive(std::unique_ptr<FileLock> lock, RunningLock *owner);
        std::unique_ptr<FileLock> m_lock;
        RunningLock *m_owner = nullptr;
    };
    // own: the caller is a running program holding its shared lock.
    static Result<Exclusive> takeExclusive(RunningLock *own = nullptr);

private:
    std::unique_ptr<FileLock> m_lock;
};
