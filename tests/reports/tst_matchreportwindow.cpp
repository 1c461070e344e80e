// SPDX-License-Identifier: GPL-3.0-or-later
// The match report window as the program opens it: the score it counts, its cards, the shipped
// reports, damaged and hostile report files, and one roster parse per opening.
#include "browse/RosterFile.h"
#include "core/AppPaths.h"
#include "core/Catalogue.h"
#include "core/HandOver.h"
#include "reports/MatchReportWindow.h"
#include "ui/AnimationPlayer.h"

#include "ColourPairs.h"
#include "SettledClock.h"
#include "SourceTree.h"
#include "WindowChecks.h"
#include "ui/ShellStyle.h"
#include "ui/WindowFrame.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kContent = SourceTree::path(u"/content");

QString kLists(const QString &homeBookings = QStringLiteral("0,0,0,0,0,0,0,0,0,0,0"),
               const QString &homeSentOff = QStringLiteral("0,0,0,0,0,0,0,0,0,0,0"))
{
    return QStringLiteral("\"Markus Merk\"\r\n"
                          "1,13,16,4,14,6,18,20,7,17,9\r\n"
                          "1,2,5,19,14,21,7,6,8,9,15\r\n") +
           homeBookings + QStringLiteral("\r\n0,0,0,0,0,0,0,0,0,0,0\r\n") + homeSentOff +
           QStringLiteral("\r\n0,0,0,0,0,0,0,0,0,0,0\r\n");
}

// The team whose name starts with the three letters of a report file name.
QString teamOf(QStringView prefix)
{
    for (const QString &team : Catalogue::teams()) {
        if (team.startsWith(prefix))
            return team;
    }
    return {};
}

QString text(const QWidget &window, const QString &name)
{
    if (const auto *label = window.findChild<QLabel *>(name))
        return label->text();
    if (const auto *box = window.findChild<QPlainTextEdit *>(name))
        return box->toPlainText();
    return QStringLiteral("<no %1>").arg(name);
}

// What a screen reader calls the widget.
QString spoken(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

class tst_MatchReportWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void window();
    void shippedReports_data();
    void shippedReports();
    void cardsAndOwnGoal();
    void unsafeNamesOpenNothingOutside_data();
    void unsafeNamesOpenNothingOutside();
    void damagedReportsOpen_data();
    void damagedReportsOpen();
    void rosterParsedOncePerChange();
    void readByAScreenReader();
    void coloursHoldUnderAnyPalette_data();
    void coloursHoldUnderAnyPalette();
    void focusShowsTwoPixelsWide_data();
    void focusShowsTwoPixelsWide();

private:
    bool writeReport(const QByteArray &bytes);
    std::unique_ptr<MatchReportWindow> open(RosterFile &roster);

    std::unique_ptr<QTemporaryDir> m_app;
    MatchReportHandOver m_fixture;
};

void tst_MatchReportWindow::init()
{
    m_app = std::make_unique<QTemporaryDir>();
    QVERIFY(m_app->isValid());
    QVERIFY(QDir(m_app->path()).mkpath(QStringLiteral("results")));
    QVERIFY(QDir(m_app->path()).mkpath(QStringLiteral("data")));
    QVERIFY(QFile::copy(kContent + QStringLiteral("/data/roosters.txt"),
                        m_app->filePath(QStringLiteral("data/roosters.txt"))));
    AppPaths::setCurrent(m_app->path());
    m_fixture = {QStringLiteral("Portugal"), QStringLiteral("Greece"), QStringLiteral("Luz"),
                 QStringLiteral("Por-Gre-f.html")};
}

void tst_MatchReportWindow::cleanup()
{
    m_app.reset();
}

