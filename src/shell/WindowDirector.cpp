// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WindowDirector.h"

#include "browse/HistoryWindow.h"
#include "browse/MemorabiliaWindow.h"
#include "browse/PlayerCardWindow.h"
#include "browse/PlayersDatabaseWindow.h"
#include "browse/RefereesWindow.h"
#include "browse/RosterFile.h"
#include "browse/StadiumMapWindow.h"
#include "browse/StadiumWindow.h"
#include "browse/TeamsWindow.h"
#include "calendar/DaySearch.h"
#include "calendar/TodayMatchesWindow.h"
#include "core/AppSettings.h"
#include "core/Clock.h"
#include "core/HandOver.h"
#include "core/ProgramParts.h"
#include "game/GameOptionsWindow.h"
#include "game/HelpTextWindow.h"
#include "launcher/GameLauncherWindow.h"
#include "reports/MatchReportWindow.h"
#include "stages/FinalWindow.h"
#include "stages/GroupStageWindow.h"
#include "stages/KnockoutModel.h"
#include "stages/QuarterFinalsWindow.h"
#include "stages/SemiFinalsWindow.h"
#include "time/TimeZoneWindow.h"
#include "ui/MessageBox.h"
#include "ui/SharedArt.h"
#include "ui/WindowFrame.h"
#include "web/LinkBannerWindow.h"
#include "web/WebProgram.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

namespace {

using Window = WindowDirector::Window;

// What a request does to a window that is already open.
enum class WhenOpen {
    Kept,           // nothing
    BroughtToFront, // raised as it is: its content is not filled again
    ShownAgain,     // shown (it may have been hidden), then raised as it is
    Replaced,       // closed; a new one opens with the data as it is now
};

// What opening a window does to the link banner.
enum class Banner {
    Left,
    Renewed, // closed and opened again first
    Closed,  // closed once the window is open; its close image brings the banner back
};

// Where a new window opens.
enum class Place {
    Own,    // where the window puts itself: the schedule centred, the knockout stack from it
    Beside, // centred, unless that hides the window it opens over: then beside that one
};

struct Route
{
    Window window;
    WhenOpen whenOpen;
    Banner banner;
    bool takesMainBackground; // drawn on the main window's current picture
    Place place;
};

// clang-format off
constexpr Route kRoutes[] = {
    // window                 an open one is            link banner      main's background  place
    {Window::LinkBanner,      WhenOpen::Kept,           Banner::Left,    false, Place::Own},
    {Window::GroupStage,      WhenOpen::ShownAgain,     Banner::Renewed, false, Place::Own},
    {Window::QuarterFinals,   WhenOpen::Replaced,       Banner::Left,    false, Place::Own},
    // The local-time window has a plain ground of its own: the main picture's corner behind its
    // text made it hard to read.
    {Window::TimeZone,        WhenOpen::BroughtToFront, Banner::Left,    false, Place::Beside},
    {Window::HelpText,        WhenOpen::BroughtToFront, Banner::Left,    true,  Place::Beside},
    // An open report keeps the report it read, whichever report is asked for next.
    {Window::MatchReport,     WhenOpen::BroughtToFront, Banner::Left,    false, Place::Beside},
    // An open database keeps its list, search and card as the user left them.
    {Window::PlayersDatabase, WhenOpen::BroughtToFront, Banner::Renewed, false, Place::Beside},
    {Window::Teams,           WhenOpen::BroughtToFront, Banner::Renewed, true,  Place::Beside},
    // An open card keeps its player: it is filled at its opening only.
    {Window::PlayerCard,      WhenOpen::BroughtToFront, Banner::Left,    true,  Place::Beside},
    // The map draws its own picture; the banner stays away until the map closes.
    {Window::StadiumMap,      WhenOpen::BroughtToFront, Banner::Closed,  false, Place::Beside},
    // A stage window's link leaves an open stadium window on its stadium; a map spot closes it
    // first (openStadiumFromMap).
    {Window::Stadium,         WhenOpen::BroughtToFront, Banner::Left,    true,  Place::Beside},
    // A new search shows its day: an open window is replaced, as it reads the day at opening.
    {Window::TodayMatches,    WhenOpen::Replaced,       Banner::Left,    true,  Place::Beside},
    // The browsers keep the entry the user picked last.
    {Window::Referees,        WhenOpen::BroughtToFront, Banner::Renewed, true,  Place::Beside},
    {Window::History,         WhenOpen::BroughtToFront, Banner::Renewed, true,  Place::Beside},
    {Window::Memorabilia,     WhenOpen::BroughtToFront, Banner::Renewed, true,  Place::Beside},
    // The options live in the settings store; an open window already shows them.
    {Window::GameOptions,     WhenOpen::BroughtToFront, Banner::Left,    true,  Place::Beside},
    // Another fixture's game image shows that fixture; a game already started runs on.
    {Window::GameLauncher,    WhenOpen::Replaced,       Banner::Left,    false, Place::Beside},
    // An open browser stays on the page the user went to (openWeb).
    {Window::Web,             WhenOpen::BroughtToFront, Banner::Left,    false, Place::Own},
};
// clang-format on
static_assert(std::size(kRoutes) == WindowDirector::kWindowCount, "a route for every window");

const Route &routeOf(Window window)
{
    for (const Route &route : kRoutes) {
        if (route.window == window)
            return route;
    }
    Q_UNREACHABLE();
}

std::size_t slot(Window window)
{
    return std::size_t(window);
}

} // namespace

