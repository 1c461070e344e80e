// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as a user sees it: from the start of the built program to the first paint of its
// window, against an empty Qt Widgets window of the same size and flags in a program of its own
// (EmptyWindow.cpp), in the same run. Each sample is a whole process.
//
// The programs run under an X server of the benchmark's own (Xvfb) with the xcb platform and
// whatever OpenGL the system has, as on a desktop without a GPU driver, and under offscreen.
// Under Xvfb they start once with a sound server of the benchmark's own (PulseAudio with a null
// sink) and once without any. The resident memory is read 4 s after the start, both programs
// measured alike, under the same sound conditions. A 8 MB Wine registry without the game shows
// that reading it no longer delays the window.
//
// Every program is timed through a preloaded hook (FirstPaintHook.cpp); given an older build's
// executable in CALVENTO_BENCH_BASE, that one takes its turns beside the others, so that a
// change is weighed against the program before it in the same run.
#include "WinePrefixWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

qint64 monotonicNanos()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// A server of the benchmark's own, on a display it picks itself, as large as a real screen.
class XServer
{
public:
    ~XServer() { stop(); }

    bool start()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        int fds[2];
        if (program.isEmpty() || ::pipe2(fds, O_CLOEXEC) != 0)
            return false;
        const int writeFd = fds[1];
        m_process.setProgram(program);
        // GLX stays on, as on any X server: Qt may load the OpenGL driver if asked to.
        m_process.setArguments({QStringLiteral("-displayfd"), QString::number(writeFd),
                                QStringLiteral("-noreset"), QStringLiteral("-nolisten"),
                                QStringLiteral("tcp"), QStringLiteral("-screen"),
                                QStringLiteral("0"), QStringLiteral("1280x1024x24")});
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.setChildProcessModifier([writeFd] { ::fcntl(writeFd, F_SETFD, 0); });
        m_process.start();
        ::close(writeFd);
        QByteArray number;
        if (m_process.waitForStarted()) {
            while (!number.endsWith('\n')) {
                pollfd readable{fds[0], POLLIN, 0};
                const int ready = ::poll(&readable, 1, 20000);
                if (ready < 0 && errno == EINTR)
                    continue;
                char buffer[16];
                const ssize_t got = ready > 0 ? ::read(fds[0], buffer, sizeof buffer) : -1;
                if (got <= 0)
                    break;
                number.append(buffer, got);
            }
        }
        ::close(fds[0]);
        if (!number.endsWith('\n')) {
            stop();
            return false;
        }
        m_display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
        return true;
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    const QString &display() const { return m_display; }

private:
    QProcess m_process;
    QString m_display;
};

// PulseAudio on a socket of the benchmark's own, playing into a null sink.
class SoundServer
{
public:
    ~SoundServer() { stop(); }

    bool start(const QString &folder)
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (program.isEmpty() || !QDir().mkpath(folder))
            return false;
        m_socket = folder + QStringLiteral("/native");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), folder);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder);
        m_process.setProcessEnvironment(env);
        m_process.setProgram(program);
        m_process.setArguments({QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                                QStringLiteral("--exit-idle-time=-1"),
                                QStringLiteral("--use-pid-file=no"), QStringLiteral("-L"),
                                QStringLiteral("module-null-sink"), QStringLiteral("-L"),
                                QStringLiteral("module-native-protocol-unix socket=%1 "
                                               "auth-anonymous=1")
                                    .arg(m_socket)});
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start();
        if (!m_process.waitForStarted())
            return false;
        for (int i = 0; i < 200 && !QFile::exists(m_socket); ++i)
            QThread::msleep(25);
        return QFile::exists(m_socket);
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    QString address() const { return QStringLiteral("unix:") + m_socket; }

private:
    QProcess m_process;
    QString m_socket;
};

enum class Program { Empty, Current, Base };

struct Case
{
    Program program;
    bool xcb;
    bool sound; // a sound server to talk to
    bool wine8; // an 8 MB Wine registry without the game
    QByteArray name() const
    {
        QByteArray name = program == Program::Empty     ? "empty window"
                          : program == Program::Current ? "program"
                                                        : "older program";
        name += xcb ? ", xcb" : ", offscreen";
        if (xcb)
            name += sound ? ", sound server" : ", no sound server";
        if (wine8)
            name += ", 8 MB Wine registry";
        return name;
    }
};

