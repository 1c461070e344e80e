// SPDX-License-Identifier: GPL-3.0-or-later
// The one game the program may have running. Wine takes seconds to show the game's window, and
// a second press of a start picture meanwhile started a second game that F12 could not reach.
// So the run of a game belongs to the program, not to the launcher that started it (a launcher
// is replaced for each fixture), and every launcher asks here before it starts one.
#pragma once

#include <QObject>
#include <QPointer>

class GameSession;

class RunningGame : public QObject
{
    Q_OBJECT

public:
    // The program's one instance; it lives as long as the application.
    static RunningGame &instance();

    bool isRunning() const;
    GameSession *session() const { return m_session; }
    // Takes a started session over; it is deleted once its game has ended.
    void adopt(GameSession *session);

Q_SIGNALS:
    void runningChanged(bool running);

private:
    using QObject::QObject;

    QPointer<GameSession> m_session;
};
