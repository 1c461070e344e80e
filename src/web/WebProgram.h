// SPDX-License-Identifier: GPL-3.0-or-later
// The web window's program (calvento-web, src/web/browser) as the main program sees it: started
// on the first request for the window and told only through its command line and its standard
// input. A request while it runs brings its window to the front, page and all. When this object
// goes (the main window closed) or the main program dies, that input closes, and the web window
// ends with it.
#pragma once

#include "core/Result.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class QProcess;

class WebProgram : public QObject
{
    Q_OBJECT

public:
    explicit WebProgram(QString program, QObject *parent = nullptr);
    ~WebProgram() override;

    // Starts the program on address, or asks the running one to come to the front. Fails with
    // the file and the reason when it cannot be started at all.
    Status open(const QString &address);
    bool isRunning() const;
    qint64 processId() const;
    const QString &program() const { return m_program; }

    // The command line for address; an address is never read as an option.
    static QStringList arguments(const QString &address);

Q_SIGNALS:
    // Its window is on screen.
    void shown();
    // It ended before its window was shown (a library missing, no display): the file and the
    // program's last words.
    void failed(const QString &error);
    // It ended, whichever way.
    void ended();

private:
    void readOutput();
    void readErrors();
    void onFinished(int exitCode, int exitStatus);

    QString m_program;
    QPointer<QProcess> m_process;
    QByteArray m_said;   // its standard output until it tells it has shown
    QByteArray m_errors; // the end of what it said on its standard error before it showed
    bool m_shown = false;
};