WindowDirector::WindowDirector(HandOver &handOver, QWidget &mainWindow,
                               const QImage &mainBackground)
    : m_handOver(handOver)
    , m_mainWindow(mainWindow)
    , m_mainBackground(mainBackground)
    , m_random(quint32(Clock::now().toMSecsSinceEpoch()))
    , m_exchange(m_running)
{
    m_running.holdWhileRunning();
    // Our windows stay off the task bar, so Alt+Tab does not reach them: F6 does.
    auto *next = new QShortcut(QKeySequence(Qt::Key_F6), &mainWindow);
    next->setContext(Qt::ApplicationShortcut);
    connect(next, &QShortcut::activated, this, [this] { cycleWindows(1); });
    auto *previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), &mainWindow);
    previous->setContext(Qt::ApplicationShortcut);
    connect(previous, &QShortcut::activated, this, [this] { cycleWindows(-1); });
    // Queued: the import is asked for from the schedule, which the reload replaces.
    connect(&m_exchange, &ExchangeActions::tournamentReplaced, this,
            &WindowDirector::reloadTournamentWindows, Qt::QueuedConnection);
}

WindowDirector::~WindowDirector() = default;

// Who asks for whom. The main window's menu calls open() itself.
void WindowDirector::wire(GroupStageWindow *schedule)
{
    connect(schedule, &GroupStageWindow::finalStageRequested, this,
            [this] { open(Window::QuarterFinals); });
    connect(schedule, &GroupStageWindow::helpRequested, this, [this] { open(Window::HelpText); });
    // The knockout windows hang on the schedule's placings: they go with it.
    connect(schedule, &GroupStageWindow::closing, this, [this] { close(Window::QuarterFinals); });
    wire(static_cast<StageWindow *>(schedule));
    connect(schedule, &GroupStageWindow::exportRequested, this,
            [this, schedule](const QPoint &at) { m_exchange.offerExports(schedule, at); });
    connect(schedule, &GroupStageWindow::printRequested, this,
            [this, schedule] { m_exchange.printWallChart(schedule); });
    connect(schedule, &GroupStageWindow::importRequested, this,
            [this, schedule] { m_exchange.importResults(schedule); });
}

// Every stage window's fixture pictures and stadium link.
void WindowDirector::wire(StageWindow *stage)
{
    connect(stage, &StageWindow::stadiumRequested, this, &WindowDirector::openStadium);
    connect(stage, &StageWindow::reportRequested, this, &WindowDirector::openMatchReport);
    connect(stage, &StageWindow::gameRequested, this, &WindowDirector::openGameLauncher);
}

void WindowDirector::wire(StadiumMapWindow *map)
{
    connect(map, &StadiumMapWindow::stadiumRequested, this, &WindowDirector::openStadiumFromMap);
    connect(map, &StadiumMapWindow::closeRequested, this, &WindowDirector::closeStadiums);
}

