// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/PlayersDatabaseWindow.h"
#include "browse/StadiumMapWindow.h"
#include "browse/TeamsWindow.h"
#include "core/AppPaths.h"
#include "core/AppSettings.h"
#include "core/Clock.h"
#include "core/HandOver.h"
#include "core/ProgramParts.h"
#include "core/SettingsStore.h"
#include "game/GameOptionsWindow.h"
#include "game/HelpTextWindow.h"
#include "shell/MainWindow.h"
#include "shell/SongPlayer.h"
#include "shell/WindowDirector.h"
#include "stages/GroupStageWindow.h"
#include "stages/QuarterFinalsWindow.h"
#include "stages/SemiFinalsWindow.h"
#include "time/TimeZoneWindow.h"
#include "ui/AnimationPlayer.h"
#include "ui/AppFonts.h"
#include "ui/MessageBox.h"
#include "ui/PictureButton.h"
#include "ui/RegionFile.h"
#include "ui/SharedArt.h"
#include "web/LinkBannerWindow.h"
#include "web/WebProgram.h"

#include "AtFirstPaint.h"
#include "MessageScript.h"
#include "SourceTree.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCommonStyle>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

// What the window asked of its music player. A song plays when its file exists.
struct PlayerLog
{
    QStringList loads;
    int plays = 0;
    int stops = 0;
    int rewinds = 0;
    bool playing = false;
    bool loop = true;
};

class FakeSongPlayer : public SongPlayer
{
public:
    explicit FakeSongPlayer(std::shared_ptr<PlayerLog> log)
        : m_log(std::move(log))
    {
    }
    void load(const QString &fullPath) override
    {
        m_log->loads.append(fullPath);
        m_log->playing = QFile::exists(fullPath);
    }
    void play() override
    {
        ++m_log->plays;
        m_log->playing = !m_log->loads.isEmpty() && QFile::exists(m_log->loads.last());
    }
    void stop() override
    {
        ++m_log->stops;
        m_log->playing = false;
    }
    void rewind() override { ++m_log->rewinds; }
    bool isPlaying() const override { return m_log->playing; }
    void setLoop(bool loop) override { m_log->loop = loop; }

private:
    std::shared_ptr<PlayerLog> m_log;
};

int songNumberOf(const QString &path)
{
    const QString name = QFileInfo(path).fileName(); // "song2.swf"
    return name.mid(4, 1).toInt();
}

} // namespace

class tst_MainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void controlsInPlace_data();
    void controlsInPlace();
    void slowStepsWaitForTheFirstPaint_data();
    void slowStepsWaitForTheFirstPaint();
    void musicDisabledStartsSilent();
    void musicOtherTextPlaysOnlyTheFirstSong();
    void timerStartsNextSongWhenEnabled();
    void songsAreDrawnEvenly();
    void musicBoxClickSwitchesAndSaves();
    void sizeRuleStopsAndResumes();
    void skin_data();
    void skin();
    void timeShift_data();
    void timeShift();
    void gamePathFromWinePrefix();
    void launcherMusicRequestsReachThePlayer();
    void noWinePrefixGivesEmptyGamePath();
    void regionFileWrittenOnceAndReused();
    void creditsOpensHelpText();
    void webSitesAsksForTheStartPage();
    void menuPicturesOpenTheirWindows_data();
    void menuPicturesOpenTheirWindows();
    void scheduleAndLocalTimeOpenTheirWindows();
    void linkBannerShownUnderTheWindow();
    void closingEndsTheProgram();
    void calendarArrowsAreQtsOwn();
    void calendarDayByKeyboard_data();
    void calendarDayByKeyboard();

private:
    // Made, as before its first paint.
    std::unique_ptr<MainWindow> makeWindow();
    // Shown, with the steps after its first paint run; null when they did not run.
    std::unique_ptr<MainWindow> startedWindow();
    // A Wine prefix whose registry names the game's folder; returns the prefix.
    QString writeGamePrefix();
    QString setting(Setting setting) const;
    void saveSetting(Setting setting, const QString &value);
    void touch(const QString &relative, const QByteArray &bytes = "x");

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_settingsFile;
    HandOver m_handOver;
    std::shared_ptr<PlayerLog> m_log;
    QDateTime m_now;
};

void tst_MainWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    AppPaths::setCurrent(m_dir->filePath(QStringLiteral("app")));
    QVERIFY(QDir().mkpath(AppPaths::current().root()));
    m_settingsFile = m_dir->filePath(QStringLiteral("config/settings.conf"));
    SettingsStore::setSharedFile(m_settingsFile);
    qputenv("WINEPREFIX", m_dir->filePath(QStringLiteral("no-wine")).toLocal8Bit());
    for (int n = 1; n <= 3; ++n)
        touch(QStringLiteral("song/song%1.swf").arg(n));
    m_handOver = HandOver();
    m_log = std::make_shared<PlayerLog>();
    m_now = QDateTime(QDate(2004, 6, 12), QTime(17, 0, 3, 250));
    Clock::setSource([this] { return m_now; });
}

