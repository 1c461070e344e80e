// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FileLock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Saves hold the lock for a few milliseconds; a short poll keeps the other copy's wait as short.
constexpr int kPollMs = 2;

} // namespace

FileLock::FileLock(const QString &path, int timeoutMs, Mode mode)
{
    const int operation = mode == Mode::Shared ? LOCK_SH : LOCK_EX;
    const QByteArray name = QFile::encodeName(path);
    const QDeadlineTimer deadline(timeoutMs);
    // At least one try, so that a timeout of 0 asks once without waiting.
    for (bool first = true; first || !deadline.hasExpired(); first = false) {
        // A shared lock may be held for the program's whole life: read-only, it never keeps the
        // file's disk from being made read-only. flock() asks for no write access.
        if (mode == Mode::Shared)
            m_fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        if (m_fd < 0) {
            m_fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            if (m_fd >= 0 && mode == Mode::Shared) {
                ::close(m_fd);
                m_fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
            }
        }
        if (m_fd < 0) {
            // A read-only or full disk: the user needs that reason, not "locked".
            m_error = QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        while (::flock(m_fd, operation | LOCK_NB) != 0) {
            const int error = errno;
            if ((error != EWOULDBLOCK && error != EINTR) || deadline.hasExpired()) {
                m_heldElsewhere = error == EWOULDBLOCK;
                m_error = m_heldElsewhere ? QStringLiteral("another program keeps it locked")
                                          : QString::fromLocal8Bit(std::strerror(error));
                release();
                return;
            }
            QThread::msleep(kPollMs);
        }
        // The file locked must still be the one under that name, not one removed meanwhile.
        struct stat locked = {};
        struct stat named = {};
        if (::fstat(m_fd, &locked) == 0 && ::stat(name.constData(), &named) == 0 &&
            locked.st_ino == named.st_ino && locked.st_dev == named.st_dev)
            return;
        release();
    }
    if (m_fd < 0 && m_error.isEmpty()) {
        m_heldElsewhere = true;
        m_error = QStringLiteral("another program keeps it locked");
    }
}

FileLock::~FileLock()
{
    release();
}

void FileLock::release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}
