// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher driven as a user would, with a stand-in for wine first on PATH: it records what
// it was started with and becomes a process named Euro2004.exe, as Wine's game process is.
#include "MessageScript.h"
#include "SourceTree.h"
#include "XTypist.h"
#include "XvfbServer.h"
#include "core/AppPaths.h"
#include "core/AppSettings.h"
#include "core/HandOver.h"
#include "core/SettingsStore.h"
#include "launcher/F12Watch.h"
#include "launcher/GameLauncherWindow.h"
#include "launcher/GameProcessFinder.h"
#include "launcher/GameSession.h"
#include "launcher/Pidfd.h"
#include "launcher/RunningGame.h"
#include "ui/MessageBox.h"
#include "ui/PictureButton.h"
#include "ui/WindowFrame.h"

#include "WindowChecks.h"

#include <QAccessible>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <poll.h>

#include <optional>

namespace {

const QString kStandInWine = QStringLiteral(R"(#!/bin/sh
# Records its arguments (one per line), folder and prefix, then turns into the game.
printf '%s\n' "$@" > "$CALVENTO_RECORD.tmp"
pwd >> "$CALVENTO_RECORD.tmp"
printf '%s\n' "$WINEPREFIX" >> "$CALVENTO_RECORD.tmp"
mv "$CALVENTO_RECORD.tmp" "$CALVENTO_RECORD"
exec ./Euro2004.exe "${CALVENTO_GAME_SECONDS:-600}"
)");

const QString kExampleArguments = QStringLiteral(
    "- SIDE_SELECT=-h skip_fe=1 windowed=0 EURO_SKIP_INTRO=1 HOME_TEAM=1354 AWAY_TEAM=1338 "
    "STADIUM_MODEL=403 RESOLUTION=640x480x16 RENDER_QUALITY=0 OPTIONS/HALF_LENGTH=2 "
    "OPTIONS/CAMERA=1 OPTIONS/DIFFICULTY_LEVEL=0 HOME_KIT=0 AWAY_KIT=0");

bool gameRunning()
{
    return GameProcessFinder().newestGame().has_value();
}

void endEveryGame()
{
    while (const std::optional<pid_t> game = GameProcessFinder().newestGame()) {
        ::kill(*game, SIGKILL);
        QTRY_VERIFY_WITH_TIMEOUT(GameProcessFinder().newestGame() != game, 5000);
    }
}

bool onTop(const QWidget *window)
{
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

} // namespace

class tst_GameLauncherWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opensOnFixture();
    void startsTheFixtureThroughWine_data();
    void startsTheFixtureThroughWine();
    void f12EndsGameAndGivesMusicBack_data();
    void f12EndsGameAndGivesMusicBack();
    void f12TypedAtTheXServerEndsGame();
    void f12EndsOnlyTheGameItStarted();
    void oneGameAtATime();
    void f12WithoutGameDoesNothing();
    void gameEndingByItselfKeepsFixture();
    void closeBoxLeavesGameRunning();
    void cannotStart_data();
    void cannotStart();
    void publisherLinkOpensHomePage();
    void controlsNamedForTheirSide_data();
    void controlsNamedForTheirSide();
    void keyboardAloneStartsTheMatch();
    void readableOnThePitch();

public Q_SLOTS:
    void openedUrl(const QUrl &url) { m_openedUrls.append(url); }

private:
    GameLauncherWindow *openLauncher();
    QStringList recorded() const;
    // A game not started by the launcher: the game's program run from another folder, with
    // the given WINEPREFIX.
    bool startOtherGame(QProcess &process, const QString &prefix);
    QString settingsFile() const { return m_dir->filePath(QStringLiteral("settings.conf")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_gameFolder;
    QString m_prefix;
    QString m_bin;
    QByteArray m_path;
    HandOver m_handOver;
    std::optional<MessageScript> m_boxes;
    QList<QUrl> m_openedUrls;
};

void tst_GameLauncherWindow::init()
{
    endEveryGame();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    AppPaths::setCurrent(SourceTree::path(u"/content"));
    SettingsStore::setSharedFile(settingsFile());

    // A folder with a space, as "Program Files" has: the path must reach wine as one argument.
    m_gameFolder = m_dir->filePath(QStringLiteral("EA SPORTS/UEFA EURO 2004"));
    QVERIFY(QDir().mkpath(m_gameFolder));
    QVERIFY(
        QFile::copy(QStringLiteral("/bin/sleep"), m_gameFolder + QStringLiteral("/Euro2004.exe")));
    m_prefix = m_dir->filePath(QStringLiteral("prefix"));
    QVERIFY(QDir().mkpath(m_prefix));
    m_bin = m_dir->filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(m_bin));
    QFile wine(m_bin + QStringLiteral("/wine"));
    QVERIFY(wine.open(QIODevice::WriteOnly));
    QVERIFY(wine.write(kStandInWine.toUtf8()) > 0);
    wine.close();
    QVERIFY(wine.setPermissions(wine.permissions() | QFileDevice::ExeOwner));

    m_path = qgetenv("PATH");
    qputenv("PATH", m_bin.toLocal8Bit() + ':' + m_path);
    qputenv("WINEPREFIX", m_prefix.toLocal8Bit());
    qputenv("CALVENTO_RECORD", m_dir->filePath(QStringLiteral("record")).toLocal8Bit());
    qunsetenv("CALVENTO_GAME_SECONDS");
    QVERIFY(AppSettings().save(Setting::GamePath, m_gameFolder).ok());

    m_handOver = HandOver();
    m_handOver.gameLauncher = {QStringLiteral("Portugal"), QStringLiteral("Greece"),
                               QStringLiteral("Dragao"), QStringLiteral("17"), QString()};
    m_boxes.emplace(MessageBox::Answer::Ok);
}

void tst_GameLauncherWindow::cleanup()
{
    endEveryGame();
    // The program learns of the end from its event loop.
    QTRY_VERIFY_WITH_TIMEOUT(!RunningGame::instance().isRunning(), 5000);
    qputenv("PATH", m_path);
    m_boxes.reset();
}

GameLauncherWindow *tst_GameLauncherWindow::openLauncher()
{
    auto *launcher = new GameLauncherWindow(m_handOver.gameLauncher);
    launcher->show();
    return launcher;
}

QStringList tst_GameLauncherWindow::recorded() const
{
    QFile file(m_dir->filePath(QStringLiteral("record")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLocal8Bit(file.readAll()).split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void tst_GameLauncherWindow::opensOnFixture()
{
    m_handOver.gameLauncher.WCEQUIPO2 = QStringLiteral("Winner Group A");
    std::unique_ptr<GameLauncherWindow> launcher(openLauncher());
    QCOMPARE(launcher->windowTitle(), QStringLiteral("Euro 2004 Game by EA Sports"));
    QVERIFY(onTop(launcher.get()));
    QCOMPARE(launcher->findChild<QLabel *>(QStringLiteral("stadium"))->text(),
             QStringLiteral("Stadium : Dragao"));
    QCOMPARE(launcher->findChild<QLabel *>(QStringLiteral("homeTeam"))->text(),
             QStringLiteral("Portugal"));
    QCOMPARE(launcher->findChild<QLabel *>(QStringLiteral("awayTeam"))->text(),
             QStringLiteral("Winner Group A"));
    // A placeholder has no flag; its frame stays empty.
    QVERIFY(!launcher->findChild<QLabel *>(QStringLiteral("homeFlag"))->pixmap().isNull());
    QVERIFY(launcher->findChild<QLabel *>(QStringLiteral("awayFlag"))->pixmap().isNull());
    QCOMPARE(launcher->findChild<QLabel *>(QStringLiteral("homeFlag"))->geometry(),
             QRect(48, 80, 89, 49));
    QVERIFY(launcher->findChild<QRadioButton *>(QStringLiteral("homeSide"))->isChecked());
    for (const QString &name : {QStringLiteral("homeKit"), QStringLiteral("awayKit")}) {
        const auto *kits = launcher->findChild<QComboBox *>(name);
        QCOMPARE(kits->count(), 2);
        QCOMPARE(kits->itemText(0), QStringLiteral("Home Kit"));
        QCOMPARE(kits->itemText(1), QStringLiteral("Away Kit"));
        QCOMPARE(kits->currentIndex(), 0);
    }
    const auto *start = launcher->findChild<PictureButton *>(QStringLiteral("start"));
    QCOMPARE(start->geometry(), QRect(48, 176, 209, 49));
    QVERIFY(start->focusPolicy() & Qt::TabFocus);
    QVERIFY(!start->buttonName().isEmpty());
}

void tst_GameLauncherWindow::startsTheFixtureThroughWine_data()
{
    QTest::addColumn<bool>("awaySide");
    QTest::addColumn<QString>("homeKitTyped");
    QTest::addColumn<int>("awayKitSteps"); // Down presses in the away kit list
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("arguments");
    QTest::newRow("defaults") << false << QString() << 0 << QString() << kExampleArguments;
    QString away = kExampleArguments;
    away.replace(QStringLiteral("SIDE_SELECT=-h"), QStringLiteral("SIDE_SELECT=-a"))
        .replace(QStringLiteral("HOME_KIT=0"), QStringLiteral("HOME_KIT=-1"))
        .replace(QStringLiteral("AWAY_KIT=0"), QStringLiteral("AWAY_KIT=1"))
        .replace(QStringLiteral("CAMERA=1"), QStringLiteral("CAMERA=7"));
    QTest::newRow("away side, typed and picked kits, camera 3")
        << true << QStringLiteral("Red") << 1 << QStringLiteral("3") << away;
    QString unknownCamera = kExampleArguments;
    unknownCamera.replace(QStringLiteral("CAMERA=1"), QStringLiteral("CAMERA="));
    QTest::newRow("camera out of range")
        << false << QString() << 0 << QStringLiteral("9") << unknownCamera;
}

void tst_GameLauncherWindow::startsTheFixtureThroughWine()
{
    QFETCH(bool, awaySide);
    QFETCH(QString, homeKitTyped);
    QFETCH(int, awayKitSteps);
    QFETCH(QString, camera);
    QFETCH(QString, arguments);
    if (!camera.isEmpty())
        QVERIFY(AppSettings().save(Setting::Camera, camera).ok());
    m_handOver.gameLauncher.WCPath = QStringLiteral("/handed/over/is/never/used");

    std::unique_ptr<GameLauncherWindow> launcher(openLauncher());
    QSignalSpy musicStopped(launcher.get(), &GameLauncherWindow::musicStopRequested);
    if (awaySide)
        QTest::mouseClick(launcher->findChild<QRadioButton *>(QStringLiteral("awaySide")),
                          Qt::LeftButton);
    if (!homeKitTyped.isEmpty())
        QTest::keyClicks(launcher->findChild<QComboBox *>(QStringLiteral("homeKit"))->lineEdit(),
                         homeKitTyped);
    auto *awayKits = launcher->findChild<QComboBox *>(QStringLiteral("awayKit"));
    for (int step = 0; step < awayKitSteps; ++step)
        QTest::keyClick(awayKits, Qt::Key_Down);

    QTest::mouseClick(launcher->findChild<PictureButton *>(QStringLiteral("start")),
                      Qt::LeftButton);
    QVERIFY2(m_boxes->texts().isEmpty(), qPrintable(m_boxes->texts().join(u'|')));
    QTRY_VERIFY_WITH_TIMEOUT(recorded().size() >= 3, 5000);

    const QStringList lines = recorded();
    const QString program = lines.first();
    QVERIFY2(program.startsWith(QStringLiteral("Z:\\")) &&
                 program.endsWith(QStringLiteral("\\EA SPORTS\\UEFA EURO 2004\\Euro2004.exe")),
             qPrintable(program));
    QCOMPARE(lines.mid(1, lines.size() - 3).join(u' '), arguments);
    QCOMPARE(lines.at(lines.size() - 2), QFileInfo(m_gameFolder).canonicalFilePath());
    QCOMPARE(lines.last(), m_prefix);
    QCOMPARE(m_handOver.gameLauncher.WCPath, m_gameFolder);

    // The game comes to the front; the music is stopped for it.
    QCOMPARE(musicStopped.count(), 1);
    QVERIFY(!onTop(launcher.get()));
    QTRY_VERIFY_WITH_TIMEOUT(gameRunning(), 5000);
    QVERIFY(launcher->session() && launcher->session()->isRunning());
}

void tst_GameLauncherWindow::f12EndsGameAndGivesMusicBack_data()
{
    QTest::addColumn<QString>("music");
    QTest::addColumn<int>("resumed");
    QTest::newRow("music on") << QStringLiteral("Enabled") << 1;
    QTest::newRow("music off") << QStringLiteral("Disabled") << 0;
}

void tst_GameLauncherWindow::f12EndsGameAndGivesMusicBack()
{
    QFETCH(QString, music);
    QFETCH(int, resumed);
    QVERIFY(AppSettings().save(Setting::Music, music).ok());
    QPointer<GameLauncherWindow> launcher = openLauncher();
    QSignalSpy musicResumed(launcher.data(), &GameLauncherWindow::musicResumeRequested);
    QTest::mouseClick(launcher->findChild<PictureButton *>(QStringLiteral("start")),
                      Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(gameRunning(), 5000);
    const pid_t game = GameProcessFinder().newestGame().value();

    launcher->f12Watch()->simulatePress();
    QCOMPARE(musicResumed.count(), resumed);
    QCOMPARE(m_handOver.gameLauncher.WCEQUIPO1, QString());
    QTRY_VERIFY(launcher.isNull());
    // The game is gone, not just asked to go.
    QTRY_VERIFY_WITH_TIMEOUT(::kill(game, 0) != 0 || !gameRunning(), 5000);
    QVERIFY(!gameRunning());
}

// The whole road: a tap of F12 typed at the X server, as in the game's window, ends the game.
void tst_GameLauncherWindow::f12TypedAtTheXServerEndsGame()
{
    if (XvfbServer::program().isEmpty())
        QSKIP("Xvfb is not installed: the F12 road through an X server cannot be tried");
    XvfbServer server;
    QVERIFY(server.start());
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", server.display());
    const auto restore = qScopeGuard([&display] { qputenv("DISPLAY", display); });
    QPointer<GameLauncherWindow> launcher = openLauncher();
    QVERIFY2(launcher->f12Watch()->isActive(), qPrintable(launcher->f12Watch()->error()));
    QTest::mouseClick(launcher->findChild<PictureButton *>(QStringLiteral("start")),
                      Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(gameRunning(), 5000);

    xcb_connection_t *typist = xcb_connect(server.display().constData(), nullptr);
    const auto disconnect = qScopeGuard([typist] { xcb_disconnect(typist); });
    QVERIFY(!xcb_connection_has_error(typist));
    const xcb_keycode_t f12 = XTypist::keycodeOf(typist, 0xffc9);
    QVERIFY(f12 != 0);
    XTypist::tap(typist, f12);
    xcb_flush(typist);
    QTRY_VERIFY_WITH_TIMEOUT(launcher.isNull(), 5000);
    QCOMPARE(m_handOver.gameLauncher.WCEQUIPO1, QString());
    QTRY_VERIFY_WITH_TIMEOUT(!gameRunning(), 5000);
}

bool tst_GameLauncherWindow::startOtherGame(QProcess &process, const QString &prefix)
{
    const QString folder = m_dir->filePath(QStringLiteral("elsewhere"));
    if (!QDir().mkpath(folder))
        return false;
    const QString game = folder + QStringLiteral("/Euro2004.exe");
    if (!QFile::exists(game) && !QFile::copy(QStringLiteral("/bin/sleep"), game))
        return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WINEPREFIX"), prefix);
    process.setProcessEnvironment(environment);
    process.start(game, {QStringLiteral("600")});
    return process.waitForStarted();
}

// Catches F12 ending the newest Euro2004.exe of the user's anywhere: one of another Wine
// prefix started after ours, or one of our prefix that ran before our start.
void tst_GameLauncherWindow::f12EndsOnlyTheGameItStarted()
{
    QProcess before;
    QVERIFY(startOtherGame(before, m_prefix));
    QPointer<GameLauncherWindow> launcher = openLauncher();
    QTest::mouseClick(launcher->findChild<PictureButton *>(QStringLiteral("start")),
                      Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(recorded().size() >= 3, 5000);
    QVERIFY(launcher->session());
    const pid_t ours = launcher->session()->processId();
    QTRY_VERIFY_WITH_TIMEOUT(GameProcessFinder().newestGame() == ours, 5000);
    QProcess otherPrefix;
    QVERIFY(startOtherGame(otherPrefix, m_dir->filePath(QStringLiteral("other-prefix"))));
    QTRY_VERIFY(GameProcessFinder().newestGame() == pid_t(otherPrefix.processId()));

    launcher->f12Watch()->simulatePress();
    QTRY_VERIFY(launcher.isNull());
    QTRY_VERIFY_WITH_TIMEOUT(::kill(ours, 0) != 0, 5000);
    QCOMPARE(before.state(), QProcess::Running);
    QCOMPARE(otherPrefix.state(), QProcess::Running);
}

// Catches a second press while Wine brings the game up starting a second game, and a new
// launcher (another fixture) starting one beside it.
void tst_GameLauncherWindow::oneGameAtATime()
{
    QPointer<GameLauncherWindow> first = openLauncher();
    PictureButton *start = first->startButton();
    QVERIFY(start->isEnabled());
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(first->session());
    const pid_t game = first->session()->processId();
    QVERIFY(!start->isEnabled());
    QVERIFY2(start->toolTip().contains(u"already running"), qPrintable(start->toolTip()));
    QCOMPARE(start->accessibleDescription(), start->toolTip());
    // As a screen reader would press it.
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(start);
    QVERIFY(reader && reader->actionInterface());
    reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    first->startGame();
    QCOMPARE(first->session()->processId(), game);
    QTRY_VERIFY_WITH_TIMEOUT(gameRunning(), 5000);

    // The launcher is replaced for the next fixture; the game's run is the program's.
    first->close();
    QTRY_VERIFY(first.isNull());
    m_handOver.gameLauncher.WCEQUIPO1 = QStringLiteral("Spain");
    std::unique_ptr<GameLauncherWindow> second(openLauncher());
    QVERIFY(!second->startButton()->isEnabled());
    second->startGame();
    QVERIFY(!second->session());
    QVERIFY(m_boxes->texts().isEmpty());
    QCOMPARE(GameProcessFinder().newestGame().value_or(0), game);

    // Once that game has ended, a new one may start.
    endEveryGame();
    QTRY_VERIFY_WITH_TIMEOUT(second->startButton()->isEnabled(), 5000);
    QCOMPARE(second->startButton()->toolTip(), QStringLiteral("Start the match"));
    QVERIFY(second->startButton()->accessibleDescription().isEmpty());
}

void tst_GameLauncherWindow::f12WithoutGameDoesNothing()
{
    std::unique_ptr<GameLauncherWindow> launcher(openLauncher());
    QSignalSpy musicResumed(launcher.get(), &GameLauncherWindow::musicResumeRequested);
    launcher->f12Watch()->simulatePress();
    QCoreApplication::processEvents();
    QVERIFY(launcher->isVisible());
    QCOMPARE(musicResumed.count(), 0);
    QCOMPARE(m_handOver.gameLauncher.WCEQUIPO1, QStringLiteral("Portugal"));
}

void tst_GameLauncherWindow::gameEndingByItselfKeepsFixture()
{
    qputenv("CALVENTO_GAME_SECONDS", "0.2");
    std::unique_ptr<GameLauncherWindow> launcher(openLauncher());
    QSignalSpy musicResumed(launcher.get(), &GameLauncherWindow::musicResumeRequested);
    QTest::mouseClick(launcher->findChild<PictureButton *>(QStringLiteral("start")),
                      Qt::LeftButton);
    QVERIFY(launcher->session());
    QSignalSpy ended(launcher->session(), &GameSession::ended);
    QVERIFY(ended.wait(5000));
    QTRY_VERIFY(!launcher->session());
    QVERIFY(launcher->isVisible());
    QVERIFY(!onTop(launcher.get()));
    QCOMPARE(musicResumed.count(), 0);
    QCOMPARE(m_handOver.gameLauncher.WCEQUIPO1, QStringLiteral("Portugal"));
}

void tst_GameLauncherWindow::closeBoxLeavesGameRunning()
{
    QPointer<GameLauncherWindow> launcher = openLauncher();
    QTest::mouseClick(launcher->findChild<PictureButton *>(QStringLiteral("start")),
                      Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(gameRunning(), 5000);
    // Held by a descriptor that turns readable the moment the game ends, however it ends.
    const int game = Pidfd::open(*GameProcessFinder().newestGame());
    QVERIFY(game >= 0);
    const auto closeGame = qScopeGuard([game] { ::close(game); });
    launcher->close();
    QTRY_VERIFY(launcher.isNull());
    pollfd ended{game, POLLIN, 0};
    QCOMPARE(::poll(&ended, 1, 500), 0);
    QVERIFY(gameRunning());
    QCOMPARE(m_handOver.gameLauncher.WCEQUIPO1, QStringLiteral("Portugal"));
}

void tst_GameLauncherWindow::cannotStart_data()
{
    QTest::addColumn<QString>("breakage");
    QTest::addColumn<QString>("named"); // what the message must name
    QTest::newRow("no wine") << QStringLiteral("wine") << QStringLiteral("\"wine\"");
    QTest::newRow("game file missing")
        << QStringLiteral("game") << QStringLiteral("UEFA EURO 2004/Euro2004.exe");
    QTest::newRow("stale game path") << QStringLiteral("path") << QStringLiteral("/gone/away");
    QTest::newRow("start refused")
        << QStringLiteral("refused") << QStringLiteral("The game could not be started.");
}

void tst_GameLauncherWindow::cannotStart()
{
    QFETCH(QString, breakage);
    QFETCH(QString, named);
    if (breakage == QLatin1String("wine"))
        qputenv("PATH", m_dir->filePath(QStringLiteral("empty")).toLocal8Bit());
    else if (breakage == QLatin1String("game"))
        QVERIFY(QFile::remove(m_gameFolder + QStringLiteral("/Euro2004.exe")));
    else if (breakage == QLatin1String("path"))
        QVERIFY(AppSettings().save(Setting::GamePath, QStringLiteral("/gone/away")).ok());
    else { // found and executable, but the system cannot run it
        QFile wine(m_bin + QStringLiteral("/wine"));
        QVERIFY(wine.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(wine.write("#!/nonexistent/interpreter\n") > 0);
    }

    std::unique_ptr<GameLauncherWindow> launcher(openLauncher());
    QSignalSpy musicStopped(launcher.get(), &GameLauncherWindow::musicStopRequested);
    QTest::mouseClick(launcher->findChild<PictureButton *>(QStringLiteral("start")),
                      Qt::LeftButton);
    QCOMPARE(m_boxes->texts().size(), 1);
    QVERIFY2(m_boxes->texts().first().contains(named), qPrintable(m_boxes->texts().first()));
    m_boxes->clear();
    // Nothing else changes.
    QCOMPARE(musicStopped.count(), 0);
    QVERIFY(onTop(launcher.get()));
    QCOMPARE(m_handOver.gameLauncher.WCEQUIPO1, QStringLiteral("Portugal"));
    QVERIFY(!launcher->session());
    QVERIFY(!gameRunning());
}

void tst_GameLauncherWindow::publisherLinkOpensHomePage()
{
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openedUrl");
    std::unique_ptr<GameLauncherWindow> launcher(openLauncher());
    auto *link = launcher->findChild<PictureButton *>(QStringLiteral("publisherLink"));
    QCOMPARE(link->geometry(), QRect(32, 400, 241, 17));
    QTest::mouseClick(link, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QCOMPARE(m_openedUrls, QList<QUrl>{QUrl(AppSettings().get(Setting::Banner1))});
}

void tst_GameLauncherWindow::controlsNamedForTheirSide_data()
{
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("away");
    QTest::addColumn<QStringList>("names"); // home side, away side, home kit, away kit
    QTest::newRow("two teams") << "Portugal"
                               << "Greece"
                               << QStringList{"Play as Portugal", "Play as Greece",
                                              "Kit of Portugal", "Kit of Greece"};
    // Nothing handed over: the two sides still sound apart.
    QTest::newRow("no fixture") << ""
                                << ""
                                << QStringList{"Play as the home side", "Play as the away side",
                                               "Kit of the home side", "Kit of the away side"};
}

// Catches the two kit lists named alike by their entry ("Home Kit" twice), side buttons named
// "Play as " with no team, and the link named by its caption's "Click HERE".
void tst_GameLauncherWindow::controlsNamedForTheirSide()
{
    QFETCH(QString, home);
    QFETCH(QString, away);
    QFETCH(QStringList, names);
    m_handOver.gameLauncher.WCEQUIPO1 = home;
    m_handOver.gameLauncher.WCEQUIPO2 = away;
    std::unique_ptr<GameLauncherWindow> launcher(openLauncher());
    QStringList spoken;
    for (const char *name : {"homeSide", "awaySide", "homeKit", "awayKit"}) {
        auto *control = launcher->findChild<QWidget *>(QLatin1String(name));
        QVERIFY(control);
        spoken.append(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name));
    }
    QCOMPARE(spoken, names);
    auto *link = launcher->findChild<PictureButton *>(QStringLiteral("publisherLink"));
    QVERIFY(
        !QAccessible::queryAccessibleInterface(link)->text(QAccessible::Name).contains(u"HERE"));
    const QStringList faults = WindowChecks::unnamedControls(launcher.get());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'|')));
}

// Catches a job the mouse alone can do: Tab goes through the sides, the kits, the start picture
// and the link in reading order, the arrows pick the side, and Return starts the match.
void tst_GameLauncherWindow::keyboardAloneStartsTheMatch()
{
    std::unique_ptr<GameLauncherWindow> launcher(openLauncher());
    QVERIFY(QTest::qWaitForWindowActive(launcher.get()));
    auto *homeSide = launcher->findChild<QRadioButton *>(QStringLiteral("homeSide"));
    auto *awaySide = launcher->findChild<QRadioButton *>(QStringLiteral("awaySide"));
    QTRY_COMPARE(launcher->focusWidget(), homeSide);
    QTest::keyClick(homeSide, Qt::Key_Right);
    QVERIFY(awaySide->isChecked());
    QCOMPARE(launcher->focusWidget(), awaySide);
    const QList<QWidget *> order = {
        launcher->findChild<QComboBox *>(QStringLiteral("homeKit")),
        launcher->findChild<QComboBox *>(QStringLiteral("awayKit")), launcher->startButton(),
        launcher->findChild<PictureButton *>(QStringLiteral("publisherLink"))};
    for (QWidget *next : order) {
        QTest::keyClick(launcher->focusWidget(), Qt::Key_Tab);
        QCOMPARE(launcher->focusWidget(), next);
    }
    QTest::keyClick(launcher->focusWidget(), Qt::Key_Backtab);
    QCOMPARE(launcher->focusWidget(), launcher->startButton());
    QTest::keyClick(launcher->startButton(), Qt::Key_Return);
    QVERIFY2(m_boxes->texts().isEmpty(), qPrintable(m_boxes->texts().join(u'|')));
    QTRY_VERIFY_WITH_TIMEOUT(recorded().size() >= 3, 5000);
    QVERIFY(recorded().contains(QStringLiteral("SIDE_SELECT=-a")));
}

// Catches the link's old blue on light orange, not the program's one link pair, and a panel
// text whose ground is left to the desktop.
void tst_GameLauncherWindow::readableOnThePitch()
{
    std::unique_ptr<GameLauncherWindow> launcher(openLauncher());
    const auto *link = launcher->findChild<PictureButton *>(QStringLiteral("publisherLink"));
    QCOMPARE(link->palette().color(QPalette::WindowText), WindowFrame::linkColour());
    QCOMPARE(link->palette().color(QPalette::Window), WindowFrame::frameColour());
    QVERIFY(link->autoFillBackground());
    for (const auto *label : launcher->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue;
        QVERIFY2(WindowChecks::contrast(label->palette().color(QPalette::WindowText),
                                        label->palette().color(QPalette::Window)) >= 4.5,
                 qPrintable(label->text()));
    }
    for (const char *name : {"homeKit", "awayKit"}) {
        const QPalette kits = launcher->findChild<QComboBox *>(QLatin1String(name))->palette();
        QVERIFY(WindowChecks::contrast(kits.color(QPalette::Text), kits.color(QPalette::Base)) >=
                4.5);
    }
}

QTEST_MAIN(tst_GameLauncherWindow)
#include "tst_gamelauncherwindow.moc"