constexpr int kResidentAtMs = 4000;

} // namespace

class bench_Startup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void program();
    void emptyWindow();
    void baseProgram();
    void cleanupTestCase();

private:
    struct Sample
    {
        qint64 firstPaintUs = 0;
        qint64 residentKb = -1;
    };
    Sample start(const Case &which, bool measureMemory);
    QList<Case> cases() const;
    static double median(QList<qint64> values);

    QTemporaryDir m_home;
    XServer m_x;
    SoundServer m_sound;
    bool m_haveX = false;
    bool m_haveSound = false;
    QString m_base;
    QMap<QByteArray, double> m_paintMs;    // medians
    QMap<QByteArray, double> m_residentKb; // medians
};

QList<Case> bench_Startup::cases() const
{
    QList<Program> programs{Program::Empty, Program::Current};
    if (!m_base.isEmpty())
        programs.append(Program::Base);
    QList<Case> list;
    for (const Program program : programs) {
        if (m_haveX) {
            list.append({program, true, false, false});
            if (m_haveSound)
                list.append({program, true, true, false});
        }
        list.append({program, false, false, false});
    }
    if (m_haveX)
        list.append({Program::Current, true, false, true});
    return list;
}

void bench_Startup::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("runtime"))));
    QFile::setPermissions(m_home.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(WinePrefixWriter::write(m_home.filePath(QStringLiteral("wine8")), 8 << 20,
                                    WinePrefixWriter::GameKey::None));
    m_base = qEnvironmentVariable("CALVENTO_BENCH_BASE");
    m_haveX = m_x.start();
    if (!m_haveX)
        qWarning("Xvfb is not installed or did not start: offscreen only");
    m_haveSound = m_haveX && m_sound.start(m_home.filePath(QStringLiteral("pulse")));
    if (m_haveX && !m_haveSound)
        qWarning("PulseAudio is not installed or did not start: no case with a sound server");

    const QList<Case> all = cases();
    // The first start writes the region file; what is measured is every start after it.
    for (const Case &which : all)
        start(which, false);
    // The cases take turns, start by start, in an order that rotates, so that a change in the
    // machine's load weighs on all of them alike; each start waits for the display server and
    // the system to finish with the process before it.
    const int runs = qMax(25, qEnvironmentVariableIntValue("CALVENTO_BENCH_RUNS"));
    QMap<QByteArray, QList<qint64>> paints;
    for (int i = 0; i < runs; ++i) {
        for (qsizetype k = 0; k < all.size(); ++k) {
            const Case &which = all[(i + k) % all.size()];
            QThread::msleep(100);
            paints[which.name()].append(start(which, false).firstPaintUs);
        }
    }
    for (auto it = paints.cbegin(); it != paints.cend(); ++it)
        m_paintMs[it.key()] = median(it.value()) / 1000.0;

    // Memory: fewer turns, each one lasting the 4 s; under xcb only, where users are.
    const int memoryRuns = qMax(3, qEnvironmentVariableIntValue("CALVENTO_BENCH_MEMORY_RUNS"));
    QList<Case> measured;
    for (const Case &which : all) {
        if (which.xcb == m_haveX && !which.wine8)
            measured.append(which);
    }
    QMap<QByteArray, QList<qint64>> resident;
    for (int i = 0; i < memoryRuns; ++i) {
        for (qsizetype k = 0; k < measured.size(); ++k) {
            const Case &which = measured[(i + k) % measured.size()];
            QThread::msleep(100);
            resident[which.name()].append(start(which, true).residentKb);
        }
    }
    for (auto it = resident.cbegin(); it != resident.cend(); ++it)
        m_residentKb[it.key()] = median(it.value());
}

double bench_Startup::median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : double(values.at(values.size() / 2));
}

