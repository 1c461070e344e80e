// SPDX-License-Identifier: GPL-3.0-or-later
// An X server of the test's own (Xvfb) on a display it picks itself, ended with the object.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

class XvfbServer
{
public:
    XvfbServer() = default;
    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;
    ~XvfbServer() { stop(); }

    static QString program();

    // Waits until the server accepts connections; false when it did not come up.
    bool start();
    void stop();

    bool isRunning() const { return m_process.state() == QProcess::Running; }
    QByteArray display() const { return m_display; }
    qint64 processId() const { return m_process.processId(); }

private:
    QProcess m_process;
    QByteArray m_display;
};