void tst_MainWindow::cleanup()
{
    Clock::setSource({});
    qunsetenv("WINEPREFIX");
}

QString tst_MainWindow::writeGamePrefix()
{
    const QString prefix = m_dir->filePath(QStringLiteral("wine"));
    QDir().mkpath(prefix + QStringLiteral("/drive_c/Games/Euro 2004"));
    QFile reg(prefix + QStringLiteral("/system.reg"));
    if (reg.open(QIODevice::WriteOnly))
        reg.write(
            "WINE REGISTRY Version 2\n\n[Software\\\\EA SPORTS\\\\UEFA EURO 2004] 1700000000\n"
            "\"Install Dir\"=\"C:\\\\Games\\\\Euro 2004\"\n");
    reg.close();
    qputenv("WINEPREFIX", prefix.toLocal8Bit());
    return prefix;
}

std::unique_ptr<MainWindow> tst_MainWindow::makeWindow()
{
    return std::make_unique<MainWindow>(m_handOver, std::make_unique<FakeSongPlayer>(m_log));
}

std::unique_ptr<MainWindow> tst_MainWindow::startedWindow()
{
    auto window = makeWindow();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()) ||
        !QTest::qWaitFor([&] { return window->isStartedUp(); }))
        return nullptr;
    return window;
}

// Read from the file again, as another copy of the program would.
QString tst_MainWindow::setting(Setting setting) const
{
    SettingsStore store(m_settingsFile);
    return AppSettings(store).get(setting, QStringLiteral("<absent>"));
}

void tst_MainWindow::saveSetting(Setting setting, const QString &value)
{
    QVERIFY(AppSettings().save(setting, value));
}

void tst_MainWindow::touch(const QString &relative, const QByteArray &bytes)
{
    const QString path = AppPaths::current().root() + u'/' + relative;
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void tst_MainWindow::controlsInPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("caption");
    QTest::newRow("schedule") << "menu:Schedule" << QRect(88, 88, 48, 48) << "Schedule"
                              << "Schedule";
    QTest::newRow("teams") << "menu:Teams" << QRect(144, 88, 48, 48) << "Teams"
                           << "Teams";
    QTest::newRow("stadiums") << "menu:Stadiums" << QRect(200, 88, 48, 48) << "Stadiums"
                              << "Stadiums";
    QTest::newRow("players") << "menu:Players Database" << QRect(256, 88, 48, 48)
                             << "Players Database"
                             << "Players";
    QTest::newRow("history") << "menu:Past Euro Cups" << QRect(88, 152, 48, 48) << "Past Euro Cups"
                             << "History";
    QTest::newRow("referees") << "menu:Referees" << QRect(144, 152, 48, 48) << "Referees"
                              << "Referees";
    QTest::newRow("stuff") << "menu:Euro 2004 Stuff" << QRect(200, 152, 48, 48) << "Euro 2004 Stuff"
                           << "Euro Stuff";
    QTest::newRow("today") << "menu:Today Matches" << QRect(256, 152, 48, 48) << "Today Matches"
                           << "Today";
    QTest::newRow("web") << "menu:Web Sites" << QRect(88, 216, 48, 48) << "Web Sites"
                         << "Web sites";
    QTest::newRow("credits") << "credits" << QRect(128, 51, 18, 18) << "Credits"
                             << "Credits";
    QTest::newRow("local time") << "localTime" << QRect(184, 232, 16, 16) << "Set Local Time"
                                << "Set Local Time";
    QTest::newRow("game options") << "gameOptions" << QRect(171, 264, 16, 16)
                                  << "Euro 2004 Game Options"
                                  << "Game Options";
    QTest::newRow("close") << "close" << QRect(473, 8, 18, 18) << ""
                           << "";
}

// Every picture sits where the window's layout puts it, with its tooltip, caption and pointer.
void tst_MainWindow::controlsInPlace()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, tooltip);
    QFETCH(QString, caption);
    const auto window = makeWindow();
    QCOMPARE(window->size(), QSize(500, 301));
    QCOMPARE(window->windowTitle(), QStringLiteral("Calvento"));
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    auto *image = window->findChild<PictureButton *>(name);
    QVERIFY(image);
    QCOMPARE(image->geometry(), place);
    QCOMPARE(image->toolTip(), tooltip);
    QCOMPARE(image->cursor().shape(), SharedArt::pointer().shape());
    // A picture its reader cannot take leaves an empty place.
    QVERIFY(!image->picture().isNull());
    if (!caption.isEmpty()) {
        const QList<QLabel *> labels = window->findChildren<QLabel *>();
        const auto found = std::find_if(labels.begin(), labels.end(),
                                        [&](QLabel *l) { return l->text() == caption; });
        QVERIFY(found != labels.end());
        // The caption is fully drawn inside its own box.
        QLabel *label = *found;
        QVERIFY2(label->fontMetrics().horizontalAdvance(caption) <= label->width(),
                 qPrintable(caption));
        QVERIFY(label->font().family() == QStringLiteral("Tahoma"));
        // The face really drawn: fonts configured on another thread must still be in place
        // before the first caption is measured.
        if (QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")))
            QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Tahoma"));
    }

    auto *calendar = window->findChild<QCalendarWidget *>();
    QVERIFY(calendar);
    QCOMPARE(calendar->geometry(), QRect(312, 88, 173, 158));
    auto *box = window->findChild<QCheckBox *>(QStringLiteral("musicBox"));
    QVERIFY(box);
    QCOMPARE(box->pos(), QPoint(184, 248));
    QCOMPARE(box->text(), QStringLiteral("Music On"));
    QVERIFY(box->font().bold());
}

