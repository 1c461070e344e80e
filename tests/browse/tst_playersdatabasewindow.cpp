// SPDX-License-Identifier: GPL-3.0-or-later
// The players database as the user works it: the sorted list, the team filter and the search,
// the card of the first record with a name, the random first player, unknown values as dashes,
// a roster changed or missing, and the photo fade restarting from the photo before.
#include "InkExtent.h"
#include "ManualAnimationClock.h"
#include "SourceTree.h"
#include "WindowChecks.h"
#include "browse/PlayersDatabaseWindow.h"
#include "browse/RosterFile.h"
#include "core/AppPaths.h"
#include "ui/PhotoCrossFade.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kContent = SourceTree::path(u"/content");

// Two players share a name; "aaron" is lower case, so a case-sensitive sort would put him last,
// and "Štepán" would come after "Zoran" in a sort by code point.
const QByteArray kRoster =
    "\"POR\",7,\"Luis Figo\",\"MD\",\"04/11/1972\",180,75,110,\"Inter Milan\",0,6,1,0\r\n"
    "\"POR\",10,\"Rui Costa\",\"MD\",\"29/03/1972\",\"\",\"\",\"\",\"AC Milan\",1,5,0,0\r\n"
    "\"GRE\",9,\"Angelos Charisteas\",\"FW\",\"09/02/1980\",191,83,\"\",\"Werder "
    "Bremen\",3,6,1,0\r\n"
    "\"XYZ\",1,\"aaron Outsider\",\"ZZ\",\"01/01/1980\",170,70,0,\"Nowhere FC\",0,0,0,40000\r\n"
    "\"GRE\",4,\"Nikos Dabizas\",\"DF\",\"03/08/1973\",185,80,0,\"Leicester City\",0,5,2,1\r\n"
    "\"POR\",16,\"Nikos Dabizas\",\"FW\",\"01/01/1990\",170,60,5,\"Twin Club\",9,9,9,9\r\n"
    "\"ENG\",8,\"Frank Lampard\",\"MD\",\"20/06/1978\",183,88,25,\"Chelsea\",0,4,0,0\r\n"
    "\"ENG\",10,\"Michael Owen\",\"FW\",\"14/12/1979\",173,70,60,\"Liverpool\",1,4,0,0\r\n"
    // Windows-1252: 0x8a is "Š", 0x9a "š", 0xe1 "á".
    "\"CZE\",14,\"\x8atep\xe1n Vachou\x9a"
    "ek\",\"MD\",\"26/07/1979\",\"\",\"\",\"\","
    "\"Marseille\",0,1,0,0\r\n"
    "\"BUL\",20,\"Zoran Jankovic\",\"FW\",\"08/02/1974\",\"\",\"\",\"\",\"Litex "
    "Lovech\",0,2,0,0\r\n"
    "\"CRO\",14,\"Tomo \x8aokota\",\"FW\",\"08/04/1977\",\"\",\"\",\"\",\"Benfica\",0,3,0,0\r\n"
    // 0xf8 is "ø".
    "\"DEN\",1,\"Thomas S\xf8rensen\",\"GK\",\"12/06/1976\",\"\",\"\",\"\",\"Aston Villa\",0,4,0,"
    "0\r\n";

const QStringList kSorted = {"aaron Outsider",
                             "Angelos Charisteas",
                             "Frank Lampard",
                             "Luis Figo",
                             "Michael Owen",
                             "Nikos Dabizas",
                             "Nikos Dabizas",
                             "Rui Costa",
                             QStringLiteral("\u0160tep\u00e1n Vachou\u0161ek"),
                             QStringLiteral("Thomas S\u00f8rensen"),
                             QStringLiteral("Tomo \u0160okota"),
                             "Zoran Jankovic"};

QString text(const QWidget &window, const char *name)
{
    const QString key = QString::fromLatin1(name);
    if (const auto *label = window.findChild<QLabel *>(key))
        return label->text();
    if (const auto *box = window.findChild<QLineEdit *>(key))
        return box->text();
    return QStringLiteral("<no %1>").arg(key);
}

