// SPDX-License-Identifier: GPL-3.0-or-later
// What watching for F12 costs while the game runs: 10 s of an idle event loop with the watch
// (raw key events, woken only by the X server), against the naive watch that asks the server for
// the keyboard's state every 10 ms (and still misses a tap shorter than that). Both our process's
// CPU time and the X server's are counted: polling costs the server as much as us.
#include "XvfbServer.h"
#include "launcher/F12Watch.h"

#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int RunMilliseconds = 10000;

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// User and system time of another process, from /proc/<pid>/stat (fields 14 and 15).
double otherProcessSeconds(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = file.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 1).simplified().split(' ');
    if (fields.size() < 13)
        return 0;
    const double ticks = double(sysconf(_SC_CLK_TCK));
    return (fields.at(14 - 3).toDouble() + fields.at(15 - 3).toDouble()) / ticks;
}

long wakeups()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

struct Cost
{
    double ours = 0;
    double server = 0;
    long switches = 0;
};

// Runs the event loop for the whole period; CPU time and context switches spent meanwhile.
Cost idleRun(qint64 serverPid)
{
    const double ours = processSeconds();
    const double server = otherProcessSeconds(serverPid);
    const long switches = wakeups();
    QEventLoop loop;
    QTimer::singleShot(RunMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    return {processSeconds() - ours, otherProcessSeconds(serverPid) - server, wakeups() - switches};
}

void print(const char *what, const Cost &cost)
{
    const double seconds = RunMilliseconds / 1000.0;
    qInfo("%-34s ours %.4f s CPU = %.3f%% of one core, X server %.4f s = %.3f%%, %ld context "
          "switches",
          what, cost.ours, 100 * cost.ours / seconds, cost.server, 100 * cost.server / seconds,
          cost.switches);
}

} // namespace

class bench_F12Watch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void idleCost();
};

void bench_F12Watch::idleCost()
{
    if (XvfbServer::program().isEmpty())
        QSKIP("Xvfb is not installed (Debian package xvfb)");
    XvfbServer server;
    QVERIFY(server.start());

    Cost watching;
    {
        F12Watch watch(server.display());
        QVERIFY2(watch.isActive(), qPrintable(watch.error()));
        watching = idleRun(server.processId());
    }

    Cost polling;
    {
        xcb_connection_t *xcb = xcb_connect(server.display().constData(), nullptr);
        QVERIFY(!xcb_connection_has_error(xcb));
        constexpr int F12Keycode = 96; // Xvfb's keyboard
        int seen = 0;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &timer, [xcb, &seen] {
            xcb_query_keymap_reply_t *keymap =
                xcb_query_keymap_reply(xcb, xcb_query_keymap(xcb), nullptr);
            if (keymap && (keymap->keys[F12Keycode / 8] & (1 << (F12Keycode % 8))))
                ++seen;
            std::free(keymap);
        });
        timer.start(10);
        polling = idleRun(server.processId());
        xcb_disconnect(xcb);
        QCOMPARE(seen, 0);
    }

    print("F12 watch (raw key events):", watching);
    print("10 ms keymap polling (baseline):", polling);
}

QTEST_GUILESS_MAIN(bench_F12Watch)
#include "bench_f12watch.moc"
