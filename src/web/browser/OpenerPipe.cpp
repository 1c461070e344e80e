// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/browser/OpenerPipe.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Nobody sends more; a longer line is not a request.
constexpr qsizetype kLongestLine = 64;

} // namespace

OpenerPipe::OpenerPipe(int fd, QObject *parent)
    : QObject(parent)
    , m_fd(fd)
{
    // Read only as far as there is something: the window's events must never wait on the pipe.
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &OpenerPipe::readAvailable);
}

void OpenerPipe::readAvailable()
{
    char buffer[256];
    for (;;) {
        const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        if (got <= 0) {
            // The end, or a pipe that cannot be read any more: either way the opener is gone.
            m_notifier->setEnabled(false);
            Q_EMIT openerGone();
            return;
        }
        m_pending.append(buffer, got);
    }
    qsizetype end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QByteArray line = m_pending.left(end).trimmed();
        m_pending.remove(0, end + 1);
        if (line == "raise")
            Q_EMIT raiseRequested();
    }
    if (m_pending.size() > kLongestLine)
        m_pending.clear();
}