QStringList listed(const QWidget &window)
{
    const auto *list = window.findChild<QListView *>(QStringLiteral("players"));
    QStringList names;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        names.append(list->model()->index(row, 0).data().toString());
    return names;
}

void clickRow(QWidget &window, int row)
{
    auto *list = window.findChild<QListView *>(QStringLiteral("players"));
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

// Picks a team as the user does: from the filter's drop-down list.
void pickTeam(QWidget &window, const QString &team)
{
    auto *teams = window.findChild<QComboBox *>(QStringLiteral("teams"));
    teams->showPopup();
    QAbstractItemView *view = teams->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QModelIndex index = view->model()->index(teams->findText(team), 0);
    QVERIFY(index.isValid());
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

} // namespace

class tst_PlayersDatabaseWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void window();
    void accentedCapitalsShowWhole();
    void selectedPlayerStandsOut();
    void searchIgnoresCaseAndAccents_data();
    void searchIgnoresCaseAndAccents();
    void searchAfterFilterCoversAllTeams();
    void teamFilter_data();
    void teamFilter();
    void typingInTheFilterFiltersNothing();
    void card_data();
    void card();
    void unknownTeamShowsItsCodeAndFlag();
    void randomPickReachesEveryEntry();
    void statisticsBoxesTakeNoFocusOrInput();
    void tabbingIntoTheListPicksNoOne();
    void openingPlayerIsSelectedInSight();
    void missingRosterLeavesInitialTexts();
    void changedRosterShowsAtNextKeystroke();
    void secondSelectionFadesFromThePhotoBefore();

private:
    std::unique_ptr<PlayersDatabaseWindow> open(quint32 seed = 1);
    QString path(const QString &name) const { return m_app->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_app;
    std::unique_ptr<RosterFile> m_roster;
};

void tst_PlayersDatabaseWindow::init()
{
    m_app = std::make_unique<QTemporaryDir>();
    QVERIFY(m_app->isValid());
    for (const char *folder : {"data", "players", "banderas"})
        QVERIFY(QDir(m_app->path()).mkpath(QString::fromLatin1(folder)));
    QVERIFY(writeFile(path("data/roosters.txt"), kRoster));
    QVERIFY(QFile::copy(kContent + "/banderas/Portugal.gif", path("banderas/Portugal.gif")));
    AppPaths::setCurrent(m_app->path());
    m_roster = std::make_unique<RosterFile>(path("data/roosters.txt"));
}

void tst_PlayersDatabaseWindow::cleanup()
{
    m_roster.reset();
    m_app.reset();
}

std::unique_ptr<PlayersDatabaseWindow> tst_PlayersDatabaseWindow::open(quint32 seed)
{
    QRandomGenerator random(seed);
    auto window = std::make_unique<PlayersDatabaseWindow>(*m_roster, random);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    return window;
}

// Catches a window that differs from the program's tool windows in caption, size or layer, a
// filter that starts on a team, or a list sorted with regard to case.
void tst_PlayersDatabaseWindow::window()
{
    const auto window = open();
    QCOMPARE(window->windowTitle(), QStringLiteral(" EURO 2004 PLAYERS DATABASE"));
    QCOMPARE(window->size(), QSize(559, 272));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(window->windowFlags().testFlag(Qt::Tool));
    QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    const auto *teams = window->findChild<QComboBox *>(QStringLiteral("teams"));
    QCOMPARE(teams->currentText(), QStringLiteral("All teams"));
    QCOMPARE(teams->count(), 17);
    QCOMPARE(teams->itemText(0), QStringLiteral("All teams"));
    QCOMPARE(teams->itemText(1), QStringLiteral("Bulgaria"));
    QCOMPARE(teams->itemText(16), QStringLiteral("Switzerland"));
    QCOMPARE(listed(*window), kSorted);
    QCOMPARE(text(*window, "listCaption"), QStringLiteral("Playes Database"));
    QCOMPARE(text(*window, "clubCaption"), QStringLiteral("Actual Club "));
}

// Catches a selection that barely shows on the orange list (the desktop's blue, or its dark
// palette's light text on light orange): the chosen row stands out from the others and its
// name reads on it.
void tst_PlayersDatabaseWindow::selectedPlayerStandsOut()
{
    const auto window = open();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *list = window->findChild<QListView *>(QStringLiteral("players"));
    clickRow(*window, 1);
    QVERIFY(list->selectionModel()->isRowSelected(1, {}));
    const QImage shot = list->viewport()->grab().toImage();
    const QRect chosen = list->visualRect(list->model()->index(1, 0));
    const QRect other = list->visualRect(list->model()->index(2, 0));
    const QColor selected = shot.pixelColor(chosen.right() - 2, chosen.center().y());
    const QColor plain = shot.pixelColor(other.right() - 2, other.center().y());
    QVERIFY2(WindowChecks::contrast(selected, plain) >= 3,
             qPrintable(selected.name() + u' ' + plain.name()));
    const QPalette palette = list->palette();
    QVERIFY(WindowChecks::contrast(palette.color(QPalette::HighlightedText), selected) >= 4.5);
    QCOMPARE(palette.color(QPalette::Highlight),
             palette.color(QPalette::Inactive, QPalette::Highlight));
}

// Catches list rows as low as the font's line, which cut the caron off "Štepán" and "Šokota".
void tst_PlayersDatabaseWindow::accentedCapitalsShowWhole()
{
    const auto window = open();
    auto *list = window->findChild<QListView *>(QStringLiteral("players"));
    for (const char *typed : {"Vach", "Tomo"}) {
        auto *search = window->findChild<QLineEdit *>(QStringLiteral("search"));
        search->clear();
        QTest::keyClicks(search, QString::fromLatin1(typed));
        const QString name = listed(*window).value(0);
        QCOMPARE(listed(*window).size(), 1);
        const QRect row = list->visualRect(list->model()->index(0, 0));
        const QImage shot = list->viewport()->grab().toImage();
        const QRgb background = shot.pixel(row.right() - 1, row.center().y());
        QCOMPARE(InkExtent::rowsCovered(shot, row, background),
                 InkExtent::rowsOf(name, list->font()));
    }
}

void tst_PlayersDatabaseWindow::searchIgnoresCaseAndAccents_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    const QStringList os = {"Angelos Charisteas", "Nikos Dabizas", "Nikos Dabizas", "Rui Costa"};
    QTest::newRow("lower") << "os" << os;
    QTest::newRow("upper") << "OS" << os;
    QTest::newRow("mixed") << "oS" << os;
    QTest::newRow("lower-case name, upper-case text") << "AARON" << QStringList{"aaron Outsider"};
    QTest::newRow("no match") << "qq" << QStringList{};
    // Catches a search that needs the accents typed, or takes the spaces around a word as part
    // of the name.
    const QStringList stepan{QStringLiteral("\u0160tep\u00e1n Vachou\u0161ek")};
    QTest::newRow("caron and acute left out") << "stepan" << stepan;
    QTest::newRow("caron inside the word") << "VACHOUSEK" << stepan;
    QTest::newRow("o for o-slash")
        << "sorensen" << QStringList{QStringLiteral("Thomas S\u00f8rensen")};
    QTest::newRow("spaces around") << "  figo " << QStringList{"Luis Figo"};
    QTest::newRow("only spaces") << "   " << kSorted;
}

