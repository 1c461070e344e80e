// SPDX-License-Identifier: GPL-3.0-or-later
// Every window as a fan's hands and a screen reader meet it: it opens with the keyboard focus,
// is announced as a window with its title, names every control it offers, closes with Escape,
// moves when its background is dragged, and F6 reaches it.
#include "shell/WindowDirector.h"

#include "DirectorTest.h"
#include "StageFolder.h"
#include "WindowChecks.h"
#include "core/HandOver.h"
#include "shell/MainWindow.h"
#include "stages/FinalWindow.h"
#include "stages/GroupStageWindow.h"
#include "stages/QuarterFinalsWindow.h"
#include "stages/SemiFinalsWindow.h"
#include "ui/MessageBox.h"
#include "ui/WindowFrame.h"
#include "web/LinkBannerWindow.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>

using Window = WindowDirector::Window;
Q_DECLARE_METATYPE(WindowDirector::Window)

class tst_WindowAccess : public DirectorTest
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void everyWindow_data();
    void everyWindow();
    void mainWindowIsNamedAndStaysOnEscape();
    void f6GoesThroughTheOpenWindows();
    void knockoutStackMovesAsOne();
    void windowOverAnotherOpensBesideIt_data();
    void windowOverAnotherOpensBesideIt();
    void closedWindowHandsTheKeyboardBack();
};

void tst_WindowAccess::init()
{
    startDirector();
}

void tst_WindowAccess::cleanup()
{
    stopDirector();
}

void tst_WindowAccess::everyWindow_data()
{
    QTest::addColumn<Window>("window");
    QTest::newRow("schedule") << Window::GroupStage;
    QTest::newRow("quarter-finals") << Window::QuarterFinals;
    QTest::newRow("time zone") << Window::TimeZone;
    QTest::newRow("help") << Window::HelpText;
    QTest::newRow("match report") << Window::MatchReport;
    QTest::newRow("players database") << Window::PlayersDatabase;
    QTest::newRow("teams") << Window::Teams;
    QTest::newRow("player card") << Window::PlayerCard;
    QTest::newRow("stadium map") << Window::StadiumMap;
    QTest::newRow("stadium") << Window::Stadium;
    QTest::newRow("today's matches") << Window::TodayMatches;
    QTest::newRow("referees") << Window::Referees;
    QTest::newRow("history") << Window::History;
    QTest::newRow("memorabilia") << Window::Memorabilia;
    QTest::newRow("game options") << Window::GameOptions;
    QTest::newRow("game launcher") << Window::GameLauncher;
}

// Catches a window that opens behind the one in use (typed keys go elsewhere), one a screen
// reader calls a "filler" or whose controls it cannot name, one Escape leaves open, and one
// that cannot be moved.
void tst_WindowAccess::everyWindow()
{
    QFETCH(Window, window);
    m_director->open(window);
    QPointer<QWidget> shown = m_director->windowFor(window);
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    QTRY_VERIFY(shown->focusWidget());

    const QString role = WindowChecks::windowRoleProblem(shown);
    QVERIFY2(role.isEmpty(), qPrintable(role));
    const QStringList unnamed = WindowChecks::unnamedControls(shown);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("\n    "))));
    if (window == Window::QuarterFinals) {
        for (QWidget *later : {static_cast<QWidget *>(m_director->semiFinalsWindow()),
                               static_cast<QWidget *>(m_director->finalWindow())}) {
            const QStringList faults = WindowChecks::unnamedControls(later);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n    "))));
        }
    }

    // A drag on a bare spot of the background (no control under it) moves the window with it.
    WindowFrame *frame = WindowFrame::of(shown);
    QVERIFY(frame);
    QPoint bare;
    for (int y = 4; y < shown->height() && bare.isNull(); y += 6) {
        for (int x = 4; x < shown->width(); x += 6) {
            if (!shown->childAt(x, y) && shown->mask().isEmpty() ? true
                                                                 : shown->mask().contains({x, y})) {
                if (!shown->childAt(x, y)) {
                    bare = QPoint(x, y);
                    break;
                }
            }
        }
    }
    QVERIFY(!bare.isNull());
    const QPoint before = shown->pos();
    QTest::mousePress(shown, Qt::LeftButton, Qt::NoModifier, bare);
    QMouseEvent drag(QEvent::MouseMove, QPointF(bare + QPoint(30, 20)),
                     QPointF(shown->mapToGlobal(bare + QPoint(30, 20))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(shown, &drag);
    QTest::mouseRelease(shown, Qt::LeftButton, Qt::NoModifier, bare + QPoint(30, 20));
    QCOMPARE(shown->pos(), before + QPoint(30, 20));

    QTest::keyClick(shown->focusWidget() ? shown->focusWidget() : shown.data(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_VERIFY(!shown || !shown->isVisible());
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(u'|')));
}

// Catches the program's window ended by Escape, and its controls unnamed.
void tst_WindowAccess::mainWindowIsNamedAndStaysOnEscape()
{
    HandOver handOver;
    MainWindow window(handOver);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QString role = WindowChecks::windowRoleProblem(&window);
    QVERIFY2(role.isEmpty(), qPrintable(role));
    const QStringList unnamed = WindowChecks::unnamedControls(&window);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("\n    "))));
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(window.isVisible());
    QTRY_VERIFY(window.director().linkBanner());
    const QStringList bannerFaults = WindowChecks::unnamedControls(window.director().linkBanner());
    QVERIFY2(bannerFaults.isEmpty(), qPrintable(bannerFaults.join(QStringLiteral("\n    "))));
}