bench_Startup::Sample bench_Startup::start(const Case &which, bool measureMemory)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("WINEPREFIX"),
               m_home.filePath(which.wine8 ? QStringLiteral("wine8") : QStringLiteral("wine")));
    if (which.xcb) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), m_x.display());
    } else {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    // Without a server, one that is not there: nothing is started on the program's behalf.
    env.insert(QStringLiteral("PULSE_SERVER"),
               which.sound ? m_sound.address()
                           : QStringLiteral("unix:") + m_home.filePath(QStringLiteral("none")));
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(CALVENTO_FIRSTPAINT_HOOK));
    if (measureMemory)
        env.insert(QStringLiteral("CALVENTO_BENCH_RSS_AT_MS"), QString::number(kResidentAtMs));
    env.insert(QStringLiteral("CALVENTO_BENCH_T0"), QString::number(monotonicNanos()));
    child.setProcessEnvironment(env);
    child.setStandardErrorFile(QProcess::nullDevice());
    switch (which.program) {
    case Program::Empty:
        child.start(QStringLiteral(CALVENTO_EMPTY_WINDOW), {});
        break;
    case Program::Current:
        child.start(QStringLiteral(CALVENTO_PROGRAM), {});
        break;
    case Program::Base:
        child.start(m_base, {});
        break;
    }
    if (!child.waitForFinished(30000) || child.exitCode() != 0) {
        child.kill();
        child.waitForFinished();
        qFatal("the start of the %s did not finish", which.name().constData());
    }
    const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    Sample sample;
    bool ok = false;
    sample.firstPaintUs = lines.value(0).trimmed().toLongLong(&ok);
    if (!ok)
        qFatal("the start of the %s reported no time", which.name().constData());
    if (measureMemory)
        sample.residentKb = lines.value(1).trimmed().toLongLong();
    return sample;
}

void bench_Startup::program()
{
    QTest::setBenchmarkResult(m_paintMs.value(Case{Program::Current, m_haveX, false, false}.name()),
                              QTest::WalltimeMilliseconds);
}

void bench_Startup::emptyWindow()
{
    QTest::setBenchmarkResult(m_paintMs.value(Case{Program::Empty, m_haveX, false, false}.name()),
                              QTest::WalltimeMilliseconds);
}

void bench_Startup::baseProgram()
{
    if (m_base.isEmpty())
        QSKIP("CALVENTO_BENCH_BASE names no older executable");
    QTest::setBenchmarkResult(m_paintMs.value(Case{Program::Base, m_haveX, false, false}.name()),
                              QTest::WalltimeMilliseconds);
}

void bench_Startup::cleanupTestCase()
{
    qInfo("median time from the start to the first paint:");
    for (auto it = m_paintMs.cbegin(); it != m_paintMs.cend(); ++it)
        qInfo("  %-58s %7.1f ms", it.key().constData(), it.value());
    qInfo("median resident memory %d s after the start:", kResidentAtMs / 1000);
    for (auto it = m_residentKb.cbegin(); it != m_residentKb.cend(); ++it)
        qInfo("  %-58s %7.0f kB", it.key().constData(), it.value());

    // The aims: start-up within 1.3 times the empty window's, memory within twice its.
    for (const bool xcb : {true, false}) {
        for (const bool sound : {false, true}) {
            if (sound && !xcb)
                continue; // offscreen runs without a sound server only
            for (const Program program : {Program::Current, Program::Base}) {
                const QByteArray name = Case{program, xcb, sound, false}.name();
                const QByteArray empty = Case{Program::Empty, xcb, sound, false}.name();
                if (!m_paintMs.contains(name) || !m_paintMs.contains(empty))
                    continue;
                QByteArray line = name + ": start-up " +
                                  QByteArray::number(m_paintMs[name] / m_paintMs[empty], 'f', 2) +
                                  " times the empty window's (aim <= 1.3)";
                if (m_residentKb.contains(name) && m_residentKb.value(empty) > 0) {
                    line += ", memory " +
                            QByteArray::number(m_residentKb[name] / m_residentKb[empty], 'f', 2) +
                            " times (aim <= 2)";
                }
                qInfo("%s", line.constData());
            }
        }
    }
    m_sound.stop();
    m_x.stop();
}

QTEST_GUILESS_MAIN(bench_Startup)
#include "bench_startup.moc"