// Catches a case- or accent-sensitive search, or one that loses the sorted order.
void tst_PlayersDatabaseWindow::searchIgnoresCaseAndAccents()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    const auto window = open();
    auto *search = window->findChild<QLineEdit *>(QStringLiteral("search"));
    QTest::keyClicks(search, typed);
    QCOMPARE(listed(*window), expected);
    // Emptying the box lists everyone again.
    search->selectAll();
    QTest::keyClick(search, Qt::Key_Backspace);
    QCOMPARE(listed(*window), kSorted);
}

// Catches a search limited to the chosen team, or one that resets the filter's text.
void tst_PlayersDatabaseWindow::searchAfterFilterCoversAllTeams()
{
    const auto window = open();
    pickTeam(*window, QStringLiteral("England"));
    QCOMPARE(listed(*window), (QStringList{"Frank Lampard", "Michael Owen"}));
    QTest::keyClicks(window->findChild<QLineEdit *>(QStringLiteral("search")), "os");
    QCOMPARE(listed(*window),
             (QStringList{"Angelos Charisteas", "Nikos Dabizas", "Nikos Dabizas", "Rui Costa"}));
    QCOMPARE(window->findChild<QComboBox *>(QStringLiteral("teams"))->currentText(),
             QStringLiteral("England"));
}

