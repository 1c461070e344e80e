// SPDX-License-Identifier: GPL-3.0-or-later
// The rules by which the program's windows open: one of each, an open one brought back as it
// was left, the link banner renewed around the schedule, and the knockout windows going with
// the schedule they were paired from.
#include "shell/WindowDirector.h"

#include "DirectorTest.h"
#include "StageFolder.h"
#include "browse/HistoryWindow.h"
#include "browse/MemorabiliaWindow.h"
#include "browse/PlayerCardWindow.h"
#include "browse/PlayersDatabaseWindow.h"
#include "browse/RefereesWindow.h"
#include "browse/StadiumMapWindow.h"
#include "browse/StadiumWindow.h"
#include "browse/TeamsWindow.h"
#include "calendar/DaySearch.h"
#include "calendar/TodayMatchesWindow.h"
#include "core/AppPaths.h"
#include "core/AppSettings.h"
#include "core/HandOver.h"
#include "core/ProgramParts.h"
#include "game/GameOptionsWindow.h"
#include "game/HelpTextWindow.h"
#include "launcher/GameLauncherWindow.h"
#include "reports/MatchReportWindow.h"
#include "stages/FinalWindow.h"
#include "stages/GroupStageWindow.h"
#include "stages/QuarterFinalsWindow.h"
#include "stages/SemiFinalsWindow.h"
#include "time/TimeZoneWindow.h"
#include "ui/MessageBox.h"
#include "ui/PictureButton.h"
#include "web/LinkBannerWindow.h"
#include "web/WebProgram.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using Window = WindowDirector::Window;
Q_DECLARE_METATYPE(WindowDirector::Window)

namespace {

// Notes the showing and hiding of the program's windows, in order.
class WindowLog : public QObject
{
public:
    QStringList events;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->isWindow() &&
            (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
            events.append((event->type() == QEvent::Show ? QStringLiteral("show ")
                                                         : QStringLiteral("hide ")) +
                          widget->objectName());
        }
        return false;
    }
};

QWidget *windowOf(const WindowDirector &director, Window window)
{
    switch (window) {
    case Window::LinkBanner:
        return director.linkBanner();
    case Window::GroupStage:
        return director.groupStageWindow();
    case Window::QuarterFinals:
        return director.quarterFinalsWindow();
    case Window::TimeZone:
        return director.timeZoneWindow();
    case Window::HelpText:
        return director.helpTextWindow();
    case Window::MatchReport:
        return director.matchReportWindow();
    case Window::PlayersDatabase:
        return director.playersDatabaseWindow();
    case Window::Teams:
        return director.teamsWindow();
    case Window::PlayerCard:
        return director.playerCardWindow();
    case Window::StadiumMap:
        return director.stadiumMapWindow();
    case Window::Stadium:
        return director.stadiumWindow();
    case Window::TodayMatches:
        return director.todayMatchesWindow();
    case Window::Referees:
        return director.refereesWindow();
    case Window::History:
        return director.historyWindow();
    case Window::Memorabilia:
        return director.memorabiliaWindow();
    case Window::GameOptions:
        return director.gameOptionsWindow();
    case Window::GameLauncher:
        return director.gameLauncherWindow();
    case Window::Web:
        return nullptr; // a program of its own
    }
    return nullptr;
}

} // namespace

class tst_WindowDirector : public DirectorTest
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void secondRequest_data();
    void secondRequest();
    void bannerRenewedOnlyForMenuWindows_data();
    void bannerRenewedOnlyForMenuWindows();
    void helpBroughtToFrontKeepsItsText();
    void scheduleHelpOpensTheOneHelpWindow();
    void reportBroughtToFrontKeepsItsReport();
    void everyStageWindowOpensTheReport();
    void reportScoreComesFromItsEvents();
    void hiddenScheduleComesBackAsLeft();
    void scheduleCloseTakesTheKnockoutWindows();
    void newScheduleClosesOldKnockoutWindows();
    void knockoutGroupStageShowsScheduleOnGroupA();
    void windowsShareTheMainBackground_data();
    void windowsShareTheMainBackground();
    void stageStadiumLinkKeepsAnOpenStadiumWindow();
    void gameImageOpensLauncherOnItsFixture();
    void mapSpotsPlaceAndReplaceTheStadiumWindow();
    void bannerAwayWhileTheMapIsOpen_data();
    void bannerAwayWhileTheMapIsOpen();
    void webWindowWithoutItsProgramSaysWhy();
    void dayGroupStageLinkOpensTheSchedule();
};

