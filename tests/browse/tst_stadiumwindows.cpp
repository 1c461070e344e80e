// SPDX-License-Identifier: GPL-3.0-or-later
// The stadium map and the stadium window: which stadium each map pixel picks, the one blinking
// spot, and what the stadium window shows of its folder, damaged or out of reach.
#include "ManualAnimationClock.h"
#include "browse/EntrySelector.h"
#include "browse/StadiumMapWindow.h"
#include "browse/StadiumSpots.h"
#include "browse/StadiumWindow.h"
#include "core/AppPaths.h"
#include "core/HandOver.h"
#include "shell/WindowDirector.h"
#include "ui/AnimationPlayer.h"
#include "ui/PictureButton.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(StadiumSpots::Colour)

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray quotedValues(int count)
{
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += "\"value " + QByteArray::number(i) + "\"\r\n";
    return bytes;
}

} // namespace

class tst_StadiumWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void pixelPicksStadium_data();
    void pixelPicksStadium();
    void everyPixelAgreesWithTheRule();
    void spotsByKeyboard_data();
    void spotsByKeyboard();
    void oneSpotBlinks();
    void stadiumFolderShown_data();
    void stadiumFolderShown();
    void nameLeavingTheFolderOpensNothing();
    void titleFitsTheTitlePanel_data();
    void escapeClosesThePair_data();
    void escapeClosesThePair();
    void titleFitsTheTitlePanel();

private:
    std::unique_ptr<QTemporaryDir> m_app;
};

void tst_StadiumWindows::init()
{
    m_app = std::make_unique<QTemporaryDir>();
    QVERIFY(m_app->isValid());
    AppPaths::setCurrent(m_app->path());
}

void tst_StadiumWindows::cleanup()
{
    m_app.reset();
}

void tst_StadiumWindows::pixelPicksStadium_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("stadium"); // empty: no spot there
    // Porto: Dragao reaches up and left, Bessa down and right; where they overlap the click
    // goes to the nearer square.
    QTest::newRow("Dragao, reached up and left") << QPoint(76, 87) << "Dragao";
    QTest::newRow("just past Dragao's reach") << QPoint(75, 87) << "";
    QTest::newRow("overlap, nearer Dragao") << QPoint(89, 101) << "Dragao";
    QTest::newRow("overlap, nearer Bessa") << QPoint(94, 105) << "Bessa";
    QTest::newRow("overlap corner, nearer Bessa") << QPoint(95, 101) << "Bessa";
    QTest::newRow("right of Dragao, above Bessa") << QPoint(96, 100) << "";
    QTest::newRow("Bessa, reached down and right") << QPoint(107, 120) << "Bessa";
    // Lisbon: Alvalade reaches up, Luz down; a row as near to both goes north.
    QTest::newRow("Alvalade, reached up") << QPoint(60, 289) << "Alvalade";
    QTest::newRow("above Alvalade's reach") << QPoint(60, 288) << "";
    QTest::newRow("overlap, nearer Alvalade") << QPoint(60, 304) << "Alvalade";
    QTest::newRow("overlap, as near to both") << QPoint(60, 305) << "Alvalade";
    QTest::newRow("overlap, nearer Luz") << QPoint(60, 306) << "Luz";
    QTest::newRow("overlap, Alvalade's lowest row") << QPoint(53, 308) << "Luz";
    QTest::newRow("Luz, reached down") << QPoint(68, 322) << "Luz";
    // Aveiro's square is 10 wide: its area grows to 16 around it.
    QTest::newRow("Aveiro square's left column") << QPoint(80, 148) << "Aveiro";
    QTest::newRow("Aveiro area's left edge") << QPoint(77, 141) << "Aveiro";
    QTest::newRow("left of Aveiro's area") << QPoint(76, 148) << "";
    // A lone spot takes 16 x 16 around its 9 x 9 square.
    QTest::newRow("Coimbra top left") << QPoint(101, 183) << "Coimbra";
    QTest::newRow("Coimbra bottom right") << QPoint(116, 198) << "Coimbra";
    QTest::newRow("past Coimbra") << QPoint(117, 198) << "";
    QTest::newRow("Faro-Loule") << QPoint(140, 449) << QString::fromUtf8("Faro-Loul\u00e9");
    QTest::newRow("sea") << QPoint(30, 200) << "";
}

