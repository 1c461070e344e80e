// SPDX-License-Identifier: GPL-3.0-or-later
// The day search as the user runs it: a day clicked in the main window's calendar, or the
// "Today" picture, and what the today's matches window then shows.
#include "ColourPairs.h"
#include "calendar/TodayMatchesWindow.h"
#include "ui/PictureButton.h"

#include "SourceTree.h"
#include "StageFolder.h"
#include "WindowChecks.h"
#include "calendar/DaySearch.h"
#include "core/AppSettings.h"
#include "core/Clock.h"
#include "core/HandOver.h"
#include "shell/MainWindow.h"
#include "shell/SongPlayer.h"
#include "ui/AnimationPlayer.h"
#include "ui/MessageBox.h"
#include "ui/WindowFrame.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {

class SilentSongPlayer : public SongPlayer
{
public:
    void load(const QString &) override {}
    void play() override {}
    void stop() override {}
    void rewind() override {}
    bool isPlaying() const override { return true; }
    void setLoop(bool) override {}
};

struct Message
{
    MessageBox::Kind kind;
    QString text;
};

} // namespace

class tst_TodayMatchesWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void clickedDayShowsItsMatches_data();
    void clickedDayShowsItsMatches();
    void todayPicture_data();
    void todayPicture();
    void failedSearchNamesTheFile();
    void unreadResultsAreToldAndTheDayShown();
    void anotherDayReplacesTheOpenWindow();
    void closeImageEmptiesTheSlots();
    void escapeEmptiesTheSlots();
    void groupStageIsALinkToTheSchedule_data();
    void groupStageIsALinkToTheSchedule();
    void titleSitsInItsPanel();
    void textsReadableOnTheirGround_data();
    void textsReadableOnTheirGround();

private:
    void makeMainWindow();
    TodayMatchesWindow *window() const { return m_main->director().todayMatchesWindow(); }
    QString text(const QString &label) const;
    // Clicks the day's cell the way a user does, on the day's month page.
    void clickDay(QDate day);

    std::unique_ptr<StageFolder> m_folder;
    std::unique_ptr<MainWindow> m_main;
    HandOver m_handOver;
    QList<Message> m_messages;
    QDateTime m_now;
};

void tst_TodayMatchesWindow::init()
{
    m_folder = std::make_unique<StageFolder>();
    QVERIFY(m_folder->ok());
    qputenv("WINEPREFIX", m_folder->path(QStringLiteral("no-wine")).toLocal8Bit());
    m_handOver = HandOver();
    m_messages.clear();
    MessageBox::setScript([this](MessageBox::Kind kind, const QString &, const QString &text) {
        m_messages.append({kind, text});
        return MessageBox::Answer::Ok;
    });
    m_now = QDateTime(QDate(2004, 6, 1), QTime(12, 0));
    Clock::setSource([this] { return m_now; });
}

void tst_TodayMatchesWindow::cleanup()
{
    m_main.reset();
    MessageBox::setScript({});
    Clock::setSource({});
    qunsetenv("WINEPREFIX");
    m_folder.reset();
}

void tst_TodayMatchesWindow::makeMainWindow()
{
    m_main = std::make_unique<MainWindow>(m_handOver, std::make_unique<SilentSongPlayer>());
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
}

QString tst_TodayMatchesWindow::text(const QString &label) const
{
    if (const auto *shown = window()->findChild<QLabel *>(label))
        return shown->text();
    // A group match's stage is a link.
    if (const auto *link = window()->findChild<QAbstractButton *>(label))
        return link->text();
    return QStringLiteral("<no %1>").arg(label);
}

void tst_TodayMatchesWindow::clickDay(QDate day)
{
    auto *calendar = m_main->findChild<QCalendarWidget *>(QStringLiteral("calendar"));
    QVERIFY(calendar);
    calendar->setCurrentPage(day.year(), day.month());
    auto *view = calendar->findChild<QTableView *>();
    QVERIFY(view);
    // Low day numbers of the month come first on its page, high ones last; the days of the
    // months around it show the others.
    const QString number = QString::number(day.day());
    QModelIndex cell;
    QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (index.data().toString() == number && (!cell.isValid() || day.day() > 14))
                cell = index;
        }
    }
    QVERIFY(cell.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    QCOMPARE(calendar->selectedDate(), day);
}

