// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up until the main window is on screen, against an empty Qt Widgets window started by
// the same executable in the same run; a third case, the empty window plus one song player,
// shows what the multimedia start-up costs. The main window starts again with a Wine prefix of
// 2 MB and of 8 MB of machine registry that does not hold the game, so every byte is looked
// through. Each sample is a whole process, from its start to the first paint of its window. Run
// under offscreen or Xvfb.
//
// The built program itself is timed too, with its resident memory half a second after the
// first paint, through a preloaded hook (FirstPaintHook.cpp); given an older build's executable
// in CALVENTO_BENCH_BASE, that one takes its turns beside it, so that a change is weighed
// against the program before it in the same run.
#include "WinePrefixWriter.h"
#include "core/AppPaths.h"
#include "core/HandOver.h"
#include "shell/MainWindow.h"
#include "ui/AnimationPlayer.h"
#include "ui/AppFonts.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iterator>

namespace {

// The parent's clock reading just before it started this process, in nanoseconds of the
// monotonic clock both share.
const char *const kStartVariable = "CALVENTO_BENCH_T0";

qint64 monotonicNanos()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Reports the time from the parent's start to the window's first paint, then quits normally:
// killing a process that is still setting up its audio output can leave the audio server's
// lock held for every later process.
class ReportFirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            const qint64 start = qgetenv(kStartVariable).toLongLong();
            std::printf("%lld\n", (long long)((monotonicNanos() - start) / 1000));
            std::fflush(stdout);
            // Queued: the painted frame reaches the screen first.
            QTimer::singleShot(0, [] { QCoreApplication::quit(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_done = false;
};

bool isMainWindow(const QByteArray &mode)
{
    return mode.startsWith("main");
}

int runChild(int argc, char *argv[], const QByteArray &mode)
{
    if (isMainWindow(mode)) {
        // As the program's main() does.
        AppFonts::startLoading();
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    }
    QApplication app(argc, argv);
    ReportFirstPaint watcher;
    if (isMainWindow(mode)) {
        AppPaths::setCurrent(QStringLiteral(CALVENTO_APP_DIR));
        AppFonts::install();
        HandOver handOver;
        MainWindow window(handOver);
        window.installEventFilter(&watcher);
        window.show();
        return app.exec();
    }
    QWidget window;
    window.resize(500, 301);
    if (mode == "media") {
        auto *player = new AnimationPlayer(&window);
        player->hide();
        player->load(QStringLiteral(CALVENTO_APP_DIR "/song/song1.swf"));
        player->play();
    }
    window.installEventFilter(&watcher);
    window.show();
    return app.exec();
}

} // namespace

class bench_Startup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void mainWindow();
    void mainWindowWithWine2MB();
    void mainWindowWithWine8MB();
    void emptyWindow();
    void emptyWindowWithSongPlayer();
    void program();
    void baseProgram();
    void cleanupTestCase();

private:
    qint64 start(const char *mode);
    void report(const char *mode);
    QTemporaryDir m_home;
    QMap<QByteArray, double> m_medians;    // milliseconds
    QMap<QByteArray, qint64> m_residentKb; // medians, of the programs
    QMap<QByteArray, qint64> m_lastResidentKb;
    QString m_base;
};

void bench_Startup::initTestCase()
{
    QVERIFY(m_home.isValid());
    for (const int megabytes : {2, 8}) {
        QVERIFY(WinePrefixWriter::write(m_home.filePath(QStringLiteral("wine%1").arg(megabytes)),
                                        megabytes << 20, WinePrefixWriter::GameKey::None));
    }
    m_base = qEnvironmentVariable("CALVENTO_BENCH_BASE");
    // The first start writes the region file; what is measured is every start after it.
    start("main");
    start("program");
    if (!m_base.isEmpty())
        start("base");
    // The cases take turns, start by start, so that a change in the machine's load while the
    // benchmark runs weighs on all of them alike instead of on whichever ran at that moment.
    // The order rotates, so no case always follows the same one, and each start waits for the
    // display server and the system to finish with the process before it.
    QList<QByteArray> modes = {"main", "main-wine2", "main-wine8", "empty", "media", "program"};
    if (!m_base.isEmpty())
        modes.append("base");
    const int count = int(modes.size());
    const int runs = qMax(25, qEnvironmentVariableIntValue("CALVENTO_BENCH_RUNS"));
    QMap<QByteArray, QList<qint64>> samples;
    QMap<QByteArray, QList<qint64>> resident;
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < count; ++k) {
            const QByteArray &mode = modes[(i + k) % count];
            QThread::msleep(100);
            samples[mode].append(start(mode.constData()));
            if (m_lastResidentKb.contains(mode))
                resident[mode].append(m_lastResidentKb.value(mode));
        }
    }
    for (auto it = resident.begin(); it != resident.end(); ++it) {
        std::sort(it->begin(), it->end());
        m_residentKb[it.key()] = it->at(it->size() / 2);
    }
    for (const QByteArray &mode : modes) {
        QList<qint64> &times = samples[mode];
        std::sort(times.begin(), times.end());
        m_medians[mode] = times.at(times.size() / 2) / 1000.0;
    }
}