// Catches a click on or near a spot that opens the wrong stadium or none, in the rule or in the
// window's own click areas (the map's buttons, as the window routes a click).
void tst_StadiumWindows::pixelPicksStadium()
{
    QFETCH(QPoint, pixel);
    QFETCH(QString, stadium);
    const int index = StadiumSpots::at(pixel);
    QCOMPARE(index < 0 ? QString() : StadiumSpots::all()[std::size_t(index)].key, stadium);

    StadiumHandOver handOver;
    StadiumMapWindow map(handOver);
    map.show();
    QVERIFY(QTest::qWaitForWindowExposed(&map));
    int requests = 0;
    connect(&map, &StadiumMapWindow::stadiumRequested, &map, [&] { ++requests; });
    // Through the window, which hands the click to the button under it.
    QTest::mouseClick(map.windowHandle(), Qt::LeftButton, {}, pixel);
    QCOMPARE(requests, stadium.isEmpty() ? 0 : 1);
    QCOMPARE(handOver.stadium, stadium);
}

// Catches a spot too small to hit (the squares are 9 pixels), and a map whose buttons disagree
// with the rule anywhere: every pixel of the map picks the same stadium both ways.
void tst_StadiumWindows::everyPixelAgreesWithTheRule()
{
    for (const StadiumSpots::Spot &spot : StadiumSpots::all()) {
        QVERIFY2(spot.clickArea.width() >= 16 && spot.clickArea.height() >= 16,
                 qPrintable(spot.key));
        QVERIFY2(spot.clickArea.contains(spot.spot), qPrintable(spot.key));
    }
    StadiumHandOver handOver;
    StadiumMapWindow map(handOver);
    for (int y = 0; y < map.height(); ++y) {
        for (int x = 0; x < map.width(); ++x) {
            const int index = StadiumSpots::at(QPoint(x, y));
            const QWidget *expected =
                index < 0 ? nullptr : map.spotButton(StadiumSpots::all()[std::size_t(index)].key);
            const auto *found = qobject_cast<const PictureButton *>(map.childAt(x, y));
            if (found == map.closeImage())
                found = nullptr;
            if (found != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

// Catches a map the keyboard cannot use: Tab goes from the close picture through the spots from
// north to south, and Space or Return on a spot asks for its stadium.
void tst_StadiumWindows::spotsByKeyboard_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("stadium");
    QTest::newRow("first spot at opening, Space") << 0 << int(Qt::Key_Space) << "Braga";
    QTest::newRow("third spot, Return") << 2 << int(Qt::Key_Return) << "Dragao";
    QTest::newRow("fourth spot, Enter") << 3 << int(Qt::Key_Enter) << "Bessa";
    QTest::newRow("last spot, Space")
        << 9 << int(Qt::Key_Space) << QString::fromUtf8("Faro-Loul\u00e9");
}

void tst_StadiumWindows::spotsByKeyboard()
{
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(QString, stadium);
    StadiumHandOver handOver;
    StadiumMapWindow map(handOver);
    map.show();
    QVERIFY(QTest::qWaitForWindowActive(&map));
    // It opens on the first spot; the close picture is before it.
    QTRY_COMPARE(QApplication::focusWidget(), map.spotButton(QStringLiteral("Braga")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), map.closeImage());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), map.spotButton(stadium));
    // The ring is drawn round the focused spot itself, not its wider click area.
    const QRect square = StadiumSpots::all()[std::size_t(StadiumSpots::indexOf(stadium))].spot;
    const QImage shot = map.grab().toImage();
    QCOMPARE(QColor(shot.pixel(square.center().x(), square.top() - 3)), QColor(Qt::white));
    int requests = 0;
    connect(&map, &StadiumMapWindow::stadiumRequested, &map, [&] { ++requests; });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(requests, 1);
    QCOMPARE(handOver.stadium, stadium);
}

// Catches a second spot left blinking, or a blink timer that keeps running for nothing.
void tst_StadiumWindows::oneSpotBlinks()
{
    ManualAnimationClock clock;
    StadiumHandOver handOver;
    StadiumMapWindow map(handOver);
    map.show();
    QCOMPARE(StadiumMapWindow::mapPicture().size(), QSize(260, 499));
    QVERIFY(!map.isBlinkTimerRunning());

    const auto shown = [&map](const QString &key) {
        const QRect spot = StadiumSpots::all()[std::size_t(StadiumSpots::indexOf(key))].spot;
        return QColor(map.grab().toImage().pixel(spot.center()));
    };
    const auto red = StadiumSpots::rgb(StadiumSpots::Colour::Red);
    const auto green = StadiumSpots::rgb(StadiumSpots::Colour::Green);
    const auto yellow = StadiumSpots::rgb(StadiumSpots::Colour::LightYellow);

    QTest::mouseClick(map.spotButton(QStringLiteral("Luz")), Qt::LeftButton);
    QCOMPARE(shown(QStringLiteral("Luz")), green);
    QVERIFY(map.closeImage()->isHidden());
    clock.advance(StadiumMapWindow::kBlinkMs);
    QCOMPARE(shown(QStringLiteral("Luz")), yellow);

    QTest::mouseClick(map.spotButton(QStringLiteral("Alvalade")), Qt::LeftButton);
    QCOMPARE(handOver.stadium, QStringLiteral("Alvalade"));
    for (const QColor &expected : {green, yellow, green, yellow}) {
        QCOMPARE(shown(QStringLiteral("Alvalade")), expected);
        for (const StadiumSpots::Spot &spot : StadiumSpots::all()) {
            if (spot.key != QStringLiteral("Alvalade"))
                QCOMPARE(shown(spot.key), red);
        }
        clock.advance(StadiumMapWindow::kBlinkMs);
    }
    QVERIFY(map.isBlinkTimerRunning());
}

void tst_StadiumWindows::stadiumFolderShown_data()
{
    QTest::addColumn<QByteArray>("matches");
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<QStringList>("lines");   // the five match lines
    QTest::addColumn<QStringList>("details"); // title, seats, owners
    QTest::addColumn<QString>("description");

    const QString longLine = QString(3000, u'x');
    QTest::newRow("eight values, lines joined")
        << QByteArray("\"12/06 Portugal 1-2 Greece\",\"b\"\r\n\"c\",\"d\",\"e\"\r\n"
                      "\"Est\xe1"
                      "dio do Drag\xe3o\"\r\n\"52,000\"\r\n\"FC Porto\"\r\n")
        << QByteArray("First line, \r\nsecond line.\r\n")
        << QStringList{"12/06 Portugal 1-2 Greece", "b", "c", "d", "e"}
        << QStringList{QString::fromUtf8("Est\u00e1dio do Drag\u00e3o"), "52,000", "FC Porto"}
        << "First line, second line.";
    QTest::newRow("six values, a long line")
        << quotedValues(6) << (longLine.toLatin1() + "\r\nend")
        << QStringList{"value 1", "value 2", "value 3", "value 4", "value 5"}
        << QStringList{"value 6", "", ""} << longLine + QStringLiteral("end");
    // The second group of eight writes over the first from the top.
    QTest::newRow("ten values") << quotedValues(10) << QByteArray()
                                << QStringList{"value 9", "value 10", "value 3", "value 4",
                                               "value 5"}
                                << QStringList{"value 6", "value 7", "value 8"} << QString();
    QTest::newRow("no files") << QByteArray() << QByteArray() << QStringList{"", "", "", "", ""}
                              << QStringList{"", "", ""} << QString();
}

void tst_StadiumWindows::stadiumFolderShown()
{
    QFETCH(QByteArray, matches);
    QFETCH(QByteArray, texto);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, details);
    QFETCH(QString, description);
    const QString folder = m_app->filePath(QStringLiteral("stadiums/Coimbra/"));
    if (!matches.isEmpty())
        QVERIFY(writeFile(folder + QStringLiteral("matches.txt"), matches));
    if (!texto.isEmpty())
        QVERIFY(writeFile(folder + QStringLiteral("texto.txt"), texto));

    StadiumWindow window(StadiumHandOver{QStringLiteral("Coimbra")}, QImage());
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("Coimbra"));
    QStringList shownLines;
    for (int i = 0; i < 5; ++i)
        shownLines.append(window.matchLine(i));
    QCOMPARE(shownLines, lines);
    QCOMPARE((QStringList{window.title(), window.seats(), window.owners()}), details);
    QCOMPARE(window.description(), description);
}

