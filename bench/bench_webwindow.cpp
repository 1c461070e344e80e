// SPDX-License-Identifier: GPL-3.0-or-later
// The first opening of the web window: from the click on "Web Sites" (the module's load, and
// with it WebEngine's, included) to the first paint of the page, served from the loopback
// address. Only a fresh process opens the window for the first time, so each sample is a
// process of its own; the figure is the median. Run under offscreen or Xvfb.
#include "core/HandOver.h"
#include "core/SettingsStore.h"
#include "shell/WindowDirector.h"
#include "ui/PictureButton.h"
#include "web/WebModule.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// Stops the clock at the first paint inside the view once its page has loaded.
class PagePaintWatch : public QObject
{
    Q_OBJECT

public:
    explicit PagePaintWatch(QElapsedTimer &clock)
        : m_clock(clock)
    {
    }

    void watch(QWidget *view)
    {
        m_view = view;
        connect(view, SIGNAL(loadFinished(bool)), this, SLOT(loaded(bool)));
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (m_loaded && event->type() == QEvent::Paint && widget && m_view &&
            (widget == m_view || m_view->isAncestorOf(widget))) {
            m_loaded = false;
            std::printf("%lld\n", (long long)(m_clock.nsecsElapsed() / 1000));
            std::fflush(stdout);
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private Q_SLOTS:
    void loaded(bool ok)
    {
        if (!ok)
            QCoreApplication::exit(2);
        m_loaded = true;
        m_view->update();
    }

private:
    QElapsedTimer &m_clock;
    QWidget *m_view = nullptr;
    bool m_loaded = false;
};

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
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // as main() does
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--proxy-server=127.0.0.1:9");
    QApplication app(argc, argv);
    QTcpServer server;
    serve(server);
    if (!server.listen(QHostAddress::LocalHost))
        return 3;
    WebModule::setPath(QString::fromLocal8Bit(argv[2]));

    QWidget main;
    main.resize(500, 301);
    HandOver handOver;
    QImage background;
    WindowDirector director(handOver, main, background);
    auto *picture = new PictureButton(QString(), &main);
    picture->setGeometry(88, 216, 48, 48);
    QElapsedTimer clock;
    PagePaintWatch watch(clock);
    app.installEventFilter(&watch);
    QObject::connect(picture, &PictureButton::clicked, &main, [&] {
        handOver.web.greaturl = QStringLiteral("127.0.0.1:%1/").arg(server.serverPort());
        director.open(WindowDirector::Window::Web);
        if (QWidget *window = director.webWindow())
            watch.watch(window->findChild<QWidget *>(QStringLiteral("browser")));
        else
            QCoreApplication::exit(4);
    });
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        return 5;
    clock.start();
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
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child"), QStringLiteral(CALVENTO_WEB_MODULE)});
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
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    bench_WebWindow bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_webwindow.moc"