void tst_MainWindow::slowStepsWaitForTheFirstPaint_data()
{
    QTest::addColumn<QString>("music");
    QTest::addColumn<QString>("savedGamePath");
    QTest::addColumn<bool>("gameInstalled");
    QTest::newRow("music on, game found since") << "Enabled"
                                                << "" << true;
    QTest::newRow("music off, game gone since") << "Disabled"
                                                << "/old/game" << false;
}

// Catches a slow step of the start-up (the Wine registry, the song, the banner's frames, the
// link banner) run before the window is first drawn, a step never run after it, and a first
// paint that shows the music box or the game options picture otherwise than saved last.
void tst_MainWindow::slowStepsWaitForTheFirstPaint()
{
    QFETCH(QString, music);
    QFETCH(QString, savedGamePath);
    QFETCH(bool, gameInstalled);
    saveSetting(Setting::Music, music);
    saveSetting(Setting::GamePath, savedGamePath);
    if (gameInstalled)
        writeGamePrefix();
    QVERIFY(QFile::copy(SourceTree::path(u"/content/euro.gif"),
                        AppPaths::current().root() + QStringLiteral("/euro.gif")));
    const bool enabled = music == u"Enabled";

    const auto window = makeWindow();
    auto *box = window->findChild<QCheckBox *>(QStringLiteral("musicBox"));
    auto *options = window->findChild<QWidget *>(QStringLiteral("gameOptions"));
    auto *banner = window->findChild<AnimationPlayer *>(QStringLiteral("bannerPlayer"));
    auto *timer = window->findChild<QTimer *>(QStringLiteral("musicTimer"));
    QVERIFY(box && options && banner && timer);
    const auto untouched = [&] {
        QVERIFY(!window->isStartedUp());
        QCOMPARE(box->isChecked(), enabled);
        QCOMPARE(options->isHidden(), savedGamePath.isEmpty());
        QVERIFY(m_log->loads.isEmpty());
        QCOMPARE(m_log->stops, 0);
        QCOMPARE(setting(Setting::GamePath), savedGamePath);
        QCOMPARE(setting(Setting::AppPath), QStringLiteral("<absent>"));
        QVERIFY(banner->source().isEmpty());
        QVERIFY(!timer->isActive());
        QVERIFY(!window->director().linkBanner());
    };
    untouched();
    if (QTest::currentTestFailed())
        return;
    AtFirstPaint atFirstPaint(untouched);
    window->installEventFilter(&atFirstPaint);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY(atFirstPaint.ran());
    if (QTest::currentTestFailed())
        return;

    QTRY_VERIFY(window->isStartedUp());
    QCOMPARE(m_log->loads.size(), 1);
    QCOMPARE(m_log->playing, enabled);
    QCOMPARE(box->isChecked(), enabled);
    QCOMPARE(setting(Setting::Music), music);
    QCOMPARE(setting(Setting::GamePath).isEmpty(), !gameInstalled);
    QCOMPARE(setting(Setting::AppPath), AppPaths::current().root());
    QCOMPARE(options->isHidden(), !gameInstalled);
    QVERIFY(!banner->source().isEmpty());
    QVERIFY(timer->isActive());
    QTRY_VERIFY(window->director().linkBanner());
}

// "Disabled" stored: silent from the start, saved again, and the timer starts nothing.
void tst_MainWindow::musicDisabledStartsSilent()
{
    saveSetting(Setting::Music, QStringLiteral("Disabled"));
    const auto window = startedWindow();
    QVERIFY(window);
    auto *box = window->findChild<QCheckBox *>(QStringLiteral("musicBox"));
    QVERIFY(!box->isChecked());
    QVERIFY(!m_log->playing);
    QVERIFY(m_log->stops >= 1);
    QCOMPARE(window->musicState(), QStringLiteral("Disabled"));
    QCOMPARE(setting(Setting::Music), QStringLiteral("Disabled"));

    const qsizetype loads = m_log->loads.size();
    for (int i = 0; i < 3; ++i)
        window->musicTimerTick();
    QCOMPARE(m_log->loads.size(), loads);
    QVERIFY(!m_log->playing);
}