void tst_WindowDirector::init()
{
    startDirector();
}

void tst_WindowDirector::cleanup()
{
    stopDirector();
}

void tst_WindowDirector::secondRequest_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<bool>("sameWindow");
    QTest::newRow("link banner") << Window::LinkBanner << true;
    QTest::newRow("schedule") << Window::GroupStage << true;
    QTest::newRow("quarter-finals") << Window::QuarterFinals << false;
    QTest::newRow("time zone") << Window::TimeZone << true;
    QTest::newRow("help") << Window::HelpText << true;
    QTest::newRow("match report") << Window::MatchReport << true;
    QTest::newRow("players database") << Window::PlayersDatabase << true;
    QTest::newRow("teams") << Window::Teams << true;
    QTest::newRow("stadium map") << Window::StadiumMap << true;
    QTest::newRow("stadium") << Window::Stadium << true;
    QTest::newRow("player card") << Window::PlayerCard << true;
    QTest::newRow("today's matches") << Window::TodayMatches << false;
    QTest::newRow("referees") << Window::Referees << true;
    QTest::newRow("history") << Window::History << true;
    QTest::newRow("memorabilia") << Window::Memorabilia << true;
    QTest::newRow("game options") << Window::GameOptions << true;
    QTest::newRow("game launcher") << Window::GameLauncher << false;
}

// Catches a second window of a kind beside the first, and quarter-finals or a day's matches kept
// from data older than the latest request.
void tst_WindowDirector::secondRequest()
{
    QFETCH(Window, window);
    QFETCH(bool, sameWindow);
    m_director->open(window);
    QPointer<QWidget> first = windowOf(*m_director, window);
    QVERIFY(first);
    QTRY_VERIFY(first->isVisible());
    QCOMPARE(first->parentWidget(), m_main.get());

    m_director->open(window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget *second = windowOf(*m_director, window);
    QVERIFY(second && second->isVisible());
    QCOMPARE(second == first.data(), sameWindow);
    QCOMPARE(bool(first), sameWindow);
    const QString name = second->objectName();
    const QList<QWidget *> children = m_main->findChildren<QWidget *>(name);
    QCOMPARE(
        std::count_if(children.begin(), children.end(), [](QWidget *w) { return w->isWindow(); }),
        1);
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(u'|')));
}

void tst_WindowDirector::bannerRenewedOnlyForMenuWindows_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("schedule") << Window::GroupStage
                              << QStringList{"hide LinkBannerWindow", "show LinkBannerWindow",
                                             "show GroupStageWindow"};
    QTest::newRow("time zone") << Window::TimeZone << QStringList{"show TimeZoneWindow"};
    QTest::newRow("help") << Window::HelpText << QStringList{"show HelpTextWindow"};
    QTest::newRow("match report") << Window::MatchReport << QStringList{"show MatchReportWindow"};
    QTest::newRow("players database")
        << Window::PlayersDatabase
        << QStringList{"hide LinkBannerWindow", "show LinkBannerWindow",
                       "show PlayersDatabaseWindow"};
    QTest::newRow("teams") << Window::Teams
                           << QStringList{"hide LinkBannerWindow", "show LinkBannerWindow",
                                          "show TeamsWindow"};
    QTest::newRow("player card") << Window::PlayerCard << QStringList{"show PlayerCardWindow"};
    QTest::newRow("today's matches")
        << Window::TodayMatches << QStringList{"show TodayMatchesWindow"};
    const auto renewed = [](const char *window) {
        return QStringList{"hide LinkBannerWindow", "show LinkBannerWindow",
                           QStringLiteral("show ") + QLatin1String(window)};
    };
    QTest::newRow("referees") << Window::Referees << renewed("RefereesWindow");
    QTest::newRow("history") << Window::History << renewed("HistoryWindow");
    QTest::newRow("memorabilia") << Window::Memorabilia << renewed("MemorabiliaWindow");
    QTest::newRow("game options") << Window::GameOptions << QStringList{"show GameOptionsWindow"};
    QTest::newRow("game launcher")
        << Window::GameLauncher << QStringList{"show GameLauncherWindow"};
}