bool tst_MatchReportWindow::writeReport(const QByteArray &bytes)
{
    QFile file(m_app->filePath(QStringLiteral("results/") + m_fixture.match));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

std::unique_ptr<MatchReportWindow> tst_MatchReportWindow::open(RosterFile &roster)
{
    auto window = std::make_unique<MatchReportWindow>(m_fixture, roster);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    return window;
}

// Catches a window that differs from the program's other tool windows in caption, size or layer.
void tst_MatchReportWindow::window()
{
    QVERIFY(writeReport("comment\r\n"));
    RosterFile roster(m_app->filePath(QStringLiteral("data/roosters.txt")));
    const std::unique_ptr<MatchReportWindow> window = open(roster);
    QCOMPARE(window->windowTitle(), QStringLiteral(" Match Report"));
    QCOMPARE(window->size(), QSize(642, 552));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(window->windowFlags().testFlag(Qt::Tool));
    QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(text(*window, "homeName"), QStringLiteral("PORTUGAL"));
    QCOMPARE(text(*window, "awayName"), QStringLiteral("GREECE"));
    QCOMPARE(text(*window, "homeScore"), QStringLiteral("0"));
    QCOMPARE(text(*window, "goals"), QStringLiteral("Goals : \n"));
    QCOMPARE(text(*window, "substitutions"), QStringLiteral("Substitutions :\n"));
    QCOMPARE(text(*window, "comment"), QStringLiteral("comment"));
}

void tst_MatchReportWindow::shippedReports_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("home");
    QTest::addColumn<int>("away");
    // Euro 2004 as played; shoot-outs are not goals, so those matches show the score after
    // extra time.
    const struct
    {
        const char *file;
        int home, away;
    } results[] = {
        {"Por-Gre-g", 1, 2}, {"Spa-Rus-g", 1, 0}, {"Gre-Spa-g", 1, 1}, {"Rus-Por-g", 0, 2},
        {"Spa-Por-g", 0, 1}, {"Rus-Gre-g", 2, 1}, {"Swi-Cro-g", 0, 0}, {"Fra-Eng-g", 2, 1},
        {"Eng-Swi-g", 3, 0}, {"Cro-Fra-g", 2, 2}, {"Cro-Eng-g", 2, 4}, {"Swi-Fra-g", 1, 3},
        {"Den-Ita-g", 0, 0}, {"Swe-Bul-g", 5, 0}, {"Bul-Den-g", 0, 2}, {"Ita-Swe-g", 1, 1},
        {"Ita-Bul-g", 2, 1}, {"Den-Swe-g", 2, 2}, {"Cze-Lat-g", 2, 1}, {"Ger-Net-g", 1, 1},
        {"Lat-Ger-g", 0, 0}, {"Net-Cze-g", 2, 3}, {"Net-Lat-g", 3, 0}, {"Ger-Cze-g", 1, 2},
        {"Por-Eng-q", 2, 2}, {"Fra-Gre-q", 0, 1}, {"Swe-Net-q", 0, 0}, {"Cze-Den-q", 3, 0},
        {"Por-Net-s", 2, 1}, {"Gre-Cze-s", 1, 0}, {"Por-Gre-f", 0, 1},
    };
    for (const auto &r : results)
        QTest::newRow(r.file) << QString::fromLatin1(r.file) << r.home << r.away;
    QCOMPARE(QDir(kContent + QStringLiteral("/results")).entryList(QDir::Files).size(),
             std::size(results));
}

// Catches a shipped report that does not open, names an unrostered player or counts a score
// other than the real one.
void tst_MatchReportWindow::shippedReports()
{
    QFETCH(QString, file);
    QFETCH(int, home);
    QFETCH(int, away);
    AppPaths::setCurrent(kContent);
    m_fixture = {teamOf(QStringView(file).left(3)), teamOf(QStringView(file).mid(4, 3)),
                 QStringLiteral("Luz"), file + QStringLiteral(".html")};
    RosterFile roster(AppPaths::current().dataFile(QStringLiteral("roosters.txt")));
    const std::unique_ptr<MatchReportWindow> window = open(roster);
    QCOMPARE(text(*window, "homeScore"), QString::number(home));
    QCOMPARE(text(*window, "awayScore"), QString::number(away));
    for (const char *side : {"home", "away"}) {
        for (int i = 0; i < 11; ++i)
            QVERIFY(!text(*window, side + QStringLiteral("Row") + QString::number(i)).isEmpty());
        QVERIFY(!window->findChild<QLabel *>(side + QStringLiteral("Flag"))->pixmap().isNull());
    }
    QVERIFY(!window->findChild<QLabel *>("refereePhoto")->pixmap().isNull());
    QVERIFY(!window->stadium()->source().isEmpty());
    QCOMPARE(text(*window, "goals").count(u'\n'), home + away + 1);
    if (file == u"Por-Gre-f")
        QVERIFY(text(*window, "goals").contains(u"57' - Angelos Charisteas (GRE) - "));
}

