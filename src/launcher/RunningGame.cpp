// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/RunningGame.h"

#include "launcher/GameSession.h"

#include <QCoreApplication>

RunningGame &RunningGame::instance()
{
    static QPointer<RunningGame> running;
    if (!running)
        running = new RunningGame(QCoreApplication::instance());
    return *running;
}

bool RunningGame::isRunning() const
{
    return m_session && m_session->isRunning();
}

void RunningGame::adopt(GameSession *session)
{
    session->setParent(this);
    m_session = session;
    connect(session, &GameSession::ended, this, [this, session] {
        session->deleteLater();
        if (m_session == session) {
            m_session.clear();
            Q_EMIT runningChanged(false);
        }
    });
    Q_EMIT runningChanged(isRunning());
}
