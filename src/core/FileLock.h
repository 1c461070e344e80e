// SPDX-License-Identifier: GPL-3.0-or-later
// An exclusive flock() on a lock file that stays in place, held for the object's lifetime. The
// kernel drops the lock with its process, so a copy killed in the middle of a save leaves nothing
// for the next one to wait out. (QLockFile's files, left empty by a kill between creating and
// filling them, or as a chain of ".rmlock" files by kills during its takeover, held every later
// save until Qt's 30 s took them for stale.)
#pragma once

#include <QString>

class FileLock
{
public:
    // A shared lock stands beside other shared ones and keeps out an exclusive one.
    enum class Mode { Exclusive, Shared };

    // Waits up to timeoutMs for the lock (0: one try); isLocked() tells whether it was taken.
    FileLock(const QString &path, int timeoutMs, Mode mode = Mode::Exclusive);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    bool isLocked() const { return m_fd >= 0; }
    // Why the lock was not taken: the system's reason, or another copy holding it.
    const QString &errorString() const { return m_error; }
    // The lock was not taken because someone else holds it (not for a fault of the disk).
    bool isHeldElsewhere() const { return m_heldElsewhere; }

private:
    void release();

    int m_fd = -1;
    QString m_error;
    bool m_heldElsewhere = false;
};