// Any other stored text keeps the box ticked and plays the first song, but never a next one.
void tst_MainWindow::musicOtherTextPlaysOnlyTheFirstSong()
{
    saveSetting(Setting::Music, QStringLiteral("enabled"));
    const auto window = startedWindow();
    QVERIFY(window);
    auto *box = window->findChild<QCheckBox *>(QStringLiteral("musicBox"));
    QVERIFY(box->isChecked());
    QCOMPARE(m_log->loads.size(), 1);
    QVERIFY(m_log->playing);
    QVERIFY(!m_log->loop);
    QCOMPARE(window->musicState(), QStringLiteral("enabled"));

    m_log->playing = false; // the song has ended
    window->musicTimerTick();
    QCOMPARE(m_log->loads.size(), 1);
    // The stored text is left as it was.
    QCOMPARE(setting(Setting::Music), QStringLiteral("enabled"));
}

// With the music on, the timer starts a new song once the last one has ended, unless a fixture
// is being played in the game.
void tst_MainWindow::timerStartsNextSongWhenEnabled()
{
    const auto window = startedWindow();
    QVERIFY(window);
    auto *timer = window->findChild<QTimer *>(QStringLiteral("musicTimer"));
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 2000);
    QCOMPARE(m_log->loads.size(), 1);
    QCOMPARE(m_log->loads.first(), AppPaths::current().song(window->songNumber()));

    window->musicTimerTick(); // still playing: nothing
    QCOMPARE(m_log->loads.size(), 1);

    m_log->playing = false;
    m_handOver.gameLauncher.WCEQUIPO1 = QStringLiteral("Portugal");
    window->musicTimerTick();
    QCOMPARE(m_log->loads.size(), 1);

    m_handOver.gameLauncher.WCEQUIPO1.clear();
    m_now = m_now.addSecs(2);
    window->musicTimerTick();
    QCOMPARE(m_log->loads.size(), 2);
    QVERIFY(m_log->playing);
    QVERIFY(!m_log->loop);
    QCOMPARE(songNumberOf(m_log->loads.last()), window->songNumber());
}

// Each of the three songs comes up about a third of the time.
void tst_MainWindow::songsAreDrawnEvenly()
{
    const auto window = startedWindow();
    QVERIFY(window);
    QList<int> counts(4, 0);
    for (int i = 0; i < 600; ++i) {
        m_log->playing = false;
        m_now = m_now.addMSecs(2000 + i % 7);
        window->musicTimerTick();
        const int song = songNumberOf(m_log->loads.last());
        QVERIFY(song >= 1 && song <= 3);
        ++counts[song];
    }
    for (int song = 1; song <= 3; ++song)
        QVERIFY2(counts[song] > 150 && counts[song] < 250,
                 qPrintable(QString::number(counts[song])));
}

// A click on the music box stops or restarts the song and lands in the settings file at once.
void tst_MainWindow::musicBoxClickSwitchesAndSaves()
{
    const auto window = startedWindow();
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *box = window->findChild<QCheckBox *>(QStringLiteral("musicBox"));
    QCOMPARE(box->cursor().shape(), SharedArt::pointer().shape());

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QVERIFY(!box->isChecked());
    QVERIFY(!m_log->playing);
    QCOMPARE(setting(Setting::Music), QStringLiteral("Disabled"));
    m_log->playing = false;
    window->musicTimerTick();
    QCOMPARE(m_log->loads.size(), 1);

    const int rewinds = m_log->rewinds;
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QVERIFY(box->isChecked());
    QCOMPARE(m_log->rewinds, rewinds + 1);
    QVERIFY(m_log->playing);
    QCOMPARE(setting(Setting::Music), QStringLiteral("Enabled"));
}

// The size rule stops the music when the window shrinks away and resumes it after; the first
// size event, the window's own showing, is ignored.
void tst_MainWindow::sizeRuleStopsAndResumes()
{
    const auto window = startedWindow();
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const int stops = m_log->stops;
    const int plays = m_log->plays;

    QResizeEvent shrink(QSize(100, 20), window->size());
    QApplication::sendEvent(window.get(), &shrink);
    QCOMPARE(m_log->stops, stops + 1);
    QResizeEvent grow(QSize(500, 301), QSize(100, 20));
    QApplication::sendEvent(window.get(), &grow);
    QCOMPARE(m_log->plays, plays + 1);
    QVERIFY(m_log->playing);
    // 333 pixels are 4995 twips: below the 5000 of the rule, so they stop it too.
    QResizeEvent edge(QSize(333, 301), QSize(500, 301));
    QApplication::sendEvent(window.get(), &edge);
    QCOMPARE(m_log->stops, stops + 2);

    // Minimised, the window keeps its width: the music timer must not start a new song then.
    window->setWindowState(Qt::WindowMinimized);
    QCOMPARE(m_log->stops, stops + 3);
    const int playsMinimised = m_log->plays;
    window->musicTimerTick();
    QCOMPARE(m_log->plays, playsMinimised);
    QVERIFY(!m_log->playing);
    window->setWindowState(Qt::WindowNoState);
    QCOMPARE(m_log->plays, playsMinimised + 1);

    // With the music disabled, sizes change nothing.
    auto *box = window->findChild<QCheckBox *>(QStringLiteral("musicBox"));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    const int playsBefore = m_log->plays;
    QApplication::sendEvent(window.get(), &grow);
    QCOMPARE(m_log->plays, playsBefore);
}