// Catches the banner left stale when a menu window is asked for, renewed after that window
// (it would then cover it), or renewed by a window that has no business with it.
void tst_WindowDirector::bannerRenewedOnlyForMenuWindows()
{
    QFETCH(Window, window);
    QFETCH(QStringList, expected);
    m_director->open(Window::LinkBanner);
    QPointer<LinkBannerWindow> banner = m_director->linkBanner();
    QVERIFY(banner);
    WindowLog log;
    qApp->installEventFilter(&log);
    m_director->open(window);
    qApp->removeEventFilter(&log);
    QCOMPARE(log.events, expected);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const bool renewed = expected.first() == QStringLiteral("hide LinkBannerWindow");
    QCOMPARE(!banner, renewed);
    QVERIFY(m_director->linkBanner() && m_director->linkBanner()->isVisible());
}

// Catches a help window filled again (or replaced) when it is only brought to the front.
void tst_WindowDirector::helpBroughtToFrontKeepsItsText()
{
    m_handOver.helpText.text = QStringLiteral("credits");
    m_handOver.helpText.title = QStringLiteral("Calvento Credits");
    m_director->open(Window::HelpText);
    HelpTextWindow *help = m_director->helpTextWindow();
    QVERIFY(help);
    m_handOver.helpText.text = QStringLiteral("schedule");
    m_handOver.helpText.title = QStringLiteral("Schedule Help");
    m_director->open(Window::HelpText);
    QCOMPARE(m_director->helpTextWindow(), help);
    QCOMPARE(help->heading(), QStringLiteral("Calvento Credits"));
}

// Catches an open report window read again (or replaced) when a second report is asked for.
void tst_WindowDirector::reportBroughtToFrontKeepsItsReport()
{
    m_handOver.matchReport = {QStringLiteral("Portugal"), QStringLiteral("Greece"),
                              QStringLiteral("Luz"), QStringLiteral("Por-Gre-f.html")};
    m_director->open(Window::MatchReport);
    MatchReportWindow *report = m_director->matchReportWindow();
    QVERIFY(report);
    QCOMPARE(report->sheet().awayScore, 1);
    m_handOver.matchReport = {QStringLiteral("Sweden"), QStringLiteral("Bulgaria"),
                              QStringLiteral("Alvalade"), QStringLiteral("Swe-Bul-g.html")};
    m_director->open(Window::MatchReport);
    QCOMPARE(m_director->matchReportWindow(), report);
    QCOMPARE(report->sheet().homeName, QStringLiteral("PORTUGAL"));
    QCOMPARE(report->sheet().homeScore, 0);
    QCOMPARE(report->sheet().awayScore, 1);
}