void tst_TodayMatchesWindow::clickedDayShowsItsMatches_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("timeShift");
    QTest::addColumn<QByteArray>("quarterFinals"); // empty: the shipped file
    QTest::addColumn<QStringList>("row1");         // stage, home, time, away
    QTest::addColumn<QStringList>("row2");
    QTest::addColumn<bool>("row2Bordered");
    QTest::addColumn<QString>("time3");

    const QStringList none{"", "", "", ""};
    QTest::newRow("two matches, in kick-off order")
        << QDate(2004, 6, 12) << "0" << QByteArray()
        << QStringList{"Group Stage", "Portugal", "17:00", "Greece"}
        << QStringList{"Group Stage", "Spain", "19:45", "Russia"} << true << "";
    QTest::newRow("8 hours behind")
        << QDate(2004, 6, 12) << "-8" << QByteArray()
        << QStringList{"Group Stage", "Portugal", "09:00", "Greece"}
        << QStringList{"Group Stage", "Spain", "11:45", "Russia"} << true << "";
    // Catches the day taken on the tournament's clock: 8 hours ahead, 12/06's matches are
    // played on the 13th, past midnight.
    QTest::newRow("8 hours ahead, past midnight")
        << QDate(2004, 6, 13) << "8" << QByteArray()
        << QStringList{"Group Stage", "Portugal", "01:00", "Greece"}
        << QStringList{"Group Stage", "Spain", "03:45", "Russia"} << true << "";
    // Catches a negative time: 01:00 - 8 is 17:00 of the day before, where the quarter-final
    // then belongs, after that day's two group matches.
    QTest::newRow("8 hours behind, before midnight")
        << QDate(2004, 6, 23) << "-8"
        << QByteArray(
               R"("Luz","24/06 01:00","Alvalade","25/06 19:45","Faro-Loule","26/06 19:45","Dragao","27/06 19:45")")
        << QStringList{"Group Stage", "Germany", "11:45", "Czech Republic"}
        << QStringList{"Group Stage", "Netherlands", "11:45", "Latvia"} << true << "17:00";
    // Catches an empty bordered box left in the second row.
    QTest::newRow("one match") << QDate(2004, 6, 24) << "0" << QByteArray()
                               << QStringList{"Quarter Finals", "Winner Group A", "19:45",
                                              "Runner Up Group B"}
                               << none << false << "";
}

void tst_TodayMatchesWindow::clickedDayShowsItsMatches()
{
    QFETCH(QDate, day);
    QFETCH(QString, timeShift);
    QFETCH(QByteArray, quarterFinals);
    QFETCH(QStringList, row1);
    QFETCH(QStringList, row2);
    QFETCH(bool, row2Bordered);
    QFETCH(QString, time3);

    QVERIFY(AppSettings().save(Setting::TimeShift, timeShift));
    if (!quarterFinals.isEmpty())
        QVERIFY(m_folder->write(QStringLiteral("4tos.txt"), quarterFinals));
    makeMainWindow();
    clickDay(day);

    QVERIFY(m_messages.isEmpty());
    QVERIFY(window());
    QVERIFY(window()->isVisible());
    QCOMPARE(window()->size(), TodayMatchesWindow::kSize);
    QCOMPARE(window()->title(), QStringLiteral("Matches on ") + DaySearch::dayKey(day));
    for (int r = 0; r < 2; ++r) {
        const QString n = QString::number(r + 1);
        const QStringList shown{text("stage" + n), text("home" + n), text("time" + n),
                                text("away" + n)};
        QCOMPARE(shown, r == 0 ? row1 : row2);
    }
    QCOMPARE(window()->timeText(3), time3);
    QCOMPARE(window()->timeText(4), QString());
    const auto *time2 = window()->findChild<QLabel *>(QStringLiteral("time2"));
    QCOMPARE(time2->frameShape() == QFrame::Box, row2Bordered);
    QCOMPARE(window()->findChild<QLabel *>(QStringLiteral("time1"))->frameShape(), QFrame::Box);
}