void tst_PlayersDatabaseWindow::teamFilter_data()
{
    QTest::addColumn<QString>("team");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("all teams, the unknown code included") << "All teams" << kSorted;
    QTest::newRow("Portugal") << "Portugal"
                              << QStringList{"Luis Figo", "Nikos Dabizas", "Rui Costa"};
    QTest::newRow("Greece") << "Greece" << QStringList{"Angelos Charisteas", "Nikos Dabizas"};
    QTest::newRow("a team without players") << "Latvia" << QStringList{};
}

// Catches a filter comparing codes with names, or dropping players of an unknown team from
// "All teams"; the search box's text plays no part in it.
void tst_PlayersDatabaseWindow::teamFilter()
{
    QFETCH(QString, team);
    QFETCH(QStringList, expected);
    const auto window = open();
    QTest::keyClicks(window->findChild<QLineEdit *>(QStringLiteral("search")), "Figo");
    if (team == QStringLiteral("All teams"))
        pickTeam(*window, QStringLiteral("Spain")); // so that "All teams" changes something
    pickTeam(*window, team);
    QCOMPARE(listed(*window), expected);
    QCOMPARE(text(*window, "search"), QStringLiteral("Figo"));
}

// Catches a filter that reacts to its edit field rather than to a pick from its list.
void tst_PlayersDatabaseWindow::typingInTheFilterFiltersNothing()
{
    const auto window = open();
    auto *teams = window->findChild<QComboBox *>(QStringLiteral("teams"));
    teams->lineEdit()->selectAll();
    QTest::keyClicks(teams->lineEdit(), "Greece");
    QTest::keyClick(teams->lineEdit(), Qt::Key_Return);
    teams->clearFocus();
    QCOMPARE(listed(*window), kSorted);
}

void tst_PlayersDatabaseWindow::card_data()
{
    QTest::addColumn<int>("row");
    // name, number, country, born, position, club, height, weight, caps,
    // played, goals, bookings, sent off
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("every value known")
        << 3 << QStringList{"Luis Figo",   "7",   "Portugal", "04/11/1972", "Midfielder",
                            "Inter Milan", "180", "75",       "110",        "6",
                            "0",           "1",   "0"};
    QTest::newRow("unknown height, weight and caps: dashes without units")
        << 7
        << QStringList{"Rui Costa", "10", "Portugal", "29/03/1972", "Midfielder", "AC Milan", "–",
                       "–",         "–",  "5",        "1",          "0",          "0"};
    QTest::newRow("unknown code and position as stored, caps 0, sent off out of range")
        << 0
        << QStringList{"aaron Outsider",
                       "1",
                       "XYZ",
                       "01/01/1980",
                       "ZZ",
                       "Nowhere FC",
                       "170",
                       "70",
                       "0",
                       "0",
                       "0",
                       "0",
                       "–"};
    QTest::newRow("second of two equal names shows the first in the file")
        << 6
        << QStringList{"Nikos Dabizas",
                       "4",
                       "Greece",
                       "03/08/1973",
                       "Defender",
                       "Leicester City",
                       "185",
                       "80",
                       "0",
                       "5",
                       "0",
                       "2",
                       "1"};
}

// Catches fields shown in the wrong place (goals and played swapped), units or a made-up 0 for
// an unknown value, and a name found other than first in file order.
void tst_PlayersDatabaseWindow::card()
{
    QFETCH(int, row);
    QFETCH(QStringList, expected);
    const auto window = open();
    clickRow(*window, row);
    QStringList shown;
    for (const char *name : {"name", "number", "country", "born", "position", "club", "height",
                             "weight", "caps", "played", "goals", "bookings", "sentOff"}) {
        shown.append(text(*window, name));
    }
    QCOMPARE(shown, expected);
}

