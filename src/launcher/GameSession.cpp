// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/GameSession.h"

#include "launcher/GameStart.h"

#include <QProcess>
#include <QSocketNotifier>

#include "launcher/Pidfd.h"
#include <cerrno>
#include <cstring>
#include <unistd.h>

GameSession::GameSession(QObject *parent)
    : QObject(parent)
{
}

GameSession::~GameSession()
{
    stopWatching();
}

void GameSession::stopWatching()
{
    m_endWatch.reset();
    if (m_pidfd >= 0)
        ::close(m_pidfd);
    m_pidfd = -1;
}

Status GameSession::start(const GameStartPlan &plan)
{
    stopWatching();
    QProcess process;
    process.setProgram(plan.program);
    process.setArguments(plan.arguments);
    process.setProcessEnvironment(plan.environment);
    process.setWorkingDirectory(plan.workingFolder);
    // The game shows its own window; nothing of ours reads its output.
    process.setStandardInputFile(QProcess::nullDevice());
    m_origin = {plan.environment.value(QStringLiteral("WINEPREFIX")),
                GameProcessFinder::ticksNow()};
    qint64 pid = 0;
    if (!process.startDetached(&pid))
        return Status::failure(QStringLiteral("The game could not be started.\n%1 in %2: %3")
                                   .arg(plan.program, plan.workingFolder, process.errorString()));
    m_pid = pid_t(pid);
    // The game is this process or one it starts: the kernel's own count for it is the surest
    // mark, when it can still be read.
    if (const std::optional<quint64> started = GameProcessFinder().startTicksOf(m_pid))
        m_origin.startTicks = *started;

    m_pidfd = Pidfd::open(m_pid);
    if (m_pidfd < 0) {
        // Gone already (a front end that hands the game on and returns): that run is over.
        const int error = errno;
        if (error != ESRCH)
            return Status::failure(
                QStringLiteral("The game was started (process %1) but cannot be followed: %2")
                    .arg(m_pid)
                    .arg(QString::fromLocal8Bit(std::strerror(error))));
        QMetaObject::invokeMethod(this, &GameSession::ended, Qt::QueuedConnection);
        return Status::success();
    }
    m_endWatch = std::make_unique<QSocketNotifier>(m_pidfd, QSocketNotifier::Read);
    connect(m_endWatch.get(), &QSocketNotifier::activated, this, [this] {
        stopWatching();
        Q_EMIT ended();
    });
    return Status::success();
}
