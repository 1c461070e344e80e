// SPDX-License-Identifier: GPL-3.0-or-later
// Catches F12 while the football game has the keyboard: the game is another program, so the
// key never reaches our windows. Under X11 (and XWayland, where Wine's windows live) the X
// server reports every key press to a client that asks for raw events, whichever window has the
// focus, so even a tap shorter than any polling period is seen.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class F12Watch : public QObject
{
    Q_OBJECT

public:
    // display is an X display name; empty means $DISPLAY. Watching starts at once when an X
    // server can be reached.
    explicit F12Watch(const QByteArray &display = {}, QObject *parent = nullptr);
    ~F12Watch() override;

    bool isActive() const;
    // Why the watch is not active (no X server, as on a pure Wayland session; no XInput 2),
    // empty when it is.
    QString error() const;

    // The watch's own input: a press reported as the X server would report it.
    void simulatePress();

Q_SIGNALS:
    void pressed();

private:
    friend class tst_F12Watch;

    struct Connection;
    QString open(const QByteArray &display);
    void readEvents();
    void readKeyboardMapping();
    void report(int presses);
    // Everything the X server sent before this call has been handled when it returns.
    void roundTrip();

    std::unique_ptr<Connection> m_connection;
    QString m_error;
};
