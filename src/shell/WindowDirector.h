// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the program's modeless windows: one of each, made on the first request and treated as
// its route says on the next, all owned by the main window. Windows never open one another:
// they set their hand-over members and ask through a signal, which this class answers. The
// whole navigation of the program is the route table and wire() in WindowDirector.cpp.
#pragma once

#include "exchange/ExchangeActions.h"
#include "exchange/RunningLock.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>

#include <array>
#include <memory>

struct HandOver;
class GameLauncherWindow;
class GameOptionsWindow;
class GroupStageWindow;
class HelpTextWindow;
class HistoryWindow;
class FinalWindow;
class LinkBannerWindow;
class MatchReportWindow;
class MemorabiliaWindow;
class PlayersDatabaseWindow;
class PlayerCardWindow;
class QImage;
class QuarterFinalsWindow;
class RefereesWindow;
class SemiFinalsWindow;
class StageWindow;
class QWidget;
class StadiumMapWindow;
class StadiumWindow;
class TeamsWindow;
class TimeZoneWindow;
class TodayMatchesWindow;
class WebProgram;

class WindowDirector : public QObject
{
    Q_OBJECT

public:
    enum class Window {
        LinkBanner,
        GroupStage,
        QuarterFinals,
        TimeZone,
        HelpText,
        MatchReport,
        PlayersDatabase,
        Teams,
        PlayerCard,
        StadiumMap,
        Stadium,
        TodayMatches,
        Referees,
        History,
        Memorabilia,
        GameOptions,
        GameLauncher,
        Web,
    };
    // Every window above, the last one counted: the size of the slot table.
    static constexpr std::size_t kWindowCount = std::size_t(Window::Web) + 1;

    // mainBackground is the main window's current picture (skin or built-in), read at each
    // opening by the windows that share it.
    WindowDirector(HandOver &handOver, QWidget &mainWindow, const QImage &mainBackground);
    ~WindowDirector() override;

    // Opens the window, or treats the open one as its route says. The web window is a program
    // of its own, started on its first opening; when it cannot be, the user is told why.
    void open(Window window);
    // Closes the window at once, with what it owns.
    void close(Window window);

    // The open window of a request, or null; the knockout request's is the quarter-finals.
    QWidget *windowFor(Window window) const;
    LinkBannerWindow *linkBanner() const;
    GroupStageWindow *groupStageWindow() const;
    QuarterFinalsWindow *quarterFinalsWindow() const;
    // Stacked under the quarter-finals, and closed with them.
    SemiFinalsWindow *semiFinalsWindow() const;
    FinalWindow *finalWindow() const;
    TimeZoneWindow *timeZoneWindow() const;
    HelpTextWindow *helpTextWindow() const;
    MatchReportWindow *matchReportWindow() const;
    PlayersDatabaseWindow *playersDatabaseWindow() const;
    TeamsWindow *teamsWindow() const;
    PlayerCardWindow *playerCardWindow() const;
    StadiumMapWindow *stadiumMapWindow() const;
    StadiumWindow *stadiumWindow() const;
    TodayMatchesWindow *todayMatchesWindow() const;
    RefereesWindow *refereesWindow() const;
    HistoryWindow *historyWindow() const;
    MemorabiliaWindow *memorabiliaWindow() const;
    GameOptionsWindow *gameOptionsWindow() const;
    GameLauncherWindow *gameLauncherWindow() const;

    // The web window's program, once asked for; running while its window is open.
    WebProgram *webProgram() const { return m_web.get(); }

    // The windows shown, in the order F6 goes through them: the main window, then each open
    // window as the menu lists them, the knockout stack in bracket order. Not the link banner.
    QList<QWidget *> openWindows() const;
    // F6 (step 1) and Shift+F6 (step -1): the next or previous open window comes to the front
    // with the keyboard focus.
    void cycleWindows(int step);

    // Held while the program runs, so that a terminal import knows to refuse.
    const RunningLock &runningLock() const { return m_running; }
    ExchangeActions &exchangeActions() { return m_exchange; }

Q_SIGNALS:
    // The game launcher's requests to the main window's music.
    void musicStopRequested();
    void musicResumeRequested();

private:
    QWidget *create(Window window);
    void wire(GroupStageWindow *schedule);
    void wire(StageWindow *stage);
    // The three knockout windows on one model, stacked over the schedule's place.
    QuarterFinalsWindow *createKnockout();
    void wire(TeamsWindow *teams);
    void wire(StadiumMapWindow *map);

    // The quarter-finals' "Group Stage": the schedule back on group A, as it was left otherwise.
    void showScheduleFromKnockout();
    void openMatchReport();
    // A stage window's stadium link: an open stadium window only comes to the front.
    void openStadium();
    // A map spot: the stadium window opens anew beside the map.
    void openStadiumFromMap();
    // The close images of the map and the stadium window.
    void closeStadiums();
    void openGameLauncher();
    void openWeb();
    // After an import: every open window that shows results reads them again.
    void reloadTournamentWindows();
    bool isOurs(const QWidget *window) const;
    // A window closed: the one it was opened from, else the main window, takes the keyboard.
    void handFocusBack(const QPointer<QWidget> &opener);

    HandOver &m_handOver;
    QWidget &m_mainWindow;
    const QImage &m_mainBackground;
    // Seeded from the clock when the program starts; draws the players database's first player.
    QRandomGenerator m_random;
    std::array<QPointer<QWidget>, kWindowCount> m_windows;
    // The later knockout windows, children of the quarter-finals.
    QPointer<SemiFinalsWindow> m_semiFinals;
    QPointer<FinalWindow> m_final;
    std::unique_ptr<WebProgram> m_web;
    // Set while the knockout stack follows one of its windows.
    bool m_movingStack = false;
    RunningLock m_running;
    ExchangeActions m_exchange;
};