void tst_TodayMatchesWindow::todayPicture_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("zone"); // the zone picked in "Set Local Time"
    QTest::addColumn<QString>("timeShift");
    QTest::addColumn<QString>("title"); // empty: no window
    QTest::addColumn<QString>("message");

    QTest::newRow("match day") << QDateTime(QDate(2004, 6, 13), QTime(10, 30)) << ""
                               << "0"
                               << "Matches on 13/06"
                               << "";
    // Catches the calendar's date used instead of the computer's.
    QTest::newRow("1 May") << QDateTime(QDate(2004, 5, 1), QTime(10, 30)) << ""
                           << "0"
                           << ""
                           << "No matches on 01/05";
    QTest::newRow("outside the tournament") << QDateTime(QDate(2025, 1, 9), QTime(10, 30)) << ""
                                            << "0"
                                            << ""
                                            << "No matches on 09/01";
    // Catches today taken on the computer's clock rather than in the zone the user picked.
    QTest::newRow("Tokyo, already the 13th there")
        << QDateTime(QDate(2004, 6, 12), QTime(18, 30), Qt::UTC) << "Asia/Tokyo"
        << "8"
        << "Matches on 13/06"
        << "";
    QTest::newRow("New York, still the 12th there")
        << QDateTime(QDate(2004, 6, 13), QTime(2, 0), Qt::UTC) << "America/New_York"
        << "-5"
        << "Matches on 12/06"
        << "";
}

void tst_TodayMatchesWindow::todayPicture()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, zone);
    QFETCH(QString, timeShift);
    QFETCH(QString, title);
    QFETCH(QString, message);

    QVERIFY(AppSettings().save(Setting::TimeShift, timeShift));
    if (!zone.isEmpty())
        QVERIFY(AppSettings().save(Setting::TimeZone, zone));
    makeMainWindow();
    m_now = now;
    auto *picture = m_main->findChild<PictureButton *>(QStringLiteral("menu:Today Matches"));
    QVERIFY(picture);
    QTest::mouseClick(picture, Qt::LeftButton);

    if (title.isEmpty()) {
        QVERIFY(!window());
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().kind, MessageBox::Kind::Information);
        QCOMPARE(m_messages.first().text, message);
    } else {
        QVERIFY(m_messages.isEmpty());
        QVERIFY(window());
        QCOMPARE(window()->title(), title);
        // The day's own matches, not those of the computer's date.
        QCOMPARE(m_handOver.todayMatches.Partido1, QStringLiteral("Group Stage"));
    }
}

// Catches a failure swallowed (no word, or a "no matches" that is not true) or a window
// opened on a half-made day.
void tst_TodayMatchesWindow::failedSearchNamesTheFile()
{
    QVERIFY(QFile::remove(m_folder->dataPath(QStringLiteral("semi.txt"))));
    makeMainWindow();
    clickDay(QDate(2004, 6, 12));
    QVERIFY(!window());
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().kind, MessageBox::Kind::Warning);
    QVERIFY2(m_messages.first().text.contains(QStringLiteral("semi.txt")),
             qPrintable(m_messages.first().text));
    QVERIFY(m_handOver.todayMatches.Partido1.isEmpty());
}

// Catches one missing result file failing the search of every day.
void tst_TodayMatchesWindow::unreadResultsAreToldAndTheDayShown()
{
    QVERIFY(QFile::remove(m_folder->dataPath(QStringLiteral("groupc.res"))));
    makeMainWindow();
    clickDay(QDate(2004, 6, 26));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().kind, MessageBox::Kind::Warning);
    QVERIFY2(m_messages.first().text.contains(QStringLiteral("groupc.res")),
             qPrintable(m_messages.first().text));
    QVERIFY(window());
    QCOMPARE(text(QStringLiteral("home1")), QStringLiteral("Winner Group C"));
    QCOMPARE(text(QStringLiteral("away1")), QStringLiteral("Runner Up Group D"));
}

