// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up on a real X server (an Xvfb of the test's own), where its costs show: the main
// window and the link banner are the only native windows, both off the task bar; nothing of
// OpenGL, the song decoders or WebEngine is loaded by the first paint; the built program loads none
// of OpenGL and WebEngine before "Web Sites" is clicked, and the sound module only for a song.
#include "AtFirstPaint.h"
#include "SourceTree.h"
#include "XWindows.h"
#include "XvfbServer.h"
#include "core/AppPaths.h"
#include "core/AppSettings.h"
#include "core/HandOver.h"
#include "core/SettingsStore.h"
#include "shell/MainWindow.h"
#include "ui/AppFonts.h"
#include "web/LinkBannerWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>

namespace {

// Libraries that must wait: OpenGL's driver (and the LLVM it compiles with), the song decoders
// and the sound server's library, WebEngine.
const char *const kLater[] = {"libGLX_mesa", "_dri.so",  "libLLVM",  "WebEngine",
                              "libsndfile",  "libpulse", "libasound"};

QStringList loadedOf(const QString &mapsFile, const QList<const char *> &names)
{
    QFile maps(mapsFile);
    QStringList found;
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(%1 unreadable)").arg(mapsFile)};
    const QByteArray text = maps.readAll();
    for (const char *name : names) {
        if (text.contains(name))
            found.append(QString::fromLatin1(name));
    }
    return found;
}

XvfbServer *server = nullptr;

} // namespace

class tst_StartUp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void firstPaintLoadsNothingThatCanWait();
    void onlyWindowsAreNative();
    void programLoadsNothingThatCanWait_data();
    void programLoadsNothingThatCanWait();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
};

void tst_StartUp::initTestCase()
{
    if (!server || QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Xvfb is not installed (Debian package xvfb): no X server to test against");
    m_connection = xcb_connect(server->display().constData(), nullptr);
    QVERIFY(!xcb_connection_has_error(m_connection));
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
}

void tst_StartUp::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    AppPaths::setCurrent(m_dir->filePath(QStringLiteral("app")));
    QVERIFY(QDir().mkpath(AppPaths::current().root() + QStringLiteral("/song")));
    SettingsStore::setSharedFile(m_dir->filePath(QStringLiteral("config/settings.conf")));
    qputenv("WINEPREFIX", m_dir->filePath(QStringLiteral("no-wine")).toLocal8Bit());
}

void tst_StartUp::cleanupTestCase()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

// Catches OpenGL asked for at start-up (a shared context, an OpenGL widget), the media
// framework loaded for the first song before the window is drawn, and WebEngine linked in;
// and music that never comes at all.
void tst_StartUp::firstPaintLoadsNothingThatCanWait()
{
    for (int n = 1; n <= 3; ++n) {
        QVERIFY(QFile::copy(
            SourceTree::path(u"/content/song/song1.ogg"),
            AppPaths::current().song(n).replace(QStringLiteral(".swf"), QStringLiteral(".ogg"))));
    }
    HandOver handOver;
    MainWindow window(handOver);
    QStringList atPaint;
    AtFirstPaint watch([&] {
        atPaint = loadedOf(QStringLiteral("/proc/self/maps"),
                           QList<const char *>(std::begin(kLater), std::end(kLater)));
    });
    window.installEventFilter(&watch);
    window.show();
    QTRY_VERIFY(watch.ran());
    QVERIFY2(atPaint.isEmpty(), qPrintable(atPaint.join(u' ')));

    // The song comes right after, through the sound module.
    QTRY_VERIFY(window.isStartedUp());
    QTRY_VERIFY_WITH_TIMEOUT(
        !loadedOf(QStringLiteral("/proc/self/maps"), {"calvento_sound.so"}).isEmpty(), 10000);
    QVERIFY(loadedOf(QStringLiteral("/proc/self/maps"), {"libGLX_mesa", "WebEngine"}).isEmpty());
}