// Catches a stage window whose report image asks for nothing, or for another fixture's report.
void tst_WindowDirector::everyStageWindowOpensTheReport()
{
    m_director->open(Window::GroupStage);
    // The placings of 2004 in place of the schedule's, whose files hold no results; the
    // knockout results are written after the schedule's opening, which clears them.
    m_handOver.groupStage = StageFolder::placings2004();
    AppSettings settings;
    for (const auto &[setting, value] : {std::pair{Setting::QuarterWinner1, "Portugal"},
                                         {Setting::QuarterWinner2, "Greece"},
                                         {Setting::QuarterWinner3, "Netherlands"},
                                         {Setting::QuarterWinner4, "Czech Republic"},
                                         {Setting::QuartersComplete, "Yes"},
                                         {Setting::SemisComplete, "Yes"},
                                         {Setting::SemiWinner1, "Portugal"},
                                         {Setting::SemiWinner2, "Greece"}}) {
        QVERIFY(settings.save(setting, QString::fromLatin1(value)).ok());
    }
    // Both earlier stages complete, so their openings keep the winners set here.
    QVERIFY(m_folder->write(
        QStringLiteral("4tos.res"),
        StageFolder::resultBytes({{"6", "5"}, {"0", "1"}, {"4", "5"}, {"3", "0"}})));
    QVERIFY(m_folder->write(QStringLiteral("semi.res"),
                            StageFolder::resultBytes({{"2", "1"}, {"1", "0"}})));
    m_director->open(Window::QuarterFinals);
    QuarterFinalsWindow *quarters = m_director->quarterFinalsWindow();
    QVERIFY(quarters && m_director->semiFinalsWindow() && m_director->finalWindow());
    const struct
    {
        QWidget *window;
        const char *image;
        const char *match;
    } images[] = {
        {m_director->groupStageWindow(), "report1", nullptr},
        {quarters, "report1", "Por-Eng-q.html"},
        {m_director->semiFinalsWindow(), "report1", "Por-Net-s.html"},
        {m_director->finalWindow(), "report", "Por-Gre-f.html"},
    };
    for (const auto &image : images) {
        auto *button = image.window->findChild<QWidget *>(QString::fromLatin1(image.image),
                                                          Qt::FindDirectChildrenOnly);
        if (!button)
            button = image.window->findChild<QWidget *>(QString::fromLatin1(image.image));
        QVERIFY2(button, image.image);
        QTest::mouseClick(button, Qt::LeftButton);
        MatchReportWindow *report = m_director->matchReportWindow();
        QVERIFY2(report, qPrintable(image.window->objectName()));
        if (image.match)
            QCOMPARE(m_handOver.matchReport.match, QString::fromLatin1(image.match));
        QCOMPARE(report->sheet().homeName, m_handOver.matchReport.teamaso1.toUpper());
        QCOMPARE(report->parentWidget(), m_main.get());
        m_director->close(Window::MatchReport);
    }
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(u'|')));
}

// Catches a score taken from the stage window's result boxes rather than counted from the
// report's goals.
void tst_WindowDirector::reportScoreComesFromItsEvents()
{
    // The schedule holds another score for the fixture.
    QVERIFY(m_folder->write(QStringLiteral("groupa.res"),
                            StageFolder::resultBytes({{"0", "2"}}) + StageFolder::dashes(5)));
    m_director->open(Window::GroupStage);
    GroupStageWindow *schedule = m_director->groupStageWindow();
    QWidget *image = schedule->findChild<QWidget *>(QStringLiteral("report1"));
    QTest::mouseClick(image, Qt::LeftButton);
    QVERIFY(m_director->matchReportWindow());
    m_director->close(Window::MatchReport);
    const MatchReportHandOver fixture = m_handOver.matchReport;
    const QString home = fixture.teamaso1.left(3).toUpper();
    const QString away = fixture.teamaso2.left(3).toUpper();

    QFile file(m_folder->path(QStringLiteral("results/") + fixture.match));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    // Keep the comment, referee and lists; three home goals and one away goal follow.
    lines = lines.mid(0, 8);
    for (const QString &code : {home, home, away, home}) {
        const int shirt = code == home ? 1 : 2; // goalkeepers are in every squad
        lines.append(
            QStringLiteral("\"%1\",\"GOAL\",%2,0,50,\"\"\r").arg(code).arg(shirt).toLatin1());
    }
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines.join('\n') + '\n');
    file.close();

    QTest::mouseClick(image, Qt::LeftButton);
    MatchReportWindow *report = m_director->matchReportWindow();
    QVERIFY(report);
    QCOMPARE(report->findChild<QLabel *>(QStringLiteral("homeScore"))->text(), QStringLiteral("3"));
    QCOMPARE(report->findChild<QLabel *>(QStringLiteral("awayScore"))->text(), QStringLiteral("1"));
}

// Catches the schedule's help button building a window of its own beside the program's one.
void tst_WindowDirector::scheduleHelpOpensTheOneHelpWindow()
{
    m_director->open(Window::GroupStage);
    GroupStageWindow *schedule = m_director->groupStageWindow();
    QTest::mouseClick(schedule->findChild<QWidget *>(QStringLiteral("help")), Qt::LeftButton);
    HelpTextWindow *help = m_director->helpTextWindow();
    QVERIFY(help);
    QCOMPARE(help->heading(), QStringLiteral("Schedule Help"));
    QVERIFY(!help->helpText().isEmpty());
    QCOMPARE(help->parentWidget(), m_main.get());
    QTest::mouseClick(schedule->findChild<QWidget *>(QStringLiteral("help")), Qt::LeftButton);
    QCOMPARE(m_main->findChildren<HelpTextWindow *>().size(), 1);
}