// Catches a yellow marker over a sending-off and an own goal counted for the scorer's side.
void tst_MatchReportWindow::cardsAndOwnGoal()
{
    QVERIFY(writeReport(("comment\r\n" + kLists("6,0,0,0,0,0,0,0,0,9,0", "0,0,0,0,0,0,0,0,0,0,6") +
                         "\"POR\",\"GOAL\",7,0,10,\"\"\r\n\"GRE\",\"GOAL\",0,5,20,\"\"\r\n")
                            .toLatin1()));
    RosterFile roster(m_app->filePath(QStringLiteral("data/roosters.txt")));
    const std::unique_ptr<MatchReportWindow> window = open(roster);
    QCOMPARE(text(*window, "homeScore"), QStringLiteral("2"));
    QCOMPARE(text(*window, "awayScore"), QStringLiteral("0"));
    QVERIFY(text(*window, "goals").contains(u") Own goal - "));
    const QLabel *red = window->findChild<QLabel *>("homeCard5");     // shirt 6
    const QLabel *yellow = window->findChild<QLabel *>("homeCard10"); // shirt 9
    QVERIFY(red->isVisible() && yellow->isVisible());
    QVERIFY(!window->findChild<QLabel *>("homeCard0")->isVisible());
    QCOMPARE(red->palette().color(QPalette::Window).red(), 0xd8);
    QVERIFY(yellow->palette().color(QPalette::Window).green() > 0xe0);
    // Level with the row it marks.
    const QLabel *row = window->findChild<QLabel *>("homeRow5");
    QCOMPARE(red->geometry().center().y(), row->geometry().center().y());
}

void tst_MatchReportWindow::unsafeNamesOpenNothingOutside_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent") << "..";
    QTest::newRow("climbs") << "../outside";
    QTest::newRow("backslash") << "..\\outside";
    QTest::newRow("absolute") << "OUTSIDE_ABSOLUTE";
}

// Catches a downloaded report, or a stadium text, that shows a picture or plays a movie from
// outside the App path.
void tst_MatchReportWindow::unsafeNamesOpenNothingOutside()
{
    QFETCH(QString, name);
    // A photo and a movie wait one folder above the App path.
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("app/results")));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("outside")));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(root.filePath(QStringLiteral("outside/photo.jpg"))));
    for (const char *file : {"movie.gif", "Portugal.gif"}) {
        QVERIFY(QFile::copy(kContent + QStringLiteral("/banderas/Portugal.gif"),
                            root.filePath(QStringLiteral("outside/") + QLatin1String(file))));
    }
    if (name == u"OUTSIDE_ABSOLUTE")
        name = root.filePath(QStringLiteral("outside"));
    AppPaths::setCurrent(root.filePath(QStringLiteral("app")));
    m_fixture.stad1 = name;
    m_fixture.teamaso1 = name + QStringLiteral("/Portugal");
    QFile report(root.filePath(QStringLiteral("app/results/") + m_fixture.match));
    QVERIFY(report.open(QIODevice::WriteOnly));
    report.write("comment\r\n\"" + name.toLatin1() + "\"\r\n");
    report.close();

    RosterFile roster;
    const std::unique_ptr<MatchReportWindow> window = open(roster);
    QCOMPARE(text(*window, "refereeName"), name);
    QVERIFY(window->findChild<QLabel *>("refereePhoto")->pixmap().isNull());
    QVERIFY(window->findChild<QLabel *>("homeFlag")->pixmap().isNull());
    QVERIFY(window->stadium()->source().isEmpty());
}

void tst_MatchReportWindow::damagedReportsOpen_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("homeScore");
    const QByteArray lists = kLists().toLatin1();
    const QByteArray goal = "\"POR\",\"GOAL\",7,0,10,\"\"\r\n";
    QTest::newRow("empty") << QByteArray() << "0";
    QTest::newRow("cut inside the lists") << lists.left(60) << "0";
    QTest::newRow("cut inside an event") << "c\r\n" + lists + goal + "\"POR\",\"GO"
                                         << "1";
    QTest::newRow("quote never closed") << "c\r\n" + lists + goal + "\"POR\",\"GOAL\",7,0,10,\"note"
                                        << "2";
    QTest::newRow("comment past 64 KB") << QByteArray(70000, 'c') + "\r\n" + lists + goal << "1";
    QTest::newRow("note past 64 KB")
        << "c\r\n" + lists + "\"POR\",\"GOAL\",7,0,10,\"" + QByteArray(70000, 'n') + "\"\r\n" + goal
        << "2";
    QTest::newRow("no number where numbers stand")
        << "c\r\n\"Markus Merk\"\r\nx,y,z\r\n" + goal << "0";
    QTest::newRow("more than 51 events") << "c\r\n" + lists + goal.repeated(80) << "51";
    QTest::newRow("bytes of no text") << QByteArray("\x00\xff\r\r\n\",,\x01", 10) << "0";
}

// Catches a crash, a hang or a refusal on a damaged report: the window opens with what it read.
void tst_MatchReportWindow::damagedReportsOpen()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, homeScore);
    QVERIFY(writeReport(bytes));
    RosterFile roster(m_app->filePath(QStringLiteral("data/roosters.txt")));
    QElapsedTimer clock;
    clock.start();
    const std::unique_ptr<MatchReportWindow> window = open(roster);
    QVERIFY(clock.elapsed() < 5000);
    QVERIFY(window->isVisible());
    QCOMPARE(text(*window, "homeScore"), homeScore);
}