// Catches a native window made for a child widget (every sibling of one becomes native too,
// each an X window costing the start-up round trips), and the windows shown in the task bar.
void tst_StartUp::onlyWindowsAreNative()
{
    HandOver handOver;
    MainWindow window(handOver);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.isStartedUp());
    QTRY_VERIFY(window.director().linkBanner() && window.director().linkBanner()->isVisible());
    LinkBannerWindow *banner = window.director().linkBanner();
    QVERIFY(QTest::qWaitForWindowExposed(banner));

    const xcb_atom_t state = XWindows::atom(m_connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = XWindows::atom(m_connection, "_NET_WM_STATE_SKIP_TASKBAR");
    for (QWidget *top : {static_cast<QWidget *>(&window), static_cast<QWidget *>(banner)}) {
        for (const QWidget *child : top->findChildren<QWidget *>()) {
            if (child->isWindow())
                continue;
            QVERIFY2(!child->internalWinId() && !child->testAttribute(Qt::WA_NativeWindow),
                     qPrintable(QString::fromLatin1(child->metaObject()->className()) + u' ' +
                                child->objectName()));
        }
        const auto id = xcb_window_t(top->internalWinId());
        QVERIFY(id);
        QCOMPARE(XWindows::children(m_connection, id).size(), 0);
        QVERIFY2(XWindows::atoms(m_connection, id, state).contains(skipTaskbar),
                 top->metaObject()->className());
    }
}

void tst_StartUp::programLoadsNothingThatCanWait_data()
{
    QTest::addColumn<QString>("music");
    QTest::newRow("music off") << "Disabled";
    QTest::newRow("music on") << "Enabled";
}

// The program as built, main() included: with its window and the link banner up, no OpenGL
// driver and no WebEngine; with the music off, no media framework at all; with it on, the song
// player's module and its decoders come.
void tst_StartUp::programLoadsNothingThatCanWait()
{
    QFETCH(QString, music);
    const QString config = m_dir->filePath(QStringLiteral("program-config"));
    {
        SettingsStore store(config + QStringLiteral("/calvento2004/settings.conf"));
        QVERIFY(AppSettings(store).save(Setting::Music, music));
    }
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir->filePath(QStringLiteral("data")));
    // No sound server: the songs keep their time silently.
    env.insert(QStringLiteral("PULSE_SERVER"),
               QStringLiteral("unix:") + m_dir->filePath(QStringLiteral("no-server")));
    program.setProcessEnvironment(env);
    program.setStandardErrorFile(QProcess::nullDevice());
    program.start(QStringLiteral(CALVENTO_PROGRAM), {});
    QVERIFY(program.waitForStarted());
    const qint64 pid = program.processId();
    const QString maps = QStringLiteral("/proc/%1/maps").arg(pid);
    // Its window, then the link banner a moment after the start-up's last steps.
    QTRY_VERIFY_WITH_TIMEOUT(XWindows::mappedWindowsOf(m_connection, m_root, pid).size() >= 2,
                             20000);
    const QStringList early = loadedOf(maps, {"libGLX_mesa", "_dri.so", "libLLVM", "WebEngine"});
    QVERIFY2(early.isEmpty(), qPrintable(early.join(u' ')));
    if (music == u"Disabled") {
        QVERIFY(loadedOf(maps, {"libsndfile", "libpulse", "calvento_sound"}).isEmpty());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(loadedOf(maps, {"calvento_sound", "libsndfile"}).size(), 2,
                                  10000);
    }
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
}

// Started the way the program starts, on the test's own X server.
int main(int argc, char *argv[])
{
    XvfbServer xvfb;
    if (!XvfbServer::program().isEmpty() && xvfb.start()) {
        server = &xvfb;
        qputenv("DISPLAY", xvfb.display());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    AppFonts::startLoading();
    QApplication app(argc, argv);
    AppFonts::install();
    QTEST_SET_MAIN_SOURCE_PATH
    tst_StartUp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
