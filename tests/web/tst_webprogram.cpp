// SPDX-License-Identifier: GPL-3.0-or-later
// The web window's program as the main program starts it: the real calvento-web of the build on
// an X server of the test's own, watched from outside through the X server and /proc, and
// stand-ins for it that cannot start or die on their way up.
#include "XWindows.h"
#include "XvfbServer.h"
#include "core/ProgramParts.h"
#include "web/WebProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

// Running, and not merely waiting for its parent to collect its exit status.
bool alive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype afterName = line.lastIndexOf(')');
    const char state = afterName > 0 && line.size() > afterName + 2 ? line[afterName + 2] : 'X';
    return state != 'Z' && state != 'X';
}

// The program's "Larkspur" window once it is mapped, or none.
xcb_window_t larkspurOf(xcb_connection_t *connection, xcb_window_t root, qint64 pid)
{
    for (const xcb_window_t window : XWindows::mappedWindowsOf(connection, root, pid)) {
        if (XWindows::property(connection, window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY) == "Larkspur")
            return window;
    }
    return XCB_WINDOW_NONE;
}

// The main program's part, in a process of its own that the test can kill: opens the web
// window on address, prints the web program's process id once its window shows, and waits.
int runOpener(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    WebProgram web(ProgramParts::webProgram());
    QObject::connect(&web, &WebProgram::shown, &app, [&web] {
        std::printf("%lld\n", (long long)web.processId());
        std::fflush(stdout);
    });
    QObject::connect(&web, &WebProgram::ended, &app, [] { QCoreApplication::exit(3); });
    if (!web.open(QString::fromLocal8Bit(argv[2])))
        return 2;
    return app.exec();
}

} // namespace

class tst_WebProgram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void arguments_data();
    void arguments();
    void programThatCannotStart_data();
    void programThatCannotStart();
    void programThatDiesBeforeItsWindow();
    void opensRaisesAndEndsWithTheMainWindow();
    void endsWhenItsOpenerDies();

private:
    bool needX();
    QString writeScript(const QString &name, const QByteArray &text, bool executable);

    QTemporaryDir m_dir;
    QString m_page;
    XvfbServer m_x;
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
};

void tst_WebProgram::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Its settings and files stay in the test's folder.
    qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data")).toLocal8Bit());
    m_page = m_dir.filePath(QStringLiteral("page.html"));
    QFile page(m_page);
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html><head><title>Larkspur</title></head><body><h1>Euro 2004</h1></body></html>");
}

void tst_WebProgram::cleanupTestCase()
{
    if (m_connection)
        xcb_disconnect(m_connection);
    m_x.stop();
}

// The real program on the test's own X server, which the test watches.
bool tst_WebProgram::needX()
{
    if (m_connection)
        return true;
    if (XvfbServer::program().isEmpty() || !m_x.start())
        return false;
    m_connection = xcb_connect(m_x.display().constData(), nullptr);
    if (xcb_connection_has_error(m_connection))
        return false;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    qputenv("DISPLAY", m_x.display());
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

QString tst_WebProgram::writeScript(const QString &name, const QByteArray &text, bool executable)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    file.close();
    QFile::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executable)
        permissions |= QFileDevice::ExeOwner;
    file.setPermissions(permissions);
    return path;
}

void tst_WebProgram::arguments_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("address") << "www.euro2004.com"
                             << QStringList{"--follow-stdin", "--", "www.euro2004.com"};
    QTest::newRow("looks like an option")
        << "--help" << QStringList{"--follow-stdin", "--", "--help"};
    QTest::newRow("dash") << "-" << QStringList{"--follow-stdin", "--", "-"};
    QTest::newRow("none") << "" << QStringList{"--follow-stdin"};
}

// Catches an address from the settings taken by the program as one of its options.
void tst_WebProgram::arguments()
{
    QFETCH(QString, address);
    QFETCH(QStringList, expected);
    QCOMPARE(WebProgram::arguments(address), expected);
}

void tst_WebProgram::programThatCannotStart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing") << "calvento-web" << false;
    QTest::newRow("not executable") << "not-executable" << true;
}

// Catches a message without the file or the reason, and a half-started process left behind;
// each request tells it again.
void tst_WebProgram::programThatCannotStart()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);
    const QString path = exists ? writeScript(name, "#!/bin/sh\nexit 0\n", false)
                                : m_dir.filePath(QStringLiteral("lib/") + name);
    QVERIFY(!path.isEmpty());
    WebProgram web(path);
    for (int i = 0; i < 2; ++i) {
        const Status opened = web.open(QStringLiteral("www.euro2004.com"));
        QVERIFY(!opened);
        QVERIFY2(opened.error().contains(path), qPrintable(opened.error()));
        QVERIFY2(opened.error().size() > path.size() + 50, qPrintable(opened.error()));
        QVERIFY(!web.isRunning());
    }
}

