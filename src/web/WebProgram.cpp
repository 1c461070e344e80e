// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/WebProgram.h"

#include <QProcess>

#include <cstdio>

namespace {

// Enough of its standard error to hold the loader's or Qt's reason.
constexpr qsizetype kErrorTail = 2048;
// How long the window may take to close with its pages once told to.
constexpr int kEndingMs = 3000;

} // namespace

WebProgram::WebProgram(QString program, QObject *parent)
    : QObject(parent)
    , m_program(std::move(program))
{
}

WebProgram::~WebProgram()
{
    if (!m_process)
        return;
    m_process->disconnect(this);
    if (m_process->state() != QProcess::NotRunning) {
        m_process->closeWriteChannel();
        if (!m_process->waitForFinished(kEndingMs)) {
            m_process->kill();
            m_process->waitForFinished();
        }
    }
    delete m_process;
}

QStringList WebProgram::arguments(const QString &address)
{
    QStringList arguments{QStringLiteral("--follow-stdin")};
    if (!address.isEmpty())
        arguments << QStringLiteral("--") << address;
    return arguments;
}

bool WebProgram::isRunning() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

qint64 WebProgram::processId() const
{
    return isRunning() ? m_process->processId() : 0;
}

Status WebProgram::open(const QString &address)
{
    if (isRunning()) {
        m_process->write("raise\n");
        return Status::success();
    }
    if (m_process) {
        // It may be the one whose end is being told right now.
        m_process->disconnect(this);
        m_process->deleteLater();
    }
    m_shown = false;
    m_said.clear();
    m_errors.clear();
    m_process = new QProcess(this);
    m_process->setProgram(m_program);
    m_process->setArguments(arguments(address));
    connect(m_process, &QProcess::readyReadStandardOutput, this, &WebProgram::readOutput);
    connect(m_process, &QProcess::readyReadStandardError, this, &WebProgram::readErrors);
    connect(m_process, &QProcess::finished, this,
            [this](int exitCode, QProcess::ExitStatus exitStatus) {
                onFinished(exitCode, int(exitStatus));
            });
    m_process->start(QIODevice::ReadWrite);
    if (!m_process->waitForStarted()) {
        const QString reason = m_process->errorString();
        m_process->disconnect(this);
        delete m_process;
        return Status::failure(
            QStringLiteral("The web window's program %1 could not be started: %2")
                .arg(m_program, reason));
    }
    return Status::success();
}

void WebProgram::readOutput()
{
    m_said.append(m_process->readAllStandardOutput());
    if (!m_shown && m_said.contains("shown\n")) {
        m_shown = true;
        // What it said so far was no failure after all: the user may still want to read it.
        std::fwrite(m_errors.constData(), 1, size_t(m_errors.size()), stderr);
        m_errors.clear();
        Q_EMIT shown();
    }
    if (m_shown || m_said.size() > kErrorTail)
        m_said.clear();
}

void WebProgram::readErrors()
{
    const QByteArray said = m_process->readAllStandardError();
    if (m_shown) {
        std::fwrite(said.constData(), 1, size_t(said.size()), stderr);
        return;
    }
    m_errors.append(said);
    if (m_errors.size() > kErrorTail)
        m_errors.remove(0, m_errors.size() - kErrorTail);
}

void WebProgram::onFinished(int exitCode, int exitStatus)
{
    readOutput();
    readErrors();
    if (!m_shown) {
        const QString how = exitStatus == QProcess::CrashExit
                                ? QStringLiteral("it crashed")
                                : QStringLiteral("exit status %1").arg(exitCode);
        const QString said = QString::fromLocal8Bit(m_errors).trimmed();
        Q_EMIT failed(
            QStringLiteral("The web window's program %1 ended before its window "
                           "showed (%2)%3")
                .arg(m_program, how,
                     said.isEmpty() ? QStringLiteral(".") : QStringLiteral(":\n") + said));
    }
    Q_EMIT ended();
}
