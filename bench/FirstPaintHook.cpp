// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded (LD_PRELOAD) into a built program by bench_startup, so that every executable (this
// build's, an older one, the empty window) is timed alike without a line of its own: at the
// first paint of a window it prints the microseconds since CALVENTO_BENCH_T0 (monotonic clock)
// and ends the program. With CALVENTO_BENCH_RSS_AT_MS set it first lets the program run on
// until that many milliseconds after CALVENTO_BENCH_T0, then prints its resident memory in kB.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

qint64 monotonicNanos()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_done && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow()) {
            m_done = true;
            const qint64 start = qgetenv("CALVENTO_BENCH_T0").toLongLong();
            const qint64 now = monotonicNanos();
            std::printf("%lld\n", (long long)((now - start) / 1000));
            std::fflush(stdout);
            bool measure = false;
            const qint64 rssAtMs =
                qEnvironmentVariableIntValue("CALVENTO_BENCH_RSS_AT_MS", &measure);
            if (!measure) {
                // Queued: the painted frame reaches the screen first.
                QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
                return QObject::eventFilter(watched, event);
            }
            const qint64 waitMs = qMax<qint64>(0, (start + rssAtMs * 1000000 - now) / 1000000);
            QTimer::singleShot(int(waitMs), Qt::PreciseTimer, qApp, [] {
                std::printf("%lld\n", (long long)residentKb());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_done = false;
};

void install()
{
    QCoreApplication::instance()->installEventFilter(new FirstPaint);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
