// SPDX-License-Identifier: GPL-3.0-or-later
// The first opening of the web window: from the click on "Web Sites" (the start of its program,
// and with it WebEngine's, included) to the first paint of the page, served from the loopback
// address. Only a fresh process opens the window for the first time, so each sample is a
// process of its own, the web window's program preloaded with PagePaintHook.cpp, which notes
// the page's first paint; the figure is the median. Run under offscreen or Xvfb.
#include "core/HandOver.h"
#include "shell/WindowDirector.h"
#include "ui/PictureButton.h"
#include "web/WebProgram.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

qint64 monotonicNanos()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

void serve(QTcpServer &server)
{
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                const QByteArray body = "<html><head><title>Larkspur</title></head>"
                                        "<body><h1>Larkspur</h1><p>Euro 2004</p></body></html>";
                socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                              QByteArray::number(body.size()) + "\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

int runChild(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTcpServer server;
    serve(server);
    if (!server.listen(QHostAddress::LocalHost))
        return 3;
    const QString paintFile = qEnvironmentVariable("CALVENTO_BENCH_PAINT_FILE");

    QWidget main;
    main.resize(500, 301);
    HandOver handOver;
    QImage background;
    WindowDirector director(handOver, main, background);
    auto *picture = new PictureButton(QString(), &main);
    picture->setGeometry(88, 216, 48, 48);
    qint64 clicked = 0;
    QObject::connect(picture, &PictureButton::clicked, &main, [&] {
        handOver.web.greaturl = QStringLiteral("127.0.0.1:%1/").arg(server.serverPort());
        director.open(WindowDirector::Window::Web);
        if (!director.webProgram() || !director.webProgram()->isRunning())
            QCoreApplication::exit(4);
        QObject::connect(director.webProgram(), &WebProgram::ended, &app,
                         [] { QCoreApplication::exit(6); });
    });
    // The hook in the web window's program writes the time of the page's first paint.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        QFile file(paintFile);
        if (!file.open(QIODevice::ReadOnly))
            return;
        bool ok = false;
        const qint64 painted = file.readAll().toLongLong(&ok);
        if (!ok)
            return;
        std::printf("%lld\n", (long long)((painted - clicked) / 1000));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    poll.start(5);
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        return 5;
    clicked = monotonicNanos();
    QTest::mouseClick(picture, Qt::LeftButton);
    return app.exec();
}

} // namespace

class bench_WebWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void firstOpening();

private:
    double m_median = 0; // milliseconds
};

// Measured here: a test function that sets a benchmark result is run more than once.
void bench_WebWindow::initTestCase()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const int runs = qMax(9, qEnvironmentVariableIntValue("CALVENTO_BENCH_RUNS"));
    QList<qint64> samples;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        const QString paintFile = home.filePath(QStringLiteral("painted%1").arg(i));
        env.insert(QStringLiteral("CALVENTO_BENCH_PAINT_FILE"), paintFile);
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(CALVENTO_PAGEPAINT_HOOK));
        // Loopback addresses never go through a proxy; everything else meets port 9, closed.
        env.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"),
                   QStringLiteral("--proxy-server=127.0.0.1:9"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        bool ok = false;
        samples.append(child.readAllStandardOutput().trimmed().toLongLong(&ok));
        QVERIFY(ok);
    }
    std::sort(samples.begin(), samples.end());
    m_median = samples.at(samples.size() / 2) / 1000.0;
    qInfo("first opening of the web window, click to first page paint: median %.1f ms "
          "(fastest %.1f, slowest %.1f, %d runs)",
          m_median, samples.first() / 1000.0, samples.last() / 1000.0, int(samples.size()));
}

void bench_WebWindow::firstOpening()
{
    QTest::setBenchmarkResult(m_median, QTest::WalltimeMilliseconds);
}

int main(int argc, char *argv[])
{
    if (argc == 2 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    bench_WebWindow bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_webwindow.moc"