// Catches a roster parsed once per lookup of an opening, or kept past a change of the file.
void tst_MatchReportWindow::rosterParsedOncePerChange()
{
    QVERIFY(
        writeReport(("comment\r\n" + kLists() + "\"POR\",\"GOAL\",7,0,10,\"\"\r\n").toLatin1()));
    const QString path = m_app->filePath(QStringLiteral("data/roosters.txt"));
    RosterFile roster(path, SettledClock::after(path));
    open(roster);
    QCOMPARE(roster.parseCount(), 1);
    open(roster);
    QCOMPARE(roster.parseCount(), 1);

    // Figo renamed: the next opening shows the change.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    bytes.replace("Figo\"", "FIGO\"");
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    const std::unique_ptr<MatchReportWindow> window = open(roster);
    QCOMPARE(roster.parseCount(), 2);
    QVERIFY(text(*window, "goals").contains(u"FIGO (POR)"));
}

// Catches a score a screen reader never reads (the name stood in for the number), boxes named
// by code names, and a window off the program's frame (no Escape, no focus on opening).
void tst_MatchReportWindow::readByAScreenReader()
{
    QVERIFY(writeReport("c\r\n" + kLists().toLatin1() +
                        "\"POR\",\"GOAL\",7,0,10,\"\"\r\n"
                        "\"GRE\",\"GOAL\",1,0,20,\"\"\r\n"
                        "\"GRE\",\"GOAL\",13,0,30,\"\"\r\n"));
    RosterFile roster(m_app->filePath(QStringLiteral("data/roosters.txt")));
    const std::unique_ptr<MatchReportWindow> window = open(roster);
    QVERIFY(WindowFrame::of(window.get()));
    QCOMPARE(window->sheet().homeScore, 1);
    QCOMPARE(window->sheet().awayScore, 2);
    QCOMPARE(spoken(window->findChild<QLabel *>("homeScore")), QStringLiteral("Portugal goals: 1"));
    QCOMPARE(spoken(window->findChild<QLabel *>("awayScore")), QStringLiteral("Greece goals: 2"));
    const char *boxes[][2] = {{"goals", "Goals of the match"},
                              {"substitutions", "Substitutions"},
                              {"comment", "Comments on the match"}};
    for (const auto &[name, expected] : boxes) {
        auto *box = window->findChild<QPlainTextEdit *>(QString::fromLatin1(name));
        QVERIFY(box && box->isReadOnly());
        QCOMPARE(spoken(box), QString::fromLatin1(expected));
    }
    const QStringList unnamed = WindowChecks::unnamedControls(window.get());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));

    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTRY_VERIFY(window->focusWidget());
    QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
}

void tst_MatchReportWindow::coloursHoldUnderAnyPalette_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light desktop") << false;
    QTest::newRow("dark desktop") << true;
}

// Catches a text colour set without its background (the desktop's then shows through) and pairs
// under 4.5:1, the line-ups on their light panels included.
void tst_MatchReportWindow::coloursHoldUnderAnyPalette()
{
    QFETCH(bool, dark);
    const ColourPairs::DesktopPalette desktop(dark);
    QVERIFY(writeReport("a long comment\r\n" + kLists().toLatin1()));
    RosterFile roster(m_app->filePath(QStringLiteral("data/roosters.txt")));
    const std::unique_ptr<MatchReportWindow> window = open(roster);
    int checked = 0;
    const QStringList weak = ColourPairs::weak(window.get(), &checked);
    QVERIFY2(weak.isEmpty(), qPrintable(weak.join(u'\n')));
    QVERIFY(checked > 20);
}

void tst_MatchReportWindow::focusShowsTwoPixelsWide_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("goals") << "goals";
    QTest::newRow("comment") << "comment";
}

// Catches a text box whose focus cannot be seen: no ring, a 1 px line, or a ring lost on the
// box's dark grey (3:1 at least, on two rows of pixels).
void tst_MatchReportWindow::focusShowsTwoPixelsWide()
{
    QFETCH(QString, box);
    ShellStyle::install();
    QVERIFY(writeReport("comment\r\n"));
    RosterFile roster(m_app->filePath(QStringLiteral("data/roosters.txt")));
    const std::unique_ptr<MatchReportWindow> window = open(roster);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *target = window->findChild<QPlainTextEdit *>(box);
    auto *other = window->findChild<QPlainTextEdit *>(box == u"goals" ? "comment" : "goals");
    const QString problem = WindowChecks::focusRingProblem(window.get(), target, other);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(tst_MatchReportWindow)
#include "tst_matchreportwindow.moc"
