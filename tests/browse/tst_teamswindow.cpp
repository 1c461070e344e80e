// SPDX-License-Identifier: GPL-3.0-or-later
// The teams window and the player card it opens, as the program opens them: what each view
// reads and shows, the squads in roster order, the card's values and units, and a card that
// keeps its player while the teams window goes on.
#include "Clips.h"
#include "InkExtent.h"
#include "ManualAnimationClock.h"
#include "SettledClock.h"
#include "browse/PlayerCardWindow.h"
#include "browse/RosterFile.h"
#include "browse/SectionButton.h"
#include "browse/TeamsWindow.h"
#include "core/AppPaths.h"
#include "core/HandOver.h"
#include "shell/WindowDirector.h"
#include "ui/AnimationPlayer.h"
#include "ui/PhotoCrossFade.h"
#include "ui/WindowFrame.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <map>

using View = TeamsWindow::View;
Q_DECLARE_METATYPE(TeamsWindow::View)

namespace {

// Bulgaria's squad is kept out of shirt-number order, so file order and number order differ.
const QByteArray kRoster = "\"BUL\",10,\"Martin Petrov\",\"MD\",\"15/01/1979\",180,77,40,"
                           "\"Wolfsburg\",1,3,1,0\r\n"
                           "\"BUL\",1,\"Zdravko Zdravkov\",\"GK\",\"04/10/1970\",\"\",\"\",\"\","
                           "\"Litex Lovech\",0,3,0,0\r\n"
                           "\"FRA\",10,\"Zinedine Zidane\",\"MD\",\"23/06/1972\",185,80,52,"
                           "\"Real Madrid\",2,4,1,0\r\n"
                           "\"BUL\",7,\"Milen Petkov\",\"MD\",\"12/01/1974\",175,70,30,"
                           "\"AEK Athens\",0,2,2,1\r\n"
                           "\"FRA\",3,\"Bixente Lizarazu\",\"DF\",\"09/12/1969\",169,65,\"\","
                           "\"Bayern Munich\",0,4,0,0\r\n"
                           "\"CRO\",3,\"Josip \x8aimunic\",\"DF\",\"18/02/1978\",195,87,24,"
                           "\"Hertha BSC\",0,3,0,0\r\n";

QImage solid(QColor colour)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A pick from the selector's open list, as the user makes it.
void pickFromList(QComboBox *selector, const QString &entry)
{
    const int index = selector->findText(entry);
    QVERIFY2(index >= 0, qPrintable(entry));
    selector->showPopup();
    QAbstractItemView *list = selector->view();
    QTRY_VERIFY(list->isVisible());
    const QModelIndex item = list->model()->index(index, 0);
    list->scrollTo(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    QTRY_VERIFY(!list->isVisible());
}

void clickEntry(QListWidget *squad, const QString &entry)
{
    const QList<QListWidgetItem *> items = squad->findItems(entry, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    squad->scrollToItem(items.first());
    QTest::mouseClick(squad->viewport(), Qt::LeftButton, {},
                      squad->visualItemRect(items.first()).center());
}

QStringList entries(const QListWidget *squad)
{
    QStringList shown;
    for (int i = 0; i < squad->count(); ++i)
        shown.append(squad->item(i)->text());
    return shown;
}

QStringList entries(const QComboBox *selector)
{
    QStringList shown;
    for (int i = 0; i < selector->count(); ++i)
        shown.append(selector->itemText(i));
    return shown;
}

} // namespace

class tst_TeamsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opensOnBulgaria();
    void viewsReadTheirFiles_data();
    void viewsReadTheirFiles();
    void typingInTheSelectorPicksNothing();
    void pickAfterRostersReturnsToInfo();
    void squadInFileOrder();
    void squadKeysOpenTheCard_data();
    void squadKeysOpenTheCard();
    void sectionsFromTheKeyboard_data();
    void sectionsFromTheKeyboard();
    void accentedCapitalsShowWhole();
    void cardValues_data();
    void cardValues();
    void cardSelectorListsTheSquad();
    void cardSelectorStartsAtThePlayerShown();
    void cardTitleShowsAccentsWhole();
    void openCardKeepsItsPlayer();
    void cardPhotoFades();

private:
    bool write(const QString &relative, const QByteArray &bytes);
    std::unique_ptr<TeamsWindow> openTeams();
    std::unique_ptr<PlayerCardWindow> openCard(const QString &team, const QString &entry);

    std::unique_ptr<QTemporaryDir> m_app;
    std::unique_ptr<RosterFile> m_roster;
    PlayerCardHandOver m_playerCard;
};

void tst_TeamsWindow::init()
{
    m_app = std::make_unique<QTemporaryDir>();
    QVERIFY(m_app->isValid());
    AppPaths::setCurrent(m_app->path());
    QVERIFY(write(QStringLiteral("data/roosters.txt"), kRoster));
    // The info text's lines run together; the road and coach keep theirs, blanks included.
    QVERIFY(write(QStringLiteral("teams/Bulgaria/texto.txt"),
                  "Bulgaria's finest hour \r\ncame in 1994.\r\n"));
    QVERIFY(write(QStringLiteral("teams/Bulgaria/road.txt"), "Group 8 winners\r\n  6 wins\r\n"));
    QVERIFY(write(QStringLiteral("teams/Bulgaria/coach.txt"), "Plamen Markov\r\nsince 2002"));
    QVERIFY(write(QStringLiteral("teams/France/texto.txt"), "Holders.\r\n"));
    for (const char *movie : {"Bulgaria", "Bulgariaflag", "France", "Franceflag"})
        QVERIFY(write(QStringLiteral("teams/%1.gif").arg(QLatin1String(movie)),
                      Clips::gif(QSize(8, 5), 100)));
    QVERIFY(QDir(m_app->path()).mkpath(QStringLiteral("players")));
    QVERIFY(solid(Qt::red).save(m_app->filePath(QStringLiteral("players/FRA-10.jpg"))));
    const QString roster = m_app->filePath(QStringLiteral("data/roosters.txt"));
    m_roster = std::make_unique<RosterFile>(roster, SettledClock::after(roster));
    m_playerCard = {};
}

void tst_TeamsWindow::cleanup()
{
    m_roster.reset();
    m_app.reset();
}

bool tst_TeamsWindow::write(const QString &relative, const QByteArray &bytes)
{
    const QString path = m_app->filePath(relative);
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

std::unique_ptr<TeamsWindow> tst_TeamsWindow::openTeams()
{
    auto window = std::make_unique<TeamsWindow>(m_playerCard, *m_roster, QImage());
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    return window;
}

std::unique_ptr<PlayerCardWindow> tst_TeamsWindow::openCard(const QString &team,
                                                            const QString &entry)
{
    m_playerCard = {team, entry};
    auto window = std::make_unique<PlayerCardWindow>(m_playerCard, *m_roster, QImage());
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    return window;
}

// Catches an opening that leaves the "Europe" placeholder, skips the first pick, or plays
// nothing because the movies were looked for under another name.
void tst_TeamsWindow::opensOnBulgaria()
{
    const auto window = openTeams();
    QCOMPARE(window->size(), QSize(500, 301));
    QCOMPARE(window->teamTitle(), QStringLiteral("Bulgaria"));
    QCOMPARE(window->teamSelector()->currentText(), QStringLiteral("Bulgaria"));
    QCOMPARE(window->teamSelector()->count(), 16);
    QCOMPARE(window->teamSelector()->itemText(2), QStringLiteral("Czech Republic"));
    QCOMPARE(window->teamSelector()->itemText(15), QStringLiteral("Switzerland"));
    QCOMPARE(window->view(), View::Info);
    QCOMPARE(window->infoText(), QStringLiteral("Bulgaria's finest hour came in 1994."));
    QVERIFY(window->findChild<QWidget *>(QStringLiteral("infoText"))->isVisible());
    QVERIFY(window->teamMovie()->source().endsWith(QStringLiteral("/teams/Bulgaria.gif")));
    QVERIFY(window->flagMovie()->source().endsWith(QStringLiteral("/teams/Bulgariaflag.gif")));
    QVERIFY(window->teamMovie()->loop());
}

void tst_TeamsWindow::viewsReadTheirFiles_data()
{
    QTest::addColumn<QString>("team");
    QTest::addColumn<View>("view");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shown");
    QTest::newRow("road") << "Bulgaria" << View::Road << "roadText"
                          << "\nGroup 8 winners\n  6 wins";
    QTest::newRow("coach, last line without CR LF") << "Bulgaria" << View::Coach << "coachText"
                                                    << "\nPlamen Markov\nsince 2002";
    QTest::newRow("road missing") << "France" << View::Road << "roadText"
                                  << "";
    QTest::newRow("coach missing") << "France" << View::Coach << "coachText"
                                   << "";
}

// Catches road and coach texts run together like the info text, a missing file that leaves the
// previous team's text, and views that overlap.
void tst_TeamsWindow::viewsReadTheirFiles()
{
    QFETCH(QString, team);
    QFETCH(View, view);
    QFETCH(QString, box);
    QFETCH(QString, shown);
    const auto window = openTeams();
    // Bulgaria's texts first, so that a missing file of the next team cannot pass unseen.
    window->showRoad();
    window->showCoach();
    if (team != window->teamTitle())
        pickFromList(window->teamSelector(), team);
    QTest::mouseClick(window->viewButton(view), Qt::LeftButton);
    QCOMPARE(window->view(), view);
    QCOMPARE(window->findChild<QTextEdit *>(box)->toPlainText(), shown);
    QVERIFY(window->findChild<QWidget *>(box)->isVisible());
    QVERIFY(!window->findChild<QWidget *>(QStringLiteral("infoText"))->isVisible());
    QVERIFY(!window->squadList()->isVisible());
    QCOMPARE(window->coachPhoto()->isVisible(), view == View::Coach);
}

// Catches typing in the edit field taken for a pick.
void tst_TeamsWindow::typingInTheSelectorPicksNothing()
{
    const auto window = openTeams();
    window->teamSelector()->lineEdit()->selectAll();
    QTest::keyClicks(window->teamSelector(), QStringLiteral("France"));
    QTest::keyClick(window->teamSelector(), Qt::Key_Return);
    QCOMPARE(window->teamSelector()->currentText(), QStringLiteral("France"));
    QCOMPARE(window->teamTitle(), QStringLiteral("Bulgaria"));
    QCOMPARE(window->infoText(), QStringLiteral("Bulgaria's finest hour came in 1994."));
    QVERIFY(window->flagMovie()->source().endsWith(QStringLiteral("/teams/Bulgariaflag.gif")));
}

// Catches a pick that stays on the squad view or a squad list kept from the team before, and a
// flag movie looked for as teams/France/flag.swf.
void tst_TeamsWindow::pickAfterRostersReturnsToInfo()
{
    const auto window = openTeams();
    QTest::mouseClick(window->viewButton(View::Rosters), Qt::LeftButton);
    QVERIFY(window->squadList()->isVisible());
    pickFromList(window->teamSelector(), QStringLiteral("France"));
    QCOMPARE(window->view(), View::Info);
    QVERIFY(!window->squadList()->isVisible());
    QCOMPARE(window->teamTitle(), QStringLiteral("France"));
    QCOMPARE(window->infoText(), QStringLiteral("Holders."));
    QVERIFY(window->flagMovie()->source().endsWith(QStringLiteral("/teams/Franceflag.gif")));
    QTest::mouseClick(window->viewButton(View::Rosters), Qt::LeftButton);
    QCOMPARE(entries(window->squadList()), QStringList({QStringLiteral("10.Zinedine Zidane"),
                                                        QStringLiteral("3.Bixente Lizarazu")}));
}

// Catches a squad sorted by number or name, a blank after the point, and a roster read once
// when a changed file should show at the next click.
void tst_TeamsWindow::squadInFileOrder()
{
    const auto window = openTeams();
    QTest::mouseClick(window->viewButton(View::Rosters), Qt::LeftButton);
    QCOMPARE(entries(window->squadList()),
             QStringList({QStringLiteral("10.Martin Petrov"), QStringLiteral("1.Zdravko Zdravkov"),
                          QStringLiteral("7.Milen Petkov")}));
    QVERIFY(write(QStringLiteral("data/roosters.txt"),
                  "\"BUL\",4,\"Ilian Stoyanov\",\"DF\",\"\",\"\",\"\",\"\",\"\",0,0,0,0\r\n"));
    QTest::mouseClick(window->viewButton(View::Rosters), Qt::LeftButton);
    QCOMPARE(entries(window->squadList()), QStringList(QStringLiteral("4.Ilian Stoyanov")));
}

void tst_TeamsWindow::squadKeysOpenTheCard_data()
{
    QTest::addColumn<int>("key"); // 0: a click
    QTest::addColumn<int>("downs");
    QTest::addColumn<QString>("entry"); // empty: no card asked for
    QTest::newRow("Return on the first") << int(Qt::Key_Return) << 0 << "10.Martin Petrov";
    QTest::newRow("Enter on the second") << int(Qt::Key_Enter) << 1 << "1.Zdravko Zdravkov";
    QTest::newRow("Space on the third") << int(Qt::Key_Space) << 2 << "7.Milen Petkov";
    QTest::newRow("a click") << 0 << 1 << "1.Zdravko Zdravkov";
    QTest::newRow("an arrow only moves") << int(Qt::Key_Down) << 1 << "";
}

// Catches a squad list that only listens to clicks, so no card opens from the keyboard; and a
// key that opens the card of another row than the current one.
void tst_TeamsWindow::squadKeysOpenTheCard()
{
    QFETCH(int, key);
    QFETCH(int, downs);
    QFETCH(QString, entry);
    const auto window = openTeams();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::mouseClick(window->viewButton(View::Rosters), Qt::LeftButton);
    QListWidget *squad = window->squadList();
    QCOMPARE(squad->count(), 3);
    squad->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(squad->hasFocus());
    QVERIFY(squad->currentItem());
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(squad, Qt::Key_Down);
    int requests = 0;
    connect(window.get(), &TeamsWindow::playerCardRequested, window.get(), [&] { ++requests; });
    if (key)
        QTest::keyClick(squad, Qt::Key(key));
    else
        clickEntry(squad, entry);
    QCOMPARE(requests, entry.isEmpty() ? 0 : 1);
    QCOMPARE(m_playerCard.entry, entry);
    if (!entry.isEmpty())
        QCOMPARE(m_playerCard.teamTitle, QStringLiteral("Bulgaria"));
}

void tst_TeamsWindow::sectionsFromTheKeyboard_data()
{
    QTest::addColumn<View>("from");
    QTest::addColumn<int>("key"); // 0: a click on the button's label
    QTest::addColumn<View>("to");
    QTest::newRow("Down from Info") << View::Info << int(Qt::Key_Down) << View::Rosters;
    QTest::newRow("Up from Coach") << View::Coach << int(Qt::Key_Up) << View::Road;
    QTest::newRow("Return on Road") << View::Road << int(Qt::Key_Return) << View::Road;
    QTest::newRow("Enter on Coach") << View::Coach << int(Qt::Key_Enter) << View::Coach;
    QTest::newRow("Space on Rosters") << View::Rosters << int(Qt::Key_Space) << View::Rosters;
    QTest::newRow("click on the label") << View::Road << 0 << View::Road;
}

// Catches section buttons the keyboard cannot work, labels a click misses (they were beside 12 x
// 12 buttons), and no sign of the open section: exactly the open one shows checked.
void tst_TeamsWindow::sectionsFromTheKeyboard()
{
    QFETCH(View, from);
    QFETCH(int, key);
    QFETCH(View, to);
    const auto window = openTeams();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    SectionButton *button = window->viewButton(from);
    QVERIFY(button->width() >= button->fontMetrics().horizontalAdvance(button->text()));
    if (key == Qt::Key_Up || key == Qt::Key_Down)
        button->click(); // arrows step on from the open section
    if (key) {
        button->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(button->hasFocus());
        QTest::keyClick(button, Qt::Key(key));
    } else {
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(window->view(), to);
    // The focus shows as a dark ring round the button, open or not.
    if (key) {
        SectionButton *focused = window->viewButton(to);
        QVERIFY(focused->hasFocus());
        const QImage shot = focused->grab().toImage();
        QCOMPARE(shot.pixelColor(1, shot.height() / 2), WindowFrame::frameColour());
        focused->clearFocus();
        QVERIFY(focused->grab().toImage().pixelColor(1, shot.height() / 2) !=
                WindowFrame::frameColour());
    }
    for (const View view : {View::Info, View::Rosters, View::Road, View::Coach})
        QCOMPARE(window->viewButton(view)->isChecked(), view == to);
    const std::map<View, const char *> shown = {{View::Info, "infoText"},
                                                {View::Rosters, "squadList"},
                                                {View::Road, "roadText"},
                                                {View::Coach, "coachText"}};
    for (const auto &[view, name] : shown)
        QCOMPARE(window->findChild<QWidget *>(QString::fromLatin1(name))->isVisible(), view == to);
}

// Catches squad rows as low as the font's line, which cut the caron off "Šimunic".
void tst_TeamsWindow::accentedCapitalsShowWhole()
{
    const auto window = openTeams();
    pickFromList(window->teamSelector(), QStringLiteral("Croatia"));
    QTest::mouseClick(window->viewButton(View::Rosters), Qt::LeftButton);
    QListWidget *squad = window->squadList();
    QCOMPARE(entries(squad), QStringList(QStringLiteral("3.Josip \u0160imunic")));
    const QRect row = squad->visualItemRect(squad->item(0));
    const QImage shot = squad->viewport()->grab().toImage();
    const QRgb background = shot.pixel(row.right() - 1, row.center().y());
    QCOMPARE(InkExtent::rowsCovered(shot, row, background),
             InkExtent::rowsOf(squad->item(0)->text(), squad->font()));
}

void tst_TeamsWindow::cardValues_data()
{
    QTest::addColumn<QString>("team");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("values");     // position, born, height, weight, caps, club
    QTest::addColumn<QStringList>("statistics"); // matches, goals, bookings, sent off
    QTest::newRow("all known") << "France"
                               << "10.Zinedine Zidane"
                               << QStringList{"Midfielder", "23/06/1972", "185 cms",
                                              "80 kgs",     "52 matches", "Real Madrid"}
                               << QStringList{"4", "2", "1", "0"};
    QTest::newRow("caps unknown") << "France"
                                  << "3.Bixente Lizarazu"
                                  << QStringList{"Defender", "09/12/1969", "169 cms",
                                                 "65 kgs",   "\u2013",     "Bayern Munich"}
                                  << QStringList{"4", "0", "0", "0"};
    QTest::newRow("height, weight, caps unknown")
        << "Bulgaria"
        << "1.Zdravko Zdravkov"
        << QStringList{"Goalkeeper", "04/10/1970", "\u2013", "\u2013", "\u2013", "Litex Lovech"}
        << QStringList{"3", "0", "0", "0"};
    QTest::newRow("no such entry: values stay as they start")
        << "France"
        << "99.Nobody" << QStringList{"", "", "", "", "", ""} << QStringList{"0", "0", "0", "0"};
}

// Catches units on an unknown value, a 0 made up for one, and goals and played swapped as the
// file stores them.
void tst_TeamsWindow::cardValues()
{
    QFETCH(QString, team);
    QFETCH(QString, entry);
    QFETCH(QStringList, values);
    QFETCH(QStringList, statistics);
    const auto card = openCard(team, entry);
    QCOMPARE(card->size(), QSize(499, 301));
    QCOMPARE(card->cardTitle(), entry);
    QStringList shown;
    for (const char *name : {"position", "born", "height", "weight", "caps", "club"})
        shown.append(card->value(QString::fromLatin1(name)));
    QCOMPARE(shown, values);
    QStringList counted;
    for (const char *name : {"matches", "goals", "bookings", "sentOff"})
        counted.append(card->value(QString::fromLatin1(name)));
    QCOMPARE(counted, statistics);
}

// Catches a selector listing every player, a sorted one, or one without the entry shown.
// Catches a selector that starts on its first entry whatever player is shown, so that Down
// goes to the second entry rather than the next player.
void tst_TeamsWindow::cardSelectorStartsAtThePlayerShown()
{
    const auto card = openCard(QStringLiteral("Bulgaria"), QStringLiteral("1.Zdravko Zdravkov"));
    QComboBox *selector = card->playerSelector();
    QCOMPARE(selector->currentIndex(), 1);
    QCOMPARE(card->value(QStringLiteral("club")), QStringLiteral("Litex Lovech"));
    selector->setFocus();
    QTest::keyClick(selector, Qt::Key_Down);
    QCOMPARE(card->cardTitle(), QStringLiteral("7.Milen Petkov"));
    QCOMPARE(card->value(QStringLiteral("club")), QStringLiteral("AEK Athens"));
    QTest::keyClick(selector, Qt::Key_Up);
    QCOMPARE(card->cardTitle(), QStringLiteral("1.Zdravko Zdravkov"));
}

// Catches a card title that cuts the caron off "Šimunic": the label began at the font's line.
void tst_TeamsWindow::cardTitleShowsAccentsWhole()
{
    const QString entry = QStringLiteral("3.Josip \u0160imunic");
    const auto card = openCard(QStringLiteral("Croatia"), entry);
    auto *title = card->findChild<QLabel *>(QStringLiteral("cardTitle"));
    QCOMPARE(title->text(), entry);
    // The label alone, its white text on black, without the window's picture behind it.
    QImage plain(title->size(), QImage::Format_RGB32);
    plain.fill(Qt::black);
    title->render(&plain, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(InkExtent::rowsCovered(plain, plain.rect(), qRgb(0, 0, 0)),
             InkExtent::rowsOf(entry, title->font()));
}

void tst_TeamsWindow::cardSelectorListsTheSquad()
{
    const auto card = openCard(QStringLiteral("Bulgaria"), QStringLiteral("7.Milen Petkov"));
    QCOMPARE(entries(card->playerSelector()),
             QStringList({QStringLiteral("10.Martin Petrov"), QStringLiteral("1.Zdravko Zdravkov"),
                          QStringLiteral("7.Milen Petkov")}));
    QCOMPARE(card->playerSelector()->currentText(), QStringLiteral("7.Milen Petkov"));
    QCOMPARE(card->playerSelector()->currentIndex(), 2);
    pickFromList(card->playerSelector(), QStringLiteral("10.Martin Petrov"));
    QCOMPARE(card->cardTitle(), QStringLiteral("10.Martin Petrov"));
    QCOMPARE(card->value(QStringLiteral("club")), QStringLiteral("Wolfsburg"));
    QCOMPARE(card->value(QStringLiteral("caps")), QStringLiteral("40 matches"));
}

// Catches a card refilled by a later click in the squad list, a second card beside the first,
// and a card that goes with the teams window.
void tst_TeamsWindow::openCardKeepsItsPlayer()
{
    QWidget main;
    main.show();
    HandOver handOver;
    const QImage background = solid(QColor(10, 120, 40)).scaled(500, 301);
    WindowDirector director(handOver, main, background);
    director.open(WindowDirector::Window::Teams);
    TeamsWindow *teams = director.teamsWindow();
    QVERIFY(teams);
    QTest::mouseClick(teams->viewButton(View::Rosters), Qt::LeftButton);
    QVERIFY(teams->squadList()->count() > 0);

    // The director's windows read the shared roster, below the App path.
    clickEntry(teams->squadList(), QStringLiteral("10.Martin Petrov"));
    QPointer<PlayerCardWindow> card = director.playerCardWindow();
    QVERIFY(card);
    QCOMPARE(handOver.playerCard.teamTitle, QStringLiteral("Bulgaria"));
    QCOMPARE(card->cardTitle(), QStringLiteral("10.Martin Petrov"));
    QCOMPARE(card->value(QStringLiteral("club")), QStringLiteral("Wolfsburg"));

    clickEntry(teams->squadList(), QStringLiteral("7.Milen Petkov"));
    QCOMPARE(handOver.playerCard.entry, QStringLiteral("7.Milen Petkov"));
    QCOMPARE(director.playerCardWindow(), card.data());
    QCOMPARE(card->cardTitle(), QStringLiteral("10.Martin Petrov"));
    QCOMPARE(card->value(QStringLiteral("club")), QStringLiteral("Wolfsburg"));

    teams->close();
    QTRY_VERIFY(!director.teamsWindow());
    QVERIFY(card);
    QVERIFY(card->isVisible());
}

// Catches a photo that snaps in rather than fading over white, a pick of the entry shown that
// leaves the fade where it was, and a missing photo that keeps the photo of the player before.
void tst_TeamsWindow::cardPhotoFades()
{
    ManualAnimationClock clock;
    const auto card = openCard(QStringLiteral("France"), QStringLiteral("10.Zinedine Zidane"));
    PhotoCrossFade *photo = card->photo();
    QCOMPARE(photo->interval(), std::chrono::milliseconds(10));
    QCOMPARE(photo->frame().pixelColor(5, 5), QColor(Qt::white));
    clock.advance(50);
    QCOMPARE(photo->counter(), 5);
    clock.advance(10 * PhotoCrossFade::kSteps);
    QVERIFY(!photo->isFading());
    const QColor red = photo->frame().pixelColor(5, 5);
    QVERIFY2(red.red() > 200 && red.green() < 60, qPrintable(red.name()));

    pickFromList(card->playerSelector(), QStringLiteral("10.Zinedine Zidane"));
    QVERIFY(photo->isFading());
    QCOMPARE(photo->counter(), 0);
    QCOMPARE(photo->frame().pixelColor(5, 5), red);

    // No photo for this player: the frame fades from the one shown to an empty frame.
    pickFromList(card->playerSelector(), QStringLiteral("3.Bixente Lizarazu"));
    QCOMPARE(photo->frame().pixelColor(5, 5), red);
    clock.advance(10 * PhotoCrossFade::kSteps + 10);
    QCOMPARE(card->value(QStringLiteral("position")), QStringLiteral("Defender"));
    QCOMPARE(photo->frame().pixelColor(5, 5), QColor(Qt::white));
}

QTEST_MAIN(tst_TeamsWindow)
#include "tst_teamswindow.moc"