// The card is the main window's, not the teams window's: it stays when the teams window closes.
void WindowDirector::wire(TeamsWindow *teams)
{
    connect(teams, &TeamsWindow::playerCardRequested, this, [this] { open(Window::PlayerCard); });
}

void WindowDirector::open(Window window)
{
    const Route &route = routeOf(window);
    if (route.banner == Banner::Renewed) {
        close(Window::LinkBanner);
        open(Window::LinkBanner);
    }
    // After the window has opened, whichever way it returns.
    const auto closeBanner = qScopeGuard([this, &route] {
        if (route.banner == Banner::Closed)
            close(Window::LinkBanner);
    });
    if (window == Window::Web) {
        openWeb();
        return;
    }
    QPointer<QWidget> &current = m_windows[slot(window)];
    if (current) {
        switch (route.whenOpen) {
        case WhenOpen::Kept:
            return;
        case WhenOpen::ShownAgain:
            current->show();
            [[fallthrough]];
        case WhenOpen::BroughtToFront:
            current->raise();
            current->activateWindow();
            return;
        case WhenOpen::Replaced:
            close(window);
            break;
        }
    }
    // The window the request came from, where it is one of ours.
    QWidget *opener = QApplication::activeWindow();
    if (!opener || !isOurs(opener))
        opener = &m_mainWindow;
    current = create(window);
    if (!current)
        return;
    // Closed, it hands the keyboard back: a window manager may leave no window active, and then
    // no key reaches the program, F6 included.
    connect(current, &QObject::destroyed, this,
            [this, back = QPointer<QWidget>(opener)] { handFocusBack(back); });
    if (route.place == Place::Beside) {
        QRect inSight = opener->frameGeometry();
        // The banner hangs under the main window: both stay in sight.
        if (opener == &m_mainWindow && linkBanner() && linkBanner()->isVisible())
            inSight = inSight.united(linkBanner()->frameGeometry());
        QList<QRect> alsoShown;
        for (const QWidget *shown : openWindows()) {
            if (shown != opener && shown != current)
                alsoShown.append(shown->frameGeometry());
        }
        if (opener != &m_mainWindow && linkBanner() && linkBanner()->isVisible())
            alsoShown.append(linkBanner()->frameGeometry());
        WindowFrame::placeBeside(current, inSight, alsoShown);
    }
    current->show();
    if (route.whenOpen == WhenOpen::Replaced) {
        current->raise();
        current->activateWindow();
    }
}

QWidget *WindowDirector::create(Window window)
{
    const QImage background = routeOf(window).takesMainBackground ? m_mainBackground : QImage();
    switch (window) {
    case Window::LinkBanner:
        return new LinkBannerWindow(&m_mainWindow);
    case Window::GroupStage: {
        // Knockout windows left from an earlier schedule would pair the old placings.
        close(Window::QuarterFinals);
        auto *schedule = new GroupStageWindow(m_handOver, &m_mainWindow);
        wire(schedule);
        return schedule;
    }
    case Window::QuarterFinals:
        return createKnockout();
    case Window::TimeZone:
        return new TimeZoneWindow(m_handOver, TimeZoneWindow::systemSource(), &m_mainWindow);
    case Window::HelpText:
        return new HelpTextWindow(m_handOver.helpText, background, &m_mainWindow);
    case Window::MatchReport:
        return new MatchReportWindow(m_handOver.matchReport, RosterFile::shared(), &m_mainWindow);
    case Window::PlayersDatabase:
        return new PlayersDatabaseWindow(RosterFile::shared(), m_random, &m_mainWindow);
    case Window::Teams: {
        auto *teams =
            new TeamsWindow(m_handOver.playerCard, RosterFile::shared(), background, &m_mainWindow);
        wire(teams);
        return teams;
    }
    case Window::PlayerCard:
        return new PlayerCardWindow(m_handOver.playerCard, RosterFile::shared(), background,
                                    &m_mainWindow);
    case Window::StadiumMap: {
        auto *map = new StadiumMapWindow(m_handOver.stadium, &m_mainWindow);
        wire(map);
        return map;
    }
    case Window::Stadium: {
        auto *stadium = new StadiumWindow(m_handOver.stadium, background, &m_mainWindow);
        connect(stadium, &StadiumWindow::closeRequested, this, &WindowDirector::closeStadiums);
        return stadium;
    }
    case Window::TodayMatches: {
        auto *day = new TodayMatchesWindow(m_handOver.todayMatches, m_handOver.timeZone.diferencia,
                                           background, &m_mainWindow);
        connect(day, &TodayMatchesWindow::groupStageRequested, this,
                [this] { open(Window::GroupStage); });
        return day;
    }
    case Window::Referees:
        return new RefereesWindow(background, &m_mainWindow);
    case Window::History:
        return new HistoryWindow(background, &m_mainWindow);
    case Window::Memorabilia:
        return new MemorabiliaWindow(background, &m_mainWindow);
    case Window::GameOptions:
        return new GameOptionsWindow(background, &m_mainWindow);
    case Window::GameLauncher: {
        auto *launcher = new GameLauncherWindow(m_handOver.gameLauncher, &m_mainWindow);
        connect(launcher, &GameLauncherWindow::musicStopRequested, this,
                &WindowDirector::musicStopRequested);
        connect(launcher, &GameLauncherWindow::musicResumeRequested, this,
                &WindowDirector::musicResumeRequested);
        return launcher;
    }
    case Window::Web:
        // A program of its own, not a window of this one: openWeb().
        return nullptr;
    }
    Q_UNREACHABLE();
}