// Catches an open window left on the day before: a new search shows its own day.
void tst_TodayMatchesWindow::anotherDayReplacesTheOpenWindow()
{
    makeMainWindow();
    clickDay(QDate(2004, 6, 12));
    const QPointer<TodayMatchesWindow> first = window();
    QVERIFY(first);
    clickDay(QDate(2004, 6, 13));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QVERIFY(window() && window()->isVisible());
    QCOMPARE(window()->title(), QStringLiteral("Matches on 13/06"));
    QCOMPARE(m_handOver.todayMatches.Homet1, QStringLiteral("Switzerland"));
}

// Catches a close that leaves the day behind or keeps the window.
void tst_TodayMatchesWindow::closeImageEmptiesTheSlots()
{
    QVERIFY(QFile::copy(SourceTree::path(u"/content/euro.gif"),
                        m_folder->path(QStringLiteral("euro.gif"))));
    makeMainWindow();
    clickDay(QDate(2004, 6, 12));
    const QPointer<TodayMatchesWindow> shown = window();
    QVERIFY(shown);
    QVERIFY(shown->findChild<AnimationPlayer *>()->source().endsWith(QStringLiteral("euro.gif")));

    auto *close = shown->findChild<PictureButton *>(QStringLiteral("close"));
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QTRY_VERIFY(!shown);
    const TodayMatchesHandOver &m = m_handOver.todayMatches;
    for (const QString *member : {&m.Partido1, &m.partido2, &m.partido3, &m.partido4, &m.Homet1,
                                  &m.homet2, &m.homet3, &m.homet4, &m.Awayt1, &m.awayt2, &m.awayt3,
                                  &m.awayt4, &m.Hourp1, &m.hourp2, &m.hourp3, &m.hourp4})
        QVERIFY(member->isEmpty());

    // A new search opens a new window on the new day.
    clickDay(QDate(2004, 6, 13));
    QVERIFY(window());
    QCOMPARE(window()->title(), QStringLiteral("Matches on 13/06"));
}

// Catches Escape closing the window but leaving the day's matches in the slots, as the close
// picture does not.
void tst_TodayMatchesWindow::escapeEmptiesTheSlots()
{
    makeMainWindow();
    clickDay(QDate(2004, 6, 12));
    const QPointer<TodayMatchesWindow> shown = window();
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    QTRY_VERIFY(shown->focusWidget());
    QTest::keyClick(shown->focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!shown);
    QVERIFY(m_handOver.todayMatches.Partido1.isEmpty());
    QVERIFY(m_handOver.todayMatches.Homet1.isEmpty());
}

void tst_TodayMatchesWindow::groupStageIsALinkToTheSchedule_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("links");
    QTest::addColumn<QString>("firstName"); // the first link's spoken name
    QTest::newRow("two group matches")
        << QDate(2004, 6, 12) << 2 << "Group Stage schedule: Portugal against Greece";
    QTest::newRow("a quarter-final") << QDate(2004, 6, 24) << 0 << "";
}

