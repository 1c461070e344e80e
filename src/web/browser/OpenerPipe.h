// SPDX-License-Identifier: GPL-3.0-or-later
// The web window's program hears from the program that started it through its standard input
// alone: a line "raise" asks for the window at the front, and the end of the input means the
// opener has gone (closed its main window, or died), so the web window goes too.
#pragma once

#include <QByteArray>
#include <QObject>

class QSocketNotifier;

class OpenerPipe : public QObject
{
    Q_OBJECT

public:
    // Watches the file descriptor fd (0, the standard input, in the program).
    explicit OpenerPipe(int fd, QObject *parent = nullptr);

Q_SIGNALS:
    void raiseRequested();
    void openerGone();

private:
    void readAvailable();

    int m_fd;
    QSocketNotifier *m_notifier = nullptr;
    QByteArray m_pending; // the start of a line not yet ended
};