QuarterFinalsWindow *WindowDirector::createKnockout()
{
    // A new set each time: it takes the placings as the schedule shows them now, and stands over
    // the schedule on its picture (without one, the built-in picture high in the screen's middle).
    const GroupStageWindow *schedule = groupStageWindow();
    const QImage background = schedule ? schedule->background() : SharedArt::stageBackground();
    auto *model = new KnockoutModel(m_handOver.groupStage);
    auto *quarters = new QuarterFinalsWindow(m_handOver, *model, background, &m_mainWindow);
    m_semiFinals = new SemiFinalsWindow(m_handOver, *model, background, quarters);
    m_final = new FinalWindow(m_handOver, *model, background, quarters);
    // The model goes with the quarter-finals, as the last of their children: after the windows
    // that show it.
    model->setParent(quarters);

    if (schedule) {
        quarters->move(schedule->x(), schedule->y() - QuarterFinalsWindow::kAboveGroupStage);
    } else if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        quarters->move(screen->availableGeometry().center().x() - quarters->width() / 2,
                       screen->availableGeometry().top() + 40);
    }
    m_semiFinals->move(quarters->x(), quarters->y() + quarters->height());
    m_final->move(quarters->x(), m_semiFinals->y() + m_semiFinals->height());

    const std::array<StageWindow *, 3> stack = {quarters, m_semiFinals.data(), m_final.data()};
    // Escape in the later windows closes the stack, as the quarter-finals' close picture does.
    for (StageWindow *later : {stack[1], stack[2]})
        later->frame()->setCloseAction([quarters] { quarters->close(); });
    for (StageWindow *stage : stack) {
        wire(stage);
        // The stack moves as one: a drag of any of the three moves the other two.
        connect(stage->frame(), &WindowFrame::moved, this, [this, stage, stack](QPoint delta) {
            if (m_movingStack || !stage->isVisible())
                return;
            m_movingStack = true;
            for (StageWindow *other : stack) {
                if (other != stage)
                    other->move(other->pos() + delta);
            }
            m_movingStack = false;
        });
    }
    connect(quarters, &QuarterFinalsWindow::groupStageRequested, this,
            &WindowDirector::showScheduleFromKnockout);
    // Its own deletion waits for the event loop; the later windows go at once.
    connect(quarters, &QuarterFinalsWindow::closing, this, [this] {
        delete m_final;
        delete m_semiFinals;
    });

    model->open();
    // The later windows sit under the quarter-finals, which are shown and raised after them.
    m_semiFinals->show();
    m_final->show();
    return quarters;
}

void WindowDirector::close(Window window)
{
    if (window == Window::Web) {
        m_web.reset();
        return;
    }
    QPointer<QWidget> &current = m_windows[slot(window)];
    if (!current)
        return;
    if (window == Window::LinkBanner) {
        // Its own closing deletes it once the events are handled; a new one may open at once.
        current->close();
        current = nullptr;
        return;
    }
    delete current;
}