void tst_MainWindow::skin_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("pictureOnDisk"); // file under skins/, or empty
    QTest::addColumn<bool>("skinned");
    QTest::newRow("nothing stored") << ""
                                    << "" << false;
    QTest::newRow("ORIGINAL") << "ORIGINAL"
                              << "ORIGINAL.jpg" << false;
    // Compared exactly: another case names a picture.
    QTest::newRow("original with picture") << "original"
                                           << "original.jpg" << true;
    QTest::newRow("original without picture") << "original"
                                              << "" << false;
    QTest::newRow("named skin") << "Night"
                                << "Night.jpg" << true;
    QTest::newRow("named skin missing") << "Night"
                                        << "" << false;
    QTest::newRow("unsafe name") << "../Night"
                                 << "Night.jpg" << false;
}

// A skin replaces the background only when its picture loads; otherwise the built-in stays.
void tst_MainWindow::skin()
{
    QFETCH(QString, stored);
    QFETCH(QString, pictureOnDisk);
    QFETCH(bool, skinned);
    if (!stored.isEmpty())
        saveSetting(Setting::Skin, stored);
    QImage picture(500, 301, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    if (!pictureOnDisk.isEmpty()) {
        QVERIFY(QDir(AppPaths::current().root()).mkpath(QStringLiteral("skins")));
        QVERIFY(picture.save(AppPaths::current().root() + QStringLiteral("/skins/") + pictureOnDisk,
                             "JPG"));
    }
    const auto window = makeWindow();
    if (skinned) {
        QCOMPARE(window->background().size(), picture.size());
        const QColor centre = window->background().pixelColor(250, 150);
        QVERIFY2(qAbs(centre.red() - 200) < 8 && centre.green() < 40, qPrintable(centre.name()));
    } else {
        QCOMPARE(window->background(), SharedArt::mainBackground());
    }
}

void tst_MainWindow::timeShift_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("shift");
    QTest::newRow("absent") << "" << 0;
    QTest::newRow("negative") << "-5" << -5;
    QTest::newRow("positive") << "3" << 3;
    QTest::newRow("plus sign") << "+2" << 2;
    QTest::newRow("spaces") << " 4 " << 4;
    QTest::newRow("half rounds to even") << "2.5" << 2;
    QTest::newRow("decimal") << "-1.75" << -2;
    QTest::newRow("words") << "five" << 0;
    QTest::newRow("number then words") << "5 hours" << 0;
    QTest::newRow("huge") << "1e30" << 0;
    QTest::newRow("not a number") << "nan" << 0;
}

// The stored time shift becomes the shared TimeShift; anything not a number leaves it at 0.
void tst_MainWindow::timeShift()
{
    QFETCH(QString, stored);
    QFETCH(int, shift);
    if (!stored.isEmpty())
        saveSetting(Setting::TimeShift, stored);
    m_handOver.timeZone.diferencia = 99;
    const auto window = makeWindow();
    QCOMPARE(m_handOver.timeZone.diferencia, shift);
}

// The game's install folder comes from the Wine prefix and shows the game options picture.
void tst_MainWindow::gamePathFromWinePrefix()
{
    const QString prefix = writeGamePrefix();
    saveSetting(Setting::GamePath, QStringLiteral("stale"));

    const auto window = startedWindow();
    QVERIFY(window);
    QCOMPARE(setting(Setting::GamePath),
             QDir(prefix).canonicalPath() + QStringLiteral("/drive_c/Games/Euro 2004"));
    QCOMPARE(setting(Setting::AppPath), AppPaths::current().root());
    QVERIFY(!window->findChild<PictureButton *>(QStringLiteral("gameOptions"))->isHidden());
    QVERIFY(!window->findChild<QLabel *>(QStringLiteral("gameOptionsLabel"))->isHidden());

    // The shown picture opens the options window, once.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *options = window->findChild<PictureButton *>(QStringLiteral("gameOptions"));
    QTest::mouseClick(options, Qt::LeftButton);
    GameOptionsWindow *opened = window->director().gameOptionsWindow();
    QVERIFY(opened && opened->isVisible());
    QTest::mouseClick(options, Qt::LeftButton);
    QCOMPARE(window->director().gameOptionsWindow(), opened);
    QCOMPARE(window->findChildren<GameOptionsWindow *>().size(), 1);
}

// The game launcher's requests, passed on by the director, reach the song player.
void tst_MainWindow::launcherMusicRequestsReachThePlayer()
{
    const auto window = startedWindow();
    QVERIFY(window);
    const int stops = m_log->stops;
    const int plays = m_log->plays;
    Q_EMIT window->director().musicStopRequested();
    QCOMPARE(m_log->stops, stops + 1);
    QCOMPARE(m_log->plays, plays);
    Q_EMIT window->director().musicResumeRequested();
    QCOMPARE(m_log->plays, plays + 1);
}