// Catches a stadium name that reaches a folder beside the stadiums.
void tst_StadiumWindows::nameLeavingTheFolderOpensNothing()
{
    QVERIFY(writeFile(m_app->filePath(QStringLiteral("Dragao/matches.txt")), quotedValues(8)));
    QVERIFY(writeFile(m_app->filePath(QStringLiteral("Dragao/texto.txt")), "outside"));
    QVERIFY(QDir(m_app->path()).mkpath(QStringLiteral("stadiums")));
    StadiumWindow window(StadiumHandOver{QStringLiteral("../Dragao")}, QImage());
    QCOMPARE(window.title(), QString());
    QCOMPARE(window.matchLine(0), QString());
    QCOMPARE(window.description(), QString());
    QCOMPARE(window.movie()->source(), QString());
}

void tst_StadiumWindows::titleFitsTheTitlePanel_data()
{
    QTest::addColumn<QByteArray>("title");
    QTest::newRow("short") << QByteArray("Est\xe1"
                                         "dio do Drag\xe3o");
    QTest::newRow("long") << QByteArray("Est\xe1"
                                        "dio do Bessa S\xe9"
                                        "culo XXI");
    QTest::newRow("longer still") << QByteArray("Est\xe1"
                                                "dio Municipal de Coimbra e Arredores");
}