qint64 bench_Startup::start(const char *modeName)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    // "main" has no prefix at all; "main-wine2" uses the folder wine2.
    const QByteArray mode(modeName);
    const qsizetype dash = mode.lastIndexOf('-');
    env.insert(QStringLiteral("WINEPREFIX"),
               m_home.filePath(dash < 0 ? QStringLiteral("wine")
                                        : QString::fromLatin1(mode.mid(dash + 1))));
    const bool program = mode == "program" || mode == "base";
    if (program)
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(CALVENTO_FIRSTPAINT_HOOK));
    env.insert(QString::fromLatin1(kStartVariable), QString::number(monotonicNanos()));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (program)
        child.start(mode == "base" ? m_base : QStringLiteral(CALVENTO_PROGRAM), {});
    else
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child"), QString::fromLatin1(mode)});
    if (!child.waitForFinished(30000) || child.exitCode() != 0) {
        child.kill();
        child.waitForFinished();
        qFatal("the %s start did not finish", modeName);
    }
    const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    bool ok = false;
    const qint64 micros = lines.value(0).trimmed().toLongLong(&ok);
    if (!ok)
        qFatal("the %s start reported no time", modeName);
    if (program)
        m_lastResidentKb[mode] = lines.value(1).trimmed().toLongLong();
    return micros;
}

void bench_Startup::mainWindow()
{
    report("main");
}

void bench_Startup::mainWindowWithWine2MB()
{
    report("main-wine2");
}

void bench_Startup::mainWindowWithWine8MB()
{
    report("main-wine8");
}

void bench_Startup::emptyWindow()
{
    report("empty");
}

void bench_Startup::emptyWindowWithSongPlayer()
{
    report("media");
}

void bench_Startup::program()
{
    report("program");
}

void bench_Startup::baseProgram()
{
    if (m_base.isEmpty())
        QSKIP("CALVENTO_BENCH_BASE names no older executable");
    report("base");
}

void bench_Startup::report(const char *mode)
{
    QTest::setBenchmarkResult(m_medians.value(mode), QTest::WalltimeMilliseconds);
}

void bench_Startup::cleanupTestCase()
{
    const double mainMs = m_medians.value("main");
    const double emptyMs = m_medians.value("empty");
    const double mediaMs = m_medians.value("media");
    qInfo("a Wine prefix adds to the main window's median: %.1f ms with 2 MB of registry, "
          "%.1f ms with 8 MB",
          m_medians.value("main-wine2") - mainMs, m_medians.value("main-wine8") - mainMs);
    qInfo("median start-up to first paint: main window %.1f ms, empty window %.1f ms (ratio %.2f, "
          "aim <= 1.5); a song player adds %.1f ms to the empty window",
          mainMs, emptyMs, emptyMs > 0 ? mainMs / emptyMs : 0.0, mediaMs - emptyMs);
    qInfo("the program: %.1f ms to first paint, %lld kB resident", m_medians.value("program"),
          (long long)m_residentKb.value("program"));
    if (!m_base.isEmpty()) {
        qInfo("the older program %s: %.1f ms to first paint, %lld kB resident", qPrintable(m_base),
              m_medians.value("base"), (long long)m_residentKb.value("base"));
    }
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv, argv[2]);
    QCoreApplication app(argc, argv);
    bench_Startup bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_startup.moc"