// Catches "Schedule" on a hidden schedule making a new one, which would reload group A and
// lose the group the user left it on.
void tst_WindowDirector::hiddenScheduleComesBackAsLeft()
{
    m_director->open(Window::GroupStage);
    GroupStageWindow *schedule = m_director->groupStageWindow();
    schedule->showGroup(u'c');
    schedule->hide();
    m_director->open(Window::GroupStage);
    QCOMPARE(m_director->groupStageWindow(), schedule);
    QVERIFY(schedule->isVisible());
    QCOMPARE(schedule->groupLetter(), QChar(u'c'));
}

// Catches knockout windows left open, tied to a schedule that is gone.
void tst_WindowDirector::scheduleCloseTakesTheKnockoutWindows()
{
    m_director->open(Window::GroupStage);
    QPointer<GroupStageWindow> schedule = m_director->groupStageWindow();
    auto *list = schedule->findChild<QComboBox *>(QStringLiteral("stageList"));
    const int finalStage = list->findText(QStringLiteral("Final Stage"));
    list->setCurrentIndex(finalStage);
    Q_EMIT list->activated(finalStage);
    QPointer<QuarterFinalsWindow> quarters = m_director->quarterFinalsWindow();
    QVERIFY(quarters && quarters->isVisible());
    QVERIFY(!schedule->isVisible());
    QPointer<SemiFinalsWindow> semis = m_director->semiFinalsWindow();
    QPointer<FinalWindow> final = m_director->finalWindow();
    QVERIFY(semis && final);

    m_director->open(Window::GroupStage);
    QVERIFY(schedule->isVisible() && quarters);
    QTest::mouseClick(schedule->findChild<QWidget *>(QStringLiteral("close")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!schedule);
    QVERIFY(!quarters && !semis && !final);
    QVERIFY(!m_director->quarterFinalsWindow());
}

// The quarter-finals' "Group Stage": catches the schedule left hidden, or shown on the group it
// was left on, and the knockout windows placed anywhere but over the schedule.
void tst_WindowDirector::knockoutGroupStageShowsScheduleOnGroupA()
{
    m_director->open(Window::GroupStage);
    GroupStageWindow *schedule = m_director->groupStageWindow();
    schedule->move(300, 200);
    schedule->showGroup(u'c');
    auto *stages = schedule->findChild<QComboBox *>(QStringLiteral("stageList"));
    const int finalStage = stages->findText(QStringLiteral("Final Stage"));
    stages->setCurrentIndex(finalStage);
    Q_EMIT stages->activated(finalStage);
    QuarterFinalsWindow *quarters = m_director->quarterFinalsWindow();
    QVERIFY(quarters && !schedule->isVisible());
    QCOMPARE(quarters->pos(), QPoint(300, 133));

    auto *list =
        quarters->findChild<QComboBox *>(QStringLiteral("stageList"), Qt::FindDirectChildrenOnly);
    list->setCurrentIndex(0);
    Q_EMIT list->activated(0);
    QVERIFY(schedule->isVisible());
    QCOMPARE(schedule->groupLetter(), QChar(u'a'));
    QVERIFY(!quarters->isVisible());
    QCOMPARE(m_director->quarterFinalsWindow(), quarters);
}

// Catches quarter-finals from an earlier schedule surviving a new one.
void tst_WindowDirector::newScheduleClosesOldKnockoutWindows()
{
    m_director->open(Window::QuarterFinals);
    QPointer<QuarterFinalsWindow> quarters = m_director->quarterFinalsWindow();
    QVERIFY(quarters);
    m_director->open(Window::GroupStage);
    QVERIFY(!quarters);
    QVERIFY(m_director->groupStageWindow()->isVisible());
}

void tst_WindowDirector::windowsShareTheMainBackground_data()
{
    QTest::addColumn<Window>("window");
    QTest::newRow("help") << Window::HelpText;
    QTest::newRow("teams") << Window::Teams;
    QTest::newRow("player card") << Window::PlayerCard;
    QTest::newRow("stadium") << Window::Stadium;
    QTest::newRow("today's matches") << Window::TodayMatches;
    QTest::newRow("referees") << Window::Referees;
    QTest::newRow("history") << Window::History;
    QTest::newRow("game options") << Window::GameOptions;
}

// Catches a window drawn on the built-in picture while the main window wears a skin.
void tst_WindowDirector::windowsShareTheMainBackground()
{
    QFETCH(Window, window);
    m_director->open(window);
    QWidget *opened = windowOf(*m_director, window);
    QVERIFY(opened);
    opened->resize(opened->size());
    QTRY_VERIFY(opened->isVisible());
    const QImage drawn = opened->grab().toImage();
    // A spot away from the controls shows the skin's colour.
    const QColor seen = drawn.pixelColor(drawn.width() - 3, drawn.height() - 3);
    QVERIFY2(qAbs(seen.green() - 120) < 12 && seen.red() < 30, qPrintable(seen.name()));
}

// Catches a launcher left on an earlier fixture, and music requests that go nowhere.
void tst_WindowDirector::gameImageOpensLauncherOnItsFixture()
{
    QVERIFY(AppSettings().save(Setting::GamePath, m_folder->path(QStringLiteral("game"))).ok());
    m_director->open(Window::GroupStage);
    GroupStageWindow *schedule = m_director->groupStageWindow();
    QVERIFY(schedule);
    const auto launcherHome = [this] {
        GameLauncherWindow *launcher = m_director->gameLauncherWindow();
        return launcher ? launcher->findChild<QLabel *>(QStringLiteral("homeTeam"))->text()
                        : QString();
    };
    for (const char *row : {"1", "2"}) {
        auto *game =
            schedule->findChild<PictureButton *>(QStringLiteral("game") + QLatin1String(row));
        QVERIFY(game && !game->isHidden());
        QTest::mouseClick(game, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(
            launcherHome(),
            schedule->findChild<QLabel *>(QStringLiteral("homeTeam") + QLatin1String(row))->text());
    }
    QCOMPARE(m_main->findChildren<GameLauncherWindow *>().size(), 1);

    QSignalSpy stop(m_director.get(), &WindowDirector::musicStopRequested);
    QSignalSpy resume(m_director.get(), &WindowDirector::musicResumeRequested);
    Q_EMIT m_director->gameLauncherWindow()->musicStopRequested();
    Q_EMIT m_director->gameLauncherWindow()->musicResumeRequested();
    QCOMPARE(stop.count(), 1);
    QCOMPARE(resume.count(), 1);
}

// Catches a stadium link that replaces, or refills, the stadium window the user is reading.
void tst_WindowDirector::stageStadiumLinkKeepsAnOpenStadiumWindow()
{
    m_director->open(Window::GroupStage);
    GroupStageWindow *schedule = m_director->groupStageWindow();
    QVERIFY(schedule);
    auto *first = schedule->findChild<PictureButton *>(QStringLiteral("stadium1"));
    auto *second = schedule->findChild<PictureButton *>(QStringLiteral("stadium2"));
    QVERIFY(first && second);
    QVERIFY(first->text() != second->text());

    QTest::mouseClick(first, Qt::LeftButton);
    QPointer<StadiumWindow> stadium = m_director->stadiumWindow();
    QVERIFY(stadium && stadium->isVisible());
    QCOMPARE(stadium->stadium(), first->text());
    QCOMPARE(stadium->windowTitle(), first->text());

    QTest::mouseClick(second, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_director->stadiumWindow(), stadium.data());
    QCOMPARE(stadium->stadium(), first->text());
}

void tst_WindowDirector::mapSpotsPlaceAndReplaceTheStadiumWindow()
{
    m_director->open(Window::StadiumMap);
    StadiumMapWindow *map = m_director->stadiumMapWindow();
    QVERIFY(map);
    const int mapTop = map->y();
    QVERIFY(map->closeImage()->isVisibleTo(map));

    QTest::mouseClick(map->spotButton(QStringLiteral("Dragao")), Qt::LeftButton);
    QPointer<StadiumWindow> dragao = m_director->stadiumWindow();
    QVERIFY(dragao && dragao->isVisible());
    QCOMPARE(dragao->title(), QString()); // the test folder has no stadiums
    QCOMPARE(dragao->stadium(), QStringLiteral("Dragao"));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(dragao->x(), screen.center().x() - dragao->rect().center().x() - 90);
    QCOMPARE(map->x(), dragao->x() + dragao->width() - 6);
    QCOMPARE(map->y(), mapTop);
    QVERIFY(!map->closeImage()->isVisibleTo(map));

    QTest::mouseClick(map->spotButton(QStringLiteral("Luz")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dragao);
    StadiumWindow *luz = m_director->stadiumWindow();
    QVERIFY(luz && luz->isVisible());
    QCOMPARE(luz->stadium(), QStringLiteral("Luz"));
    QCOMPARE(map->x(), luz->x() + luz->width() - 6);
    QCOMPARE(map->spotColour(QStringLiteral("Dragao")), StadiumSpots::Colour::Red);
    QCOMPARE(map->spotColour(QStringLiteral("Luz")), StadiumSpots::Colour::Green);
}

void tst_WindowDirector::bannerAwayWhileTheMapIsOpen_data()
{
    QTest::addColumn<bool>("fromSpot"); // closed by the stadium window's close image
    QTest::newRow("map's close image") << false;
    QTest::newRow("stadium's close image") << true;
}

// Catches the banner left over the map, or missing once the stadiums are closed.
void tst_WindowDirector::bannerAwayWhileTheMapIsOpen()
{
    QFETCH(bool, fromSpot);
    m_director->open(Window::LinkBanner);
    m_director->open(Window::StadiumMap);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_director->linkBanner());
    StadiumMapWindow *map = m_director->stadiumMapWindow();
    QVERIFY(map && map->isVisible());

    if (fromSpot) {
        QTest::mouseClick(map->spotButton(QStringLiteral("Braga")), Qt::LeftButton);
        QVERIFY(!m_director->linkBanner());
        QTest::mouseClick(
            m_director->stadiumWindow()->findChild<PictureButton *>(QStringLiteral("close")),
            Qt::LeftButton);
    } else {
        QTest::mouseClick(map->closeImage(), Qt::LeftButton);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_director->stadiumMapWindow());
    QVERIFY(!m_director->stadiumWindow());
    QVERIFY(m_director->linkBanner() && m_director->linkBanner()->isVisible());
}

// The web window's program missing: each request tells the user which file and why, and leaves
// no window and no process behind.
void tst_WindowDirector::webWindowWithoutItsProgramSaysWhy()
{
    const QString parts = AppPaths::current().root() + QStringLiteral("/lib");
    ProgramParts::setFolder(parts);
    const QString missing = ProgramParts::webProgram();
    m_handOver.web.greaturl = QStringLiteral("larkspur.brindlenet.example");
    m_director->open(Window::Web);
    m_director->open(Window::Web);
    ProgramParts::setFolder({});
    QCOMPARE(m_messages.size(), 2);
    QVERIFY2(m_messages.first().contains(missing), qPrintable(m_messages.first()));
    // The reason, not only the name.
    QVERIFY2(m_messages.first().size() >
                 QStringLiteral("The web window cannot open.\n").size() + missing.size() + 30,
             qPrintable(m_messages.first()));
    QVERIFY(m_director->webProgram() && !m_director->webProgram()->isRunning());
    const QList<QWidget *> children = m_main->findChildren<QWidget *>();
    QVERIFY(std::none_of(children.begin(), children.end(),
                         [](QWidget *w) { return w->isWindow() && w->isVisible(); }));
}

// Catches the day window's "Group Stage" link drawn as a link that leads nowhere.
void tst_WindowDirector::dayGroupStageLinkOpensTheSchedule()
{
    QVERIFY(DaySearch().run(QDate(2004, 6, 12), 0, m_handOver.todayMatches));
    QCOMPARE(m_handOver.todayMatches.Partido1, QStringLiteral("Group Stage"));
    m_director->open(Window::TodayMatches);
    TodayMatchesWindow *day = m_director->todayMatchesWindow();
    QVERIFY(day);
    auto *link = day->findChild<PictureButton *>(QStringLiteral("stage1"));
    QVERIFY(link);
    QVERIFY(!m_director->groupStageWindow());
    link->setFocus();
    QTest::keyClick(link, Qt::Key_Space);
    QVERIFY(m_director->groupStageWindow());
    QTRY_VERIFY(m_director->groupStageWindow()->isVisible());
}

QTEST_MAIN(tst_WindowDirector)
#include "tst_windowdirector.moc"