void WindowDirector::showScheduleFromKnockout()
{
    delete m_final;
    delete m_semiFinals;
    GroupStageWindow *schedule = groupStageWindow();
    if (!schedule)
        return;
    schedule->show();
    schedule->showGroup(u'a');
    schedule->raise();
    schedule->activateWindow();
}

void WindowDirector::reloadTournamentWindows()
{
    const GroupStageWindow *schedule = groupStageWindow();
    const bool scheduleOpen = schedule != nullptr;
    const bool scheduleShown = scheduleOpen && schedule->isVisible();
    const bool knockoutOpen = quarterFinalsWindow() != nullptr;
    close(Window::QuarterFinals);
    close(Window::GroupStage);
    if (scheduleOpen) {
        open(Window::GroupStage);
        // The knockout windows stand in its place while "Final Stage" is shown.
        if (!scheduleShown && groupStageWindow())
            groupStageWindow()->hide();
    }
    if (knockoutOpen)
        open(Window::QuarterFinals);
    if (todayMatchesWindow()) {
        // The day's knockout sides may have changed: the search runs again for the same day.
        const QDate day =
            QDate::fromString(m_handOver.todayMatches.diadehoy + QStringLiteral("/2004"),
                              QStringLiteral("dd/MM/yyyy"));
        if (day.isValid() &&
            DaySearch().run(day, m_handOver.timeZone.diferencia, m_handOver.todayMatches))
            open(Window::TodayMatches);
    }
}

void WindowDirector::openStadium()
{
    open(Window::Stadium);
}

void WindowDirector::openStadiumFromMap()
{
    close(Window::Stadium);
    open(Window::Stadium);
    StadiumWindow *stadium = stadiumWindow();
    StadiumMapWindow *map = stadiumMapWindow();
    if (!stadium || !map)
        return;
    // The pair's places are fixed from the centre of the screen.
    WindowFrame::centre(stadium);
    // The stadium window steps left and the map overlaps its right edge by 6 pixels.
    stadium->move(stadium->x() - 90, stadium->y());
    map->move(stadium->x() + stadium->width() - 6, map->y());
    map->raise();
}

void WindowDirector::closeStadiums()
{
    close(Window::Stadium);
    close(Window::StadiumMap);
    open(Window::LinkBanner);
}

void WindowDirector::openMatchReport()
{
    open(Window::MatchReport);
}

void WindowDirector::openGameLauncher()
{
    open(Window::GameLauncher);
}

void WindowDirector::openWeb()
{
    if (!m_web) {
        m_web = std::make_unique<WebProgram>(ProgramParts::webProgram());
        // Started, but gone before its window showed: a library or the display missing.
        connect(m_web.get(), &WebProgram::failed, this, [this](const QString &error) {
            MessageBox::warning(&m_mainWindow,
                                QStringLiteral("The web window cannot open.\n") + error);
        });
    }
    const Status opened = m_web->open(m_handOver.web.greaturl);
    if (!opened)
        MessageBox::warning(&m_mainWindow,
                            QStringLiteral("The web window cannot open.\n") + opened.error());
}

QList<QWidget *> WindowDirector::openWindows() const
{
    QList<QWidget *> shown;
    const auto add = [&shown](QWidget *window) {
        if (window && window->isVisible())
            shown.append(window);
    };
    add(&m_mainWindow);
    for (std::size_t i = 0; i < kWindowCount; ++i) {
        // The banner never takes the focus from the window being used.
        if (Window(i) == Window::LinkBanner)
            continue;
        add(m_windows[i]);
        // The knockout stack in bracket order.
        if (Window(i) == Window::QuarterFinals) {
            add(m_semiFinals);
            add(m_final);
        }
    }
    return shown;
}

bool WindowDirector::isOurs(const QWidget *window) const
{
    if (window == &m_mainWindow || window == m_semiFinals || window == m_final)
        return true;
    return std::find(m_windows.begin(), m_windows.end(), window) != m_windows.end();
}