// Catches an unknown code turned into no flag path at all, or a missing flag that keeps the
// flag of the player before.
void tst_PlayersDatabaseWindow::unknownTeamShowsItsCodeAndFlag()
{
    const auto window = open();
    const auto *flag = window->findChild<QLabel *>(QStringLiteral("flag"));
    clickRow(*window, 3); // Figo
    const QImage portugal = flag->pixmap().toImage();
    QVERIFY(!portugal.isNull());
    clickRow(*window, 0); // XYZ, whose flag is missing
    QCOMPARE(text(*window, "country"), QStringLiteral("XYZ"));
    QVERIFY(flag->pixmap().isNull());

    QVERIFY(QFile::copy(kContent + "/banderas/Greece.gif", path("banderas/XYZ.gif")));
    clickRow(*window, 3);
    clickRow(*window, 0);
    QCOMPARE(flag->pixmap().toImage(), QImage(kContent + "/banderas/Greece.gif")
                                           .convertToFormat(flag->pixmap().toImage().format()));
}

// Catches a pick that can never land on the ends of the list, or a generator not taken from
// the caller (every seed then shows the same player).
void tst_PlayersDatabaseWindow::randomPickReachesEveryEntry()
{
    QSet<QString> shown;
    for (quint32 seed = 0; seed < 60; ++seed)
        shown.insert(text(*open(seed), "name"));
    QCOMPARE(shown, QSet<QString>(kSorted.begin(), kSorted.end()));
}

// Catches statistics boxes that the user could tab into or type over.
void tst_PlayersDatabaseWindow::statisticsBoxesTakeNoFocusOrInput()
{
    const auto window = open();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    clickRow(*window, 3);
    for (const char *name : {"played", "goals", "bookings", "sentOff"}) {
        auto *box = window->findChild<QLineEdit *>(QString::fromLatin1(name));
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->focusPolicy(), Qt::NoFocus);
        QCOMPARE(box->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        const QString before = box->text();
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(!box->hasFocus());
        QTest::keyClicks(box, "99");
        QCOMPARE(box->text(), before);
    }
    // Tabbing round the window never lands on them.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(),
                        Qt::Key_Tab);
        QVERIFY(!QApplication::focusWidget() ||
                !QApplication::focusWidget()->objectName().contains(u"played"));
    }
}

// Catches a missing file that breaks the window or puts made-up values on the card.
// Catches the list's focus taken for a pick: tabbing into it made its first entry current and
// changed the card, though the user picked no one.
void tst_PlayersDatabaseWindow::tabbingIntoTheListPicksNoOne()
{
    const auto window = open(7);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const QString shown = text(*window, "name");
    QVERIFY(shown != kSorted.first());
    auto *teams = window->findChild<QComboBox *>(QStringLiteral("teams"));
    auto *list = window->findChild<QListView *>(QStringLiteral("players"));
    teams->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(list->hasFocus());
    QCOMPARE(text(*window, "name"), shown);
    // An arrow key is a pick, and goes on from the player shown.
    const qsizetype at = kSorted.indexOf(shown);
    QVERIFY(at >= 0);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(text(*window, "name"), kSorted.at(std::min(at + 1, kSorted.size() - 1)));
}

// Catches a card whose player the list does not show: the opening's pick is the list's
// selected row, scrolled to the middle of the shipped roster's long list.
void tst_PlayersDatabaseWindow::openingPlayerIsSelectedInSight()
{
    AppPaths::setCurrent(kContent);
    RosterFile shipped(kContent + QStringLiteral("/data/roosters.txt"));
    for (const quint32 seed : {3u, 11u, 29u}) {
        QRandomGenerator random(seed);
        PlayersDatabaseWindow window(shipped, random);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *list = window.findChild<QListView *>(QStringLiteral("players"));
        const QModelIndexList selected = list->selectionModel()->selectedIndexes();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().data().toString(), text(window, "name"));
        QCOMPARE(list->currentIndex(), selected.first());
        const QRect row = list->visualRect(selected.first());
        QVERIFY(list->viewport()->rect().contains(row));
        QVERIFY(qAbs(row.center().y() - list->viewport()->rect().center().y()) <= row.height());
    }
    AppPaths::setCurrent(m_app->path());
}