// A program that starts but dies before its window shows, as one missing a library does: the
// message names the file and quotes what it said; nothing is left running.
void tst_WebProgram::programThatDiesBeforeItsWindow()
{
    const QString path = writeScript(
        QStringLiteral("broken-web"),
        "#!/bin/sh\n"
        "echo 'error while loading shared libraries: libQt6WebEngineCore.so.6: cannot open "
        "shared object file' >&2\n"
        "exit 127\n",
        true);
    WebProgram web(path);
    QSignalSpy failed(&web, &WebProgram::failed);
    QSignalSpy shown(&web, &WebProgram::shown);
    QVERIFY(web.open(QStringLiteral("www.euro2004.com")));
    QTRY_COMPARE(failed.count(), 1);
    const QString error = failed.first().first().toString();
    QVERIFY2(error.contains(path), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("libQt6WebEngineCore.so.6")), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("127")), qPrintable(error));
    QVERIFY(!web.isRunning());
    QCOMPARE(shown.count(), 0);
    // The next request tries again.
    QVERIFY(web.open(QStringLiteral("www.euro2004.com")));
    QTRY_COMPARE(failed.count(), 2);
}

// Catches a second click that starts a second program (or a new window that loses the page)
// instead of bringing the open one to the front, and a web window that outlives the main
// window.
void tst_WebProgram::opensRaisesAndEndsWithTheMainWindow()
{
    if (!needX())
        QSKIP("Xvfb is not installed (Debian package xvfb): no X server to test against");
    auto web = std::make_unique<WebProgram>(ProgramParts::webProgram());
    QSignalSpy shown(web.get(), &WebProgram::shown);
    QSignalSpy failed(web.get(), &WebProgram::failed);
    const Status opened = web->open(m_page);
    QVERIFY2(opened, qPrintable(opened.error()));
    QTRY_VERIFY2_WITH_TIMEOUT(shown.count() == 1 || failed.count() > 0, "never shown", 60000);
    QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(0).toString()));
    const qint64 pid = web->processId();
    QVERIFY(alive(pid));
    xcb_window_t larkspur = XCB_WINDOW_NONE;
    QTRY_VERIFY_WITH_TIMEOUT((larkspur = larkspurOf(m_connection, m_root, pid)) != XCB_WINDOW_NONE,
                             20000);

    // Another window over it, as when the user has gone on with the main window.
    const xcb_window_t other = xcb_generate_id(m_connection);
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, other, m_root, 0, 0, 300, 200, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_map_window(m_connection, other);
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(m_connection, other, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_flush(m_connection);
    const auto onTop = [&] {
        const QList<xcb_window_t> order = XWindows::children(m_connection, m_root);
        return order.indexOf(larkspur) > order.indexOf(other);
    };
    QTRY_VERIFY(!onTop());

    QVERIFY(web->open(QStringLiteral("www.elsewhere.example")));
    QTRY_VERIFY_WITH_TIMEOUT(onTop(), 10000);
    QCOMPARE(web->processId(), pid);
    QCOMPARE(larkspurOf(m_connection, m_root, pid), larkspur);
    QCOMPARE(shown.count(), 1);
    xcb_destroy_window(m_connection, other);
    xcb_flush(m_connection);

    // The main window closes: the director lets go of the program, which ends with its window.
    web.reset();
    QVERIFY(!alive(pid));
    QTRY_COMPARE(larkspurOf(m_connection, m_root, pid), xcb_window_t(XCB_WINDOW_NONE));
}

// Catches a web window left running when the main program is killed or crashes.
void tst_WebProgram::endsWhenItsOpenerDies()
{
    if (!needX())
        QSKIP("Xvfb is not installed (Debian package xvfb): no X server to test against");
    QProcess opener;
    opener.setProcessChannelMode(QProcess::SeparateChannels);
    opener.setStandardErrorFile(QProcess::nullDevice());
    opener.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--opener"), m_page});
    QVERIFY(opener.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(opener.canReadLine() || opener.state() == QProcess::NotRunning, 60000);
    bool ok = false;
    const qint64 pid = opener.readLine().trimmed().toLongLong(&ok);
    QVERIFY2(ok && alive(pid), "the opener saw no web window");
    QTRY_VERIFY_WITH_TIMEOUT(larkspurOf(m_connection, m_root, pid) != XCB_WINDOW_NONE, 20000);

    ::kill(pid_t(opener.processId()), SIGKILL);
    QVERIFY(opener.waitForFinished());
    QTRY_VERIFY_WITH_TIMEOUT(!alive(pid), 10000);
    QCOMPARE(larkspurOf(m_connection, m_root, pid), xcb_window_t(XCB_WINDOW_NONE));
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--opener") == 0)
        return runOpener(argc, argv);
    QCoreApplication app(argc, argv);
    tst_WebProgram test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_webprogram.moc"