// Catches "Group Stage" looking like a link yet doing nothing, a link the keyboard cannot reach
// or a screen reader cannot tell from its twin, and a knockout stage dressed as a link to nowhere.
void tst_TodayMatchesWindow::groupStageIsALinkToTheSchedule()
{
    QFETCH(QDate, day);
    QFETCH(int, links);
    QFETCH(QString, firstName);
    makeMainWindow();
    clickDay(day);
    TodayMatchesWindow *shown = window();
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    QSignalSpy asked(shown, &TodayMatchesWindow::groupStageRequested);

    QList<QAbstractButton *> found;
    for (const QString &name : {QStringLiteral("stage1"), QStringLiteral("stage2")}) {
        if (auto *link = shown->findChild<QAbstractButton *>(name))
            found.append(link);
        else if (const auto *plain = shown->findChild<QLabel *>(name))
            QVERIFY2(!plain->font().underline(), qPrintable(plain->text()));
    }
    QCOMPARE(found.size(), links);
    if (links == 0)
        return;
    QCOMPARE(QAccessible::queryAccessibleInterface(found.first())->text(QAccessible::Name),
             firstName);
    // One link colour pair, the program's.
    const QPalette colours = found.first()->palette();
    QCOMPARE(colours.color(QPalette::WindowText), WindowFrame::linkColour());
    QCOMPARE(colours.color(QPalette::Window), WindowFrame::frameColour());

    // From the keyboard alone: Tab to each link, then Return and Space follow it.
    QTRY_VERIFY(shown->focusWidget());
    for (int step = 0; step < 4 && shown->focusWidget() != found.last(); ++step)
        QTest::keyClick(shown->focusWidget(), Qt::Key_Tab);
    QCOMPARE(shown->focusWidget(), found.last());
    QTest::keyClick(found.last(), Qt::Key_Return);
    QCOMPARE(asked.count(), 1);
    QTest::keyClick(found.last(), Qt::Key_Space);
    QCOMPARE(asked.count(), 2);
    QTest::mouseClick(found.first(), Qt::LeftButton);
    QCOMPARE(asked.count(), 3);
    QVERIFY(shown->isVisible());
}

// Catches the title drawn under the picture's title panel, which stood empty above it.
void tst_TodayMatchesWindow::titleSitsInItsPanel()
{
    makeMainWindow();
    clickDay(QDate(2004, 6, 12));
    TodayMatchesWindow *shown = window();
    QVERIFY(shown);
    const auto *title = shown->findChild<QLabel *>(QStringLiteral("title"));
    QVERIFY(title);
    // The panel of the main window's picture, inside its rounded edge.
    const QRect panel(200, 8, 270, 55);
    QVERIFY2(panel.contains(title->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                               .arg(title->x())
                                                               .arg(title->y())
                                                               .arg(title->width())
                                                               .arg(title->height())));
    QVERIFY(title->fontMetrics().horizontalAdvance(title->text()) <= title->width());
    QVERIFY(!title->geometry().intersects(shown->findChild<QWidget *>("close")->geometry()));
}

void tst_TodayMatchesWindow::textsReadableOnTheirGround_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light desktop") << false;
    QTest::newRow("dark desktop") << true;
}

// Catches a text whose colour is set while its ground is left to the desktop (dark text on a
// dark palette), and a pair below 4.5:1.
void tst_TodayMatchesWindow::textsReadableOnTheirGround()
{
    QFETCH(bool, dark);
    const ColourPairs::DesktopPalette desktop(dark);

    QVERIFY(AppSettings().save(Setting::TimeShift, QStringLiteral("0")));
    makeMainWindow();
    clickDay(QDate(2004, 6, 23));
    TodayMatchesWindow *shown = window();
    QVERIFY(shown);
    int checked = 0;
    for (const QWidget *text : shown->findChildren<QWidget *>()) {
        const auto *label = qobject_cast<const QLabel *>(text);
        const auto *link = qobject_cast<const QAbstractButton *>(text);
        if ((!label || label->text().isEmpty()) && (!link || link->text().isEmpty()))
            continue;
        const QPalette colours = text->palette();
        const double ratio = WindowChecks::contrast(colours.color(QPalette::WindowText),
                                                    colours.color(QPalette::Window));
        QVERIFY2(ratio >= 4.5,
                 qPrintable(QStringLiteral("%1: %2").arg(text->objectName()).arg(ratio)));
        ++checked;
    }
    QVERIFY(checked >= 10);
}

QTEST_MAIN(tst_TodayMatchesWindow)
#include "tst_todaymatcheswindow.moc"
