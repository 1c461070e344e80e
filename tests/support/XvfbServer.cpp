// SPDX-License-Identifier: GPL-3.0-or-later
#include "XvfbServer.h"

#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

QString XvfbServer::program()
{
    return QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
}

bool XvfbServer::start()
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    const int readFd = fds[0];
    const int writeFd = fds[1];
    m_process.setProgram(program());
    // -displayfd: the server takes the first free display and writes its number there once
    // it listens, so runs side by side never collide. -noreset: no restart (and refused
    // connections meanwhile) each time the last client leaves.
    m_process.setArguments({QStringLiteral("-displayfd"), QString::number(writeFd),
                            QStringLiteral("-noreset"), QStringLiteral("-nolisten"),
                            QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                            QStringLiteral("320x240x24")});
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_process.setChildProcessModifier([writeFd] { ::fcntl(writeFd, F_SETFD, 0); });
    m_process.start();
    ::close(writeFd);
    if (!m_process.waitForStarted()) {
        ::close(readFd);
        return false;
    }

    QByteArray number;
    while (m_process.state() != QProcess::NotRunning && !number.endsWith('\n')) {
        pollfd readable{readFd, POLLIN, 0};
        const int ready = ::poll(&readable, 1, 20000);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buffer[16];
        const ssize_t got = ::read(readFd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        number.append(buffer, got);
    }
    ::close(readFd);
    if (!number.endsWith('\n')) {
        stop();
        return false;
    }
    m_display = ':' + number.trimmed();
    return true;
}

void XvfbServer::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}