// Without the game the path is saved empty, replacing an old one, and the picture stays hidden.
void tst_MainWindow::noWinePrefixGivesEmptyGamePath()
{
    saveSetting(Setting::GamePath, QStringLiteral("/old/game"));
    const auto window = startedWindow();
    QVERIFY(window);
    QCOMPARE(setting(Setting::GamePath), QString());
    QCOMPARE(setting(Setting::AppPath), AppPaths::current().root());
    QVERIFY(window->findChild<PictureButton *>(QStringLiteral("gameOptions"))->isHidden());
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("gameOptionsLabel"))->isHidden());
}

// The outline is computed and saved on the first start; later starts read it from the file.
void tst_MainWindow::regionFileWrittenOnceAndReused()
{
    QVERIFY2(!SharedArt::mainBackground().isNull(), "the built-in background is missing");
    const QString file = AppPaths::current().root() + QStringLiteral("/FormShapefr.shp");
    QVERIFY(!QFile::exists(file));
    QRegion computed;
    {
        const auto window = makeWindow();
        QVERIFY(QFile::exists(file));
        computed = window->mask();
        QVERIFY(!computed.isEmpty());
        // The picture's black surround is cut away: the corners are outside.
        QVERIFY(computed != QRegion(0, 0, 500, 301));
    }
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.size(), 32 + 16 * qint64(computed.rectCount()));
    saved.close();

    // A file of our own proves the next start reads it rather than scanning again.
    const QRegion own(QRect(0, 0, 400, 250));
    QVERIFY(RegionFile::save(file, own));
    const QByteArray before = RegionFile::encode(own);
    {
        const auto window = makeWindow();
        QCOMPARE(window->mask(), own);
    }
    QFile reread(file);
    QVERIFY(reread.open(QIODevice::ReadOnly));
    QCOMPARE(reread.readAll(), before);
}

// Credits hands "credits" and its title to the help window and opens it once.
void tst_MainWindow::creditsOpensHelpText()
{
    touch(QStringLiteral("help/credits.txt"), "\r\nCalvento 2004\r\nThanks.\r\n");
    const auto window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *credits = window->findChild<PictureButton *>(QStringLiteral("credits"));
    QTest::mouseClick(credits, Qt::LeftButton);
    QCOMPARE(m_handOver.helpText.text, QStringLiteral("credits"));
    QCOMPARE(m_handOver.helpText.title, QStringLiteral("Calvento Credits"));
    HelpTextWindow *help = window->director().helpTextWindow();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->heading(), QStringLiteral("Calvento Credits"));
    QCOMPARE(help->helpText(), QStringLiteral("Calvento 2004\r\nThanks."));
    QCOMPARE(help->windowIcon().cacheKey() != 0, true);

    QTest::mouseClick(credits, Qt::LeftButton);
    QCOMPARE(window->findChildren<HelpTextWindow *>().size(), 1);
}

// "Web Sites" hands the start page to the web window's program; with no program there, the user
// is told which file is missing, no window opens and no setting is written.
void tst_MainWindow::webSitesAsksForTheStartPage()
{
    ProgramParts::setFolder(m_dir->filePath(QStringLiteral("lib")));
    const QString missing = ProgramParts::webProgram();
    QStringList messages;
    MessageBox::setScript([&](MessageBox::Kind, const QString &, const QString &text) {
        messages.append(text);
        return MessageBox::Answer::Ok;
    });
    saveSetting(Setting::StartPage, QStringLiteral("larkspur.brindlenet.example/euro"));
    const auto window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY(window->director().linkBanner());
    const QList<QWidget *> before = QApplication::topLevelWidgets();
    QFile settings(m_settingsFile);
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray settingsBefore = settings.readAll();
    settings.close();

    auto *image = window->findChild<PictureButton *>(QStringLiteral("menu:Web Sites"));
    QVERIFY(image);
    QTest::mouseClick(image, Qt::LeftButton);
    QCOMPARE(m_handOver.web.greaturl, QStringLiteral("larkspur.brindlenet.example/euro"));
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(missing), qPrintable(messages.first()));
    QVERIFY(window->director().webProgram() && !window->director().webProgram()->isRunning());
    QCOMPARE(QApplication::topLevelWidgets().size(), before.size());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), settingsBefore);
    MessageBox::setScript({});
    ProgramParts::setFolder({});
}

void tst_MainWindow::menuPicturesOpenTheirWindows_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("bannerRenewed"); // else sent away while the window is open
    QTest::newRow("stadiums") << "menu:Stadiums"
                              << "StadiumMapWindow" << false;
    QTest::newRow("players") << "menu:Players Database"
                             << "PlayersDatabaseWindow" << true;
    QTest::newRow("teams") << "menu:Teams"
                           << "TeamsWindow" << true;
    QTest::newRow("history") << "menu:Past Euro Cups"
                             << "HistoryWindow" << true;
    QTest::newRow("referees") << "menu:Referees"
                              << "RefereesWindow" << true;
    QTest::newRow("stuff") << "menu:Euro 2004 Stuff"
                           << "MemorabiliaWindow" << true;
}

