// SPDX-License-Identifier: GPL-3.0-or-later
// One run of the football game. The game is started detached: it belongs to the user, not to
// the launcher, so closing the launcher (or the program) leaves it running. Its end is learnt
// from a pidfd, which the event loop watches like any socket: no polling, nothing blocks.
#pragma once

#include "core/Result.h"
#include "launcher/GameProcessFinder.h"

#include <QObject>

#include <memory>

#include <sys/types.h>

class QSocketNotifier;
struct GameStartPlan;

class GameSession : public QObject
{
    Q_OBJECT

public:
    explicit GameSession(QObject *parent = nullptr);
    ~GameSession() override;

    // Fails with the program, the folder and the system's reason when the start is refused.
    Status start(const GameStartPlan &plan);

    bool isRunning() const { return m_pidfd >= 0; }
    pid_t processId() const { return m_pid; }
    // The prefix the game was started in and when: what tells this run's game from any other
    // (Wine may hand the game to a process of its own, so the pid alone does not).
    const GameOrigin &origin() const { return m_origin; }

Q_SIGNALS:
    // The process started has ended, by itself or ended by someone.
    void ended();

private:
    void stopWatching();

    pid_t m_pid = 0;
    GameOrigin m_origin;
    int m_pidfd = -1;
    std::unique_ptr<QSocketNotifier> m_endWatch;
};