void tst_PlayersDatabaseWindow::missingRosterLeavesInitialTexts()
{
    QVERIFY(QFile::remove(path("data/roosters.txt")));
    const auto window = open();
    QVERIFY(listed(*window).isEmpty());
    QCOMPARE(text(*window, "name"), QStringLiteral("Player name"));
    QCOMPARE(text(*window, "number"), QStringLiteral("N"));
    QTest::keyClicks(window->findChild<QLineEdit *>(QStringLiteral("search")), "a");
    pickTeam(*window, QStringLiteral("Portugal"));
    QVERIFY(listed(*window).isEmpty());
    QCOMPARE(text(*window, "name"), QStringLiteral("Player name"));
}

// Catches a list kept from the roster as it was at the opening.
void tst_PlayersDatabaseWindow::changedRosterShowsAtNextKeystroke()
{
    const auto window = open();
    auto *search = window->findChild<QLineEdit *>(QStringLiteral("search"));
    QTest::keyClicks(search, "pr");
    QVERIFY(listed(*window).isEmpty());
    QVERIFY(writeFile(path("data/roosters.txt"),
                      kRoster + "\"CRO\",9,\"Dado Prso\",\"FW\",\"05/11/1974\",189,84,20,"
                                "\"Monaco\",2,3,0,0\r\n"));
    QTest::keyClicks(search, "s");
    QCOMPARE(listed(*window), QStringList{"Dado Prso"});
    clickRow(*window, 0);
    QCOMPARE(text(*window, "country"), QStringLiteral("Croatia"));
}

// Catches a second selection that fades on from the half-blended frame (or jumps to the new
// photo), and a player without a photo who keeps the photo of the player before.
void tst_PlayersDatabaseWindow::secondSelectionFadesFromThePhotoBefore()
{
    const auto photo = [&](const char *file, QColor colour) {
        QImage image(153, 201, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(image.save(path(QStringLiteral("players/") + QString::fromLatin1(file)), "JPG"));
    };
    photo("POR-7.jpg", Qt::red);
    photo("GRE-9.jpg", Qt::blue);
    const QRgb red = QImage(path("players/POR-7.jpg")).pixel(70, 100);
    const QRgb blue = QImage(path("players/GRE-9.jpg")).pixel(70, 100);

    ManualAnimationClock clock;
    const auto window = open();
    const auto *fade = window->findChild<PhotoCrossFade *>(QStringLiteral("photo"));
    QCOMPARE(fade->interval(), std::chrono::milliseconds(20));
    const auto shown = [&] { return fade->frame().pixel(70, 100); };

    clickRow(*window, 3); // Figo, red
    clock.advance(240 * 20);
    QCOMPARE(shown(), red);
    clickRow(*window, 1); // Charisteas, blue
    QCOMPARE(shown(), red);
    clock.advance(5 * 20);
    QVERIFY(qRed(shown()) < qRed(red) && qBlue(shown()) > qBlue(red));
    QVERIFY(qRed(shown()) > 200);

    // Mid-fade, Rui Costa has no photo: the frame jumps to Charisteas in full and fades to an
    // empty frame.
    clickRow(*window, 7);
    QCOMPARE(text(*window, "name"), QStringLiteral("Rui Costa"));
    QCOMPARE(shown(), blue);
    QCOMPARE(fade->counter(), 0);
    clock.advance(240 * 20);
    QCOMPARE(shown(), qRgb(255, 255, 255));
    QVERIFY(!fade->isFading());
}

QTEST_MAIN(tst_PlayersDatabaseWindow)
#include "tst_playersdatabasewindow.moc"