// Catches a menu picture opening nothing, the wrong window, a second one on a second click, the
// banner left behind a window that renews it, or renewed over the map.
void tst_MainWindow::menuPicturesOpenTheirWindows()
{
    QFETCH(QString, image);
    QFETCH(QString, window);
    QFETCH(bool, bannerRenewed);
    const auto main = makeWindow();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    QTRY_VERIFY(main->director().linkBanner());
    QPointer<LinkBannerWindow> banner = main->director().linkBanner();
    auto *picture = main->findChild<PictureButton *>(image);
    QVERIFY(picture);
    QTest::mouseClick(picture, Qt::LeftButton);
    // The windows are the main window's, as every window the director opens.
    QPointer<QWidget> opened = main->findChild<QWidget *>(window);
    QVERIFY(opened);
    QVERIFY(opened->isWindow());
    QVERIFY(opened->isVisible());
    if (bannerRenewed) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!banner);
        QVERIFY(main->director().linkBanner());
    } else {
        QVERIFY(!main->director().linkBanner());
    }
    if (const auto *teams = qobject_cast<TeamsWindow *>(opened.data()))
        QCOMPARE(teams->teamTitle(), QStringLiteral("Bulgaria"));

    QTest::mouseClick(picture, Qt::LeftButton);
    QCOMPARE(main->findChild<QWidget *>(window), opened.data());
    QCOMPARE(main->findChildren<QWidget *>(window).size(), 1);
}

// "Schedule" opens the group stage once and brings the same window back; "Set Local Time"
// opens the time-zone window, which saves the shift it finds.
void tst_MainWindow::scheduleAndLocalTimeOpenTheirWindows()
{
    QVERIFY(QDir().mkpath(AppPaths::current().root() + QStringLiteral("/data")));
    for (const QString &name : QDir(SourceTree::path(u"/content/data")).entryList(QDir::Files)) {
        QVERIFY(QFile::copy(SourceTree::path(u"/content/data/") + name,
                            AppPaths::current().dataFile(name)));
    }
    QStringList messages;
    MessageBox::setScript([&](MessageBox::Kind, const QString &, const QString &text) {
        messages.append(text);
        return MessageBox::Answer::No;
    });
    const auto window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    QTest::mouseClick(window->findChild<PictureButton *>(QStringLiteral("menu:Schedule")),
                      Qt::LeftButton);
    QPointer<GroupStageWindow> schedule = window->director().groupStageWindow();
    QVERIFY(schedule);
    QVERIFY(schedule->isVisible());
    QCOMPARE(m_handOver.groupStage.GAMEA, 0);
    QCOMPARE(m_handOver.groupStage.A1, QStringLiteral("Russia"));
    schedule->hide();
    QTest::mouseClick(window->findChild<PictureButton *>(QStringLiteral("menu:Schedule")),
                      Qt::LeftButton);
    QCOMPARE(window->director().groupStageWindow(), schedule.data());
    QVERIFY(schedule->isVisible());

    // "Final Stage" swaps the schedule for the knockout windows; picked again, a new set.
    auto *stages = schedule->findChild<QComboBox *>(QStringLiteral("stageList"));
    const int finalStage = stages->findText(QStringLiteral("Final Stage"));
    stages->setCurrentIndex(finalStage);
    Q_EMIT stages->activated(finalStage);
    QPointer<QuarterFinalsWindow> quarters = window->director().quarterFinalsWindow();
    QVERIFY(quarters);
    QVERIFY(quarters->isVisible());
    QVERIFY(!schedule->isVisible());
    QVERIFY(window->director().semiFinalsWindow() && window->director().finalWindow());
    schedule->show();
    Q_EMIT stages->activated(finalStage);
    QVERIFY(!quarters);
    QVERIFY(window->director().quarterFinalsWindow()->isVisible());

    // The schedule brought back beside the knockout windows: its close image takes them along,
    // so none is left tied to a schedule that is gone.
    quarters = window->director().quarterFinalsWindow();
    QPointer<SemiFinalsWindow> semis = window->director().semiFinalsWindow();
    QTest::mouseClick(window->findChild<PictureButton *>(QStringLiteral("menu:Schedule")),
                      Qt::LeftButton);
    QVERIFY(schedule->isVisible() && quarters->isVisible());
    QTest::mouseClick(schedule->findChild<QWidget *>(QStringLiteral("close")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!schedule);
    QVERIFY(!quarters && !semis);
    QVERIFY(!window->director().quarterFinalsWindow());

    QTest::mouseClick(window->findChild<PictureButton *>(QStringLiteral("localTime")),
                      Qt::LeftButton);
    QVERIFY(window->director().timeZoneWindow());
    QTRY_VERIFY(window->director().timeZoneWindow()->isVisible());
    QVERIFY(!setting(Setting::TimeShift).isEmpty());
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'|')));
    MessageBox::setScript({});
}