// Catches a stadium's name that runs out past the left end of the picture's title panel
// ("Estadio do Bessa Seculo XXI" did): it stands whole within the panel.
void tst_StadiumWindows::titleFitsTheTitlePanel()
{
    QFETCH(QByteArray, title);
    QVERIFY(writeFile(m_app->filePath(QStringLiteral("stadiums/Coimbra/matches.txt")),
                      quotedValues(5) + '"' + title + "\"\r\n\"1\"\r\n\"2\"\r\n"));
    StadiumWindow window(StadiumHandOver{QStringLiteral("Coimbra")}, QImage());
    const auto *label = window.findChild<QLabel *>(QStringLiteral("title"));
    QVERIFY(label);
    QCOMPARE(label->text(), QString::fromLatin1(title));
    QVERIFY(label->x() >= EntrySelector::kPanelLeft + 4);
    QVERIFY(label->geometry().right() <= EntrySelector::kPanelRight - 4);
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
    QVERIFY(label->font().pointSizeF() >= 9);
}

void tst_StadiumWindows::escapeClosesThePair_data()
{
    QTest::addColumn<bool>("onTheMap"); // else on the stadium window
    QTest::newRow("on the map") << true;
    QTest::newRow("on the stadium window") << false;
}

// Catches Escape closing one of the pair and leaving the other open: it closes both, as the
// close pictures do.
void tst_StadiumWindows::escapeClosesThePair()
{
    QFETCH(bool, onTheMap);
    QWidget main;
    main.show();
    HandOver handOver;
    // The director keeps the main window's picture by reference.
    const QImage background;
    WindowDirector director(handOver, main, background);
    director.open(WindowDirector::Window::StadiumMap);
    QPointer<StadiumMapWindow> map = director.stadiumMapWindow();
    QVERIFY(map);
    QTest::mouseClick(map->spotButton(QStringLiteral("Leiria")), Qt::LeftButton);
    QPointer<StadiumWindow> stadium = director.stadiumWindow();
    QVERIFY(stadium);
    QWidget *window = onTheMap ? static_cast<QWidget *>(map) : stadium.data();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                    Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!map);
    QVERIFY(!stadium);
    QVERIFY(director.linkBanner());
}

QTEST_MAIN(tst_StadiumWindows)
#include "tst_stadiumwindows.moc"