// Catches a window the keyboard cannot reach: our windows stay off the task bar, so Alt+Tab
// does not find them. The knockout stack comes in bracket order, the banner never.
void tst_WindowAccess::f6GoesThroughTheOpenWindows()
{
    m_director->open(Window::LinkBanner);
    m_director->open(Window::GroupStage);
    m_director->open(Window::QuarterFinals);
    QuarterFinalsWindow *quarters = m_director->quarterFinalsWindow();
    QVERIFY(quarters);
    QVERIFY(QTest::qWaitForWindowActive(quarters));
    const QList<QWidget *> expected = {m_main.get(), m_director->groupStageWindow(), quarters,
                                       m_director->semiFinalsWindow(), m_director->finalWindow()};
    QCOMPARE(m_director->openWindows(), expected);

    quarters->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), quarters);
    QTest::keyClick(quarters, Qt::Key_F6);
    QTRY_COMPARE(QApplication::activeWindow(), m_director->semiFinalsWindow());
    QTest::keyClick(m_director->semiFinalsWindow(), Qt::Key_F6);
    QTRY_COMPARE(QApplication::activeWindow(), m_director->finalWindow());
    QTest::keyClick(m_director->finalWindow(), Qt::Key_F6);
    QTRY_COMPARE(QApplication::activeWindow(), m_main.get());
    QTest::keyClick(m_main.get(), Qt::Key_F6, Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::activeWindow(), m_director->finalWindow());
    QVERIFY(m_director->finalWindow()->focusWidget());
}

// Catches the three knockout windows drifting apart when one of them is dragged.
void tst_WindowAccess::knockoutStackMovesAsOne()
{
    m_director->open(Window::GroupStage);
    m_director->open(Window::QuarterFinals);
    QuarterFinalsWindow *quarters = m_director->quarterFinalsWindow();
    QVERIFY(quarters);
    QVERIFY(QTest::qWaitForWindowExposed(quarters));
    SemiFinalsWindow *semis = m_director->semiFinalsWindow();
    FinalWindow *final = m_director->finalWindow();
    const QPoint semiOffset = semis->pos() - quarters->pos();
    const QPoint finalOffset = final->pos() - quarters->pos();
    QTRY_VERIFY(semis->isActiveWindow() || quarters->isActiveWindow());
    semis->activateWindow();
    QTRY_VERIFY(semis->isActiveWindow());
    semis->move(semis->pos() + QPoint(-40, 25));
    QCOMPARE(semis->pos() - quarters->pos(), semiOffset);
    QCOMPARE(final->pos() - quarters->pos(), finalOffset);
}

void tst_WindowAccess::windowOverAnotherOpensBesideIt_data()
{
    QTest::addColumn<Window>("under");
    QTest::addColumn<Window>("over");
    QTest::newRow("teams over the main window") << Window::LinkBanner << Window::Teams;
    QTest::newRow("referees over the main window") << Window::LinkBanner << Window::Referees;
    QTest::newRow("help over the main window") << Window::LinkBanner << Window::HelpText;
    QTest::newRow("player card over teams") << Window::Teams << Window::PlayerCard;
}

// Catches a window opened exactly over the one it was asked from (the card hid Teams whole), or
// over the banner under the main window: it opens where most of the other stays in sight.
void tst_WindowAccess::windowOverAnotherOpensBesideIt()
{
    QFETCH(Window, under);
    QFETCH(Window, over);
    QWidget *first = m_main.get();
    m_director->open(Window::LinkBanner);
    if (under != Window::LinkBanner) {
        m_director->open(under);
        first = m_director->windowFor(under);
        QVERIFY(first);
        QVERIFY(QTest::qWaitForWindowExposed(first));
    }
    // The request comes from the window in use.
    first->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), first);
    m_director->open(over);
    QWidget *second = m_director->windowFor(over);
    QVERIFY(second);
    QVERIFY(QTest::qWaitForWindowExposed(second));
    const QRect common = second->frameGeometry().intersected(first->frameGeometry());
    const qint64 hidden = qint64(common.width()) * common.height();
    const qint64 whole = qint64(first->width()) * first->height();
    QVERIFY2(hidden * 5 <= whole * 3,
             qPrintable(QStringLiteral("%1 of %2 hidden").arg(hidden).arg(whole)));
    QVERIFY(second->screen()->availableGeometry().contains(second->frameGeometry()));
    // Over the main window, the banner under it stays in sight too.
    if (first == m_main.get()) {
        QVERIFY(m_director->linkBanner() && m_director->linkBanner()->isVisible());
        QVERIFY(!second->frameGeometry().intersects(m_director->linkBanner()->frameGeometry()));
    }
}

// Catches a window closed with Escape leaving no window active, so that no key, not even F6,
// reaches the program: the window it was opened from takes the keyboard again.
void tst_WindowAccess::closedWindowHandsTheKeyboardBack()
{
    m_director->open(Window::GroupStage);
    QWidget *schedule = m_director->windowFor(Window::GroupStage);
    QVERIFY(schedule);
    schedule->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), schedule);
    m_handOver.stadium.stadium = QStringLiteral("Dragao");
    m_director->open(Window::Stadium);
    QPointer<QWidget> stadium = m_director->windowFor(Window::Stadium);
    QVERIFY(stadium);
    QTRY_COMPARE(QApplication::activeWindow(), stadium.data());
    // What a window manager may do as the window goes: activate none.
    QApplication::setActiveWindow(nullptr);
    QTest::keyClick(stadium, Qt::Key_Escape);
    QTRY_VERIFY(!stadium);
    QTRY_COMPARE(QApplication::activeWindow(), schedule);
}

QTEST_MAIN(tst_WindowAccess)
#include "tst_windowaccess.moc"