// Shortly after start-up the banner strip appears under the window, once.
void tst_MainWindow::linkBannerShownUnderTheWindow()
{
    const auto window = makeWindow();
    QVERIFY(!window->director().linkBanner());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY(window->director().linkBanner());
    LinkBannerWindow *banner = window->director().linkBanner();
    QVERIFY(banner->isVisible());
    const QRect frame = window->frameGeometry();
    QCOMPARE(banner->pos(), QPoint(frame.x() + 60, frame.y() + frame.height() - 1));

    // Closing and opening again makes a new one in the same place; the old one is gone.
    QPointer<LinkBannerWindow> old = banner;
    window->director().close(WindowDirector::Window::LinkBanner);
    QVERIFY(!window->director().linkBanner());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!old);
    window->director().open(WindowDirector::Window::LinkBanner);
    LinkBannerWindow *again = window->director().linkBanner();
    QVERIFY(again);
    QVERIFY(again->isVisible());
    QCOMPARE(again->pos(), QPoint(frame.x() + 60, frame.y() + frame.height() - 1));
    // Whatever the reopening left queued (a second banner, a deletion) has run by now.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(window->findChildren<LinkBannerWindow *>().size(), 1);
}

// The close picture ends the program at once: the event loop returns and nothing is written.
void tst_MainWindow::closingEndsTheProgram()
{
    touch(QStringLiteral("help/credits.txt"), "Thanks.");
    const auto window = startedWindow();
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::mouseClick(window->findChild<PictureButton *>(QStringLiteral("credits")),
                      Qt::LeftButton);
    QVERIFY(window->director().helpTextWindow());
    QFile settings(m_settingsFile);
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray settingsBefore = settings.readAll();
    settings.close();

    bool clicked = false;
    QTimer::singleShot(0, window.get(), [&] {
        clicked = true;
        QTest::mouseClick(window->findChild<PictureButton *>(QStringLiteral("close")),
                          Qt::LeftButton);
    });
    // Should the close not end the loop, this does, with a code the test rejects.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(7); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(clicked);
    QVERIFY(!window->isVisible());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), settingsBefore);
}

// The month arrows are given by the window's style without asking the icon theme; they must
// still be there, and be the pictures Qt's own style draws when no theme has any.
void tst_MainWindow::calendarArrowsAreQtsOwn()
{
    const auto window = makeWindow();
    auto *calendar = window->findChild<QCalendarWidget *>();
    QVERIFY(calendar);
    QCommonStyle plain;
    for (const auto &[name, arrow] : {std::pair{"qt_calendar_prevmonth", QStyle::SP_ArrowLeft},
                                      std::pair{"qt_calendar_nextmonth", QStyle::SP_ArrowRight}}) {
        auto *button = calendar->findChild<QToolButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        QVERIFY2(!button->icon().isNull(), name);
        const QImage shown = button->icon().pixmap(QSize(16, 16)).toImage();
        const QImage own = plain.standardIcon(arrow).pixmap(QSize(16, 16)).toImage();
        if (!QIcon::themeName().isEmpty() && QIcon::hasThemeIcon(QStringLiteral("go-previous")))
            continue; // a themed desktop: Qt's style would show the theme's arrows instead
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                 own.convertToFormat(QImage::Format_ARGB32));
    }
}

void tst_MainWindow::calendarDayByKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("searches");
    QTest::newRow("Return") << int(Qt::Key_Return) << true;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    // Not a letter or a digit: those start the calendar's own typing of a date.
    QTest::newRow("another key") << int(Qt::Key_F2) << false;
}

// Catches a calendar that only a mouse can ask: the day picked with the arrows is looked up on
// Return, Enter or Space, as a click looks it up (here without fixtures, so the search says so).
void tst_MainWindow::calendarDayByKeyboard()
{
    QFETCH(int, key);
    QFETCH(bool, searches);
    MessageScript script;
    const auto window = startedWindow();
    QVERIFY(window);
    auto *calendar = window->findChild<QCalendarWidget *>();
    QVERIFY(calendar);
    calendar->setSelectedDate(QDate(2004, 6, 19));
    QTest::keyClick(calendar->findChild<QWidget *>(QStringLiteral("qt_calendar_calendarview")),
                    Qt::Key_Right);
    QCOMPARE(calendar->selectedDate(), QDate(2004, 6, 20));
    script.clear();
    QTest::keyClick(calendar->findChild<QWidget *>(QStringLiteral("qt_calendar_calendarview")),
                    Qt::Key(key));
    const QString said = script.texts().join(u'|');
    QCOMPARE(said.contains(QStringLiteral("20/06")), searches);
    QCOMPARE(calendar->selectedDate(), QDate(2004, 6, 20));
}

// Started the way the program starts: the fonts' configuration is read while the application
// object connects to the display.
int main(int argc, char *argv[])
{
    AppFonts::startLoading();
    QApplication app(argc, argv);
    AppFonts::install(); // before init() changes the environment under the loading thread
    QTEST_SET_MAIN_SOURCE_PATH
    tst_MainWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mainwindow.moc"