void WindowDirector::handFocusBack(const QPointer<QWidget> &opener)
{
    // Once the closing is over, unless another of ours took the focus meanwhile.
    QTimer::singleShot(0, this, [this, opener] {
        QWidget *active = QApplication::activeWindow();
        if (active && isOurs(active))
            return;
        QWidget *back = opener && opener->isVisible() ? opener.data() : &m_mainWindow;
        if (!back->isVisible())
            return;
        back->raise();
        back->activateWindow();
    });
}

void WindowDirector::cycleWindows(int step)
{
    const QList<QWidget *> shown = openWindows();
    if (shown.isEmpty())
        return;
    const qsizetype at = shown.indexOf(QApplication::activeWindow());
    const qsizetype count = shown.size();
    // From no window of ours, F6 starts at the first and Shift+F6 at the last.
    const qsizetype to =
        at < 0 ? (step > 0 ? 0 : count - 1) : ((at + step) % count + count) % count;
    QWidget *window = shown.at(to);
    window->raise();
    window->activateWindow();
}

QWidget *WindowDirector::windowFor(Window window) const
{
    return m_windows[slot(window)];
}

LinkBannerWindow *WindowDirector::linkBanner() const
{
    return qobject_cast<LinkBannerWindow *>(m_windows[slot(Window::LinkBanner)]);
}

GroupStageWindow *WindowDirector::groupStageWindow() const
{
    return qobject_cast<GroupStageWindow *>(m_windows[slot(Window::GroupStage)]);
}

QuarterFinalsWindow *WindowDirector::quarterFinalsWindow() const
{
    return qobject_cast<QuarterFinalsWindow *>(m_windows[slot(Window::QuarterFinals)]);
}

SemiFinalsWindow *WindowDirector::semiFinalsWindow() const
{
    return m_semiFinals;
}

FinalWindow *WindowDirector::finalWindow() const
{
    return m_final;
}

TimeZoneWindow *WindowDirector::timeZoneWindow() const
{
    return qobject_cast<TimeZoneWindow *>(m_windows[slot(Window::TimeZone)]);
}

HelpTextWindow *WindowDirector::helpTextWindow() const
{
    return qobject_cast<HelpTextWindow *>(m_windows[slot(Window::HelpText)]);
}

MatchReportWindow *WindowDirector::matchReportWindow() const
{
    return qobject_cast<MatchReportWindow *>(m_windows[slot(Window::MatchReport)]);
}

PlayersDatabaseWindow *WindowDirector::playersDatabaseWindow() const
{
    return qobject_cast<PlayersDatabaseWindow *>(m_windows[slot(Window::PlayersDatabase)]);
}

TeamsWindow *WindowDirector::teamsWindow() const
{
    return qobject_cast<TeamsWindow *>(m_windows[slot(Window::Teams)]);
}

PlayerCardWindow *WindowDirector::playerCardWindow() const
{
    return qobject_cast<PlayerCardWindow *>(m_windows[slot(Window::PlayerCard)]);
}

StadiumMapWindow *WindowDirector::stadiumMapWindow() const
{
    return qobject_cast<StadiumMapWindow *>(m_windows[slot(Window::StadiumMap)]);
}

StadiumWindow *WindowDirector::stadiumWindow() const
{
    return qobject_cast<StadiumWindow *>(m_windows[slot(Window::Stadium)]);
}

TodayMatchesWindow *WindowDirector::todayMatchesWindow() const
{
    return qobject_cast<TodayMatchesWindow *>(m_windows[slot(Window::TodayMatches)]);
}

RefereesWindow *WindowDirector::refereesWindow() const
{
    return qobject_cast<RefereesWindow *>(m_windows[slot(Window::Referees)]);
}

HistoryWindow *WindowDirector::historyWindow() const
{
    return qobject_cast<HistoryWindow *>(m_windows[slot(Window::History)]);
}

MemorabiliaWindow *WindowDirector::memorabiliaWindow() const
{
    return qobject_cast<MemorabiliaWindow *>(m_windows[slot(Window::Memorabilia)]);
}

GameOptionsWindow *WindowDirector::gameOptionsWindow() const
{
    return qobject_cast<GameOptionsWindow *>(m_windows[slot(Window::GameOptions)]);
}

GameLauncherWindow *WindowDirector::gameLauncherWindow() const
{
    return qobject_cast<GameLauncherWindow *>(m_windows[slot(Window::GameLauncher)]);
}
