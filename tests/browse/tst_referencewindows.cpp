// SPDX-License-Identifier: GPL-3.0-or-later
// The referees, history and memorabilia windows as the program opens them: what each pick reads
// and shows, the referee photo's fade, and names that lead nowhere.
#include "Clips.h"
#include "ManualAnimationClock.h"
#include "browse/HistoryWindow.h"
#include "browse/MemorabiliaWindow.h"
#include "browse/RefereesWindow.h"
#include "browse/ReferenceText.h"
#include "core/AppPaths.h"
#include "core/Catalogue.h"
#include "ui/AnimationPlayer.h"
#include "ui/PhotoCrossFade.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

QImage solid(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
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

} // namespace

class tst_ReferenceWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void refereeTextOpensOnAnEmptyLine_data();
    void refereeTextOpensOnAnEmptyLine();
    void secondRefereeFadesFromTheFirst();
    void refereeNameLeavingItsFolderOpensNothing_data();
    void refereeNameLeavingItsFolderOpensNothing();
    void historyShowsStoryAndResults_data();
    void historyShowsStoryAndResults();
    void mascotLoadsItsFiles();
    void moviePanelHasItsOwnFrame_data();
    void moviePanelHasItsOwnFrame();

private:
    void write(const QString &relative, const QByteArray &bytes);

    std::unique_ptr<QTemporaryDir> m_folder;
};

void tst_ReferenceWindows::write(const QString &relative, const QByteArray &bytes)
{
    const QString path = m_folder->filePath(relative);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void tst_ReferenceWindows::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    AppPaths::setCurrent(m_folder->path());
    const QStringList referees = Catalogue::referees();
    const QList<QColor> colours = {Qt::red, Qt::blue};
    for (int i = 0; i < colours.size(); ++i) {
        const QString folder = QStringLiteral("referees/") + referees.at(i);
        QVERIFY(QDir().mkpath(m_folder->filePath(folder)));
        QVERIFY(solid(QSize(153, 204), colours.at(i))
                    .save(m_folder->filePath(folder + QStringLiteral("/photo.jpg")), "JPG"));
        write(folder + QStringLiteral("/texto.txt"), referees.at(i).toLatin1() + "\r\n");
    }
}

void tst_ReferenceWindows::cleanup()
{
    m_folder.reset();
}

void tst_ReferenceWindows::refereeTextOpensOnAnEmptyLine_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("shown");
    QTest::newRow("two lines") << QByteArray("Sweden\r\nEuro 2000 final\r\n")
                               << "\nSweden\nEuro 2000 final";
    QTest::newRow("last line without CR LF") << QByteArray("Norway") << "\nNorway";
    QTest::newRow("inner empty line kept")
        << QByteArray("Italy\r\n\r\nAt Euro 2004:\r\n") << "\nItaly\n\nAt Euro 2004:";
    QTest::newRow("Windows-1252") << QByteArray("Jos\xe9 Cardinal\r\n") << "\nJos\u00e9 Cardinal";
}

// Catches the text shown as the file has it (no empty line first) or lines run together.
void tst_ReferenceWindows::refereeTextOpensOnAnEmptyLine()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, shown);
    const QString first = Catalogue::referees().first();
    write(QStringLiteral("referees/") + first + QStringLiteral("/texto.txt"), file);
    RefereesWindow window{QImage()};
    QCOMPARE(window.selector()->currentText(), first);
    QCOMPARE(window.refereeTitle(), first);
    QCOMPARE(window.refereeText(), shown);
}

// Catches a fade at another pace, a second pick that wipes the frame instead of starting from
// the first referee's photo in full, a fade that never reaches the second photo, and a referee
// without a photo who keeps the one before.
void tst_ReferenceWindows::secondRefereeFadesFromTheFirst()
{
    ManualAnimationClock clock;
    RefereesWindow window{QImage()};
    PhotoCrossFade *photo = window.photo();
    QCOMPARE(photo->size(), QSize(153, 204));
    clock.advance(200);
    QCOMPARE(photo->counter(), 10);
    const QPoint middle(76, 102);
    QVERIFY(photo->frame().pixelColor(middle).green() > 100); // still mostly white

    const QString second = Catalogue::referees().at(1);
    pickFromList(window.selector(), second);
    QCOMPARE(window.refereeTitle(), second);
    QCOMPARE(window.refereeText(), QStringLiteral("\n") + second);
    QCOMPARE(photo->counter(), 0);
    QColor seen = photo->frame().pixelColor(middle);
    QVERIFY2(seen.red() > 220 && seen.green() < 40 && seen.blue() < 40, qPrintable(seen.name()));
    clock.advance(19);
    QCOMPARE(photo->counter(), 0);
    clock.advance(1);
    QCOMPARE(photo->counter(), 1);
    clock.advance(20 * PhotoCrossFade::kSteps);
    QCOMPARE(photo->counter(), PhotoCrossFade::kSteps);
    QVERIFY(!photo->isFading());
    seen = photo->frame().pixelColor(middle);
    QVERIFY2(seen.blue() > 200 && seen.red() < 40, qPrintable(seen.name()));

    // A referee without a photo: an empty frame, not the photo before with its name.
    const QString third = Catalogue::referees().at(2);
    pickFromList(window.selector(), third);
    clock.advance(20 * PhotoCrossFade::kSteps + 20);
    QCOMPARE(photo->frame().pixelColor(middle), QColor(Qt::white));
}

void tst_ReferenceWindows::refereeNameLeavingItsFolderOpensNothing_data()
{
    const QString first = Catalogue::referees().first();
    QTest::addColumn<QString>("name");
    QTest::newRow("parent") << "..";
    QTest::newRow("up and back") << QStringLiteral("../referees/") + first;
    QTest::newRow("backslashes") << QStringLiteral("..\\referees\\") + first;
    QTest::newRow("absolute") << QString(); // filled with the fixture's path below
}

// Catches a typed or planted name reading a file outside its referee's folder.
void tst_ReferenceWindows::refereeNameLeavingItsFolderOpensNothing()
{
    QFETCH(QString, name);
    const QString first = Catalogue::referees().first();
    if (name.isEmpty())
        name = m_folder->filePath(QStringLiteral("referees/") + first);
    write(QStringLiteral("texto.txt"), "outside\r\n");
    QVERIFY(solid(QSize(153, 204), Qt::green).save(m_folder->filePath("photo.jpg"), "JPG"));
    ManualAnimationClock clock;
    RefereesWindow window{QImage()};
    clock.advance(20 * PhotoCrossFade::kSteps);
    window.pickReferee(name);
    QCOMPARE(window.refereeText(), QString());
    clock.advance(20 * PhotoCrossFade::kSteps);
    // Nothing was read: the frame is empty, neither the planted photo nor the one before.
    QCOMPARE(window.photo()->frame().pixelColor(76, 102), QColor(Qt::white));
}

void tst_ReferenceWindows::historyShowsStoryAndResults_data()
{
    QTest::addColumn<bool>("writeGames");
    QTest::addColumn<QByteArray>("games");
    QTest::addColumn<QString>("results");
    QTest::newRow("one result a line")
        << true
        << QByteArray("Semi-final: Spain 2-1 Hungary (aet)\r\nFinal: Spain 2-1 Soviet Union\r\n")
        << "Semi-final: Spain 2-1 Hungary (aet)\nFinal: Spain 2-1 Soviet Union\n";
    QTest::newRow("empty games file") << true << QByteArray() << "";
    QTest::newRow("no games file") << false << QByteArray() << "";
}

// Catches the story kept in lines, results run together, and a missing or empty results file
// taking the title, story or picture down with it.
void tst_ReferenceWindows::historyShowsStoryAndResults()
{
    QFETCH(bool, writeGames);
    QFETCH(QByteArray, games);
    QFETCH(QString, results);
    const QString folder = QStringLiteral("history/Spain 1964/");
    write(folder + QStringLiteral("text.txt"), "The hosts beat \r\nthe holders.\r\n");
    if (writeGames)
        write(folder + QStringLiteral("games.txt"), games);
    QVERIFY(solid(QSize(40, 30), Qt::darkGreen).save(m_folder->filePath(folder + "p.jpg"), "JPG"));

    HistoryWindow window{QImage()};
    QCOMPARE(window.editionTitle(), QStringLiteral("France 1960"));
    QCOMPARE(window.storyText(), QString());
    pickFromList(window.selector(), QStringLiteral("Spain 1964"));
    QCOMPARE(window.editionTitle(), QStringLiteral("Spain 1964"));
    QCOMPARE(window.storyText(), QStringLiteral("The hosts beat the holders."));
    QCOMPARE(window.resultsText(), results);
    QVERIFY(!window.picture()->pixmap().isNull());
}

// Catches the mascot's entry reading another key's files, or a movie not found beside its
// ".swf" name.
void tst_ReferenceWindows::mascotLoadsItsFiles()
{
    write(QStringLiteral("stuff/roteiro.gif"), Clips::gif(QSize(20, 20), 100));
    write(QStringLiteral("stuff/roteiro.txt"), "Roteiro, made \r\nby adidas.\r\n");
    write(QStringLiteral("stuff/kinas.gif"), Clips::gif(QSize(20, 20), 100));
    write(QStringLiteral("stuff/kinas.txt"), "Kinas is a young \r\nPortuguese boy.\r\n");
    MemorabiliaWindow window{QImage()};
    QCOMPARE(window.selector()->currentIndex(), -1);
    QCOMPARE(window.selector()->currentText(), QStringLiteral("Official Match Ball"));
    QVERIFY(window.movie()->source().endsWith(QStringLiteral("/stuff/roteiro.gif")));
    QCOMPARE(window.itemText(), QStringLiteral("Roteiro, made by adidas."));

    pickFromList(window.selector(), QStringLiteral("Kinas (Mascot)"));
    QVERIFY2(window.movie()->source().endsWith(QStringLiteral("/stuff/kinas.gif")),
             qPrintable(window.movie()->source()));
    QVERIFY(window.movie()->isPlaying());
    QCOMPARE(window.movie()->backgroundColor(), QColor(Qt::black));
    QCOMPARE(window.itemText(), QStringLiteral("Kinas is a young Portuguese boy."));
}

void tst_ReferenceWindows::moviePanelHasItsOwnFrame_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("inside");   // within the window's outline
    QTest::addColumn<QColor>("colour"); // what is painted there, where inside
    const QColor red(0xbe, 0x1d, 0x2e);
    QTest::newRow("panel's left frame") << QPoint(350, 150) << true << red;
    QTest::newRow("panel's right frame") << QPoint(649, 150) << true << red;
    QTest::newRow("panel's bottom frame") << QPoint(500, 299) << true << red;
    QTest::newRow("panel's top frame") << QPoint(500, 1) << true << red;
    QTest::newRow("inside the panel") << QPoint(500, 150) << true << QColor(0x40, 0x40, 0x40);
    QTest::newRow("top right corner cut") << QPoint(650, 0) << false << QColor();
    QTest::newRow("bottom right corner cut") << QPoint(650, 300) << false << QColor();
    QTest::newRow("bottom left corner cut") << QPoint(350, 300) << false << QColor();
    QTest::newRow("the picture beside it") << QPoint(300, 150) << true << QColor(10, 120, 40);
}

// Catches a movie panel that runs past the window's edges, its frame and corners cut off flat
// where it joins the picture: the panel rounds off and has a frame of its own on every side.
void tst_ReferenceWindows::moviePanelHasItsOwnFrame()
{
    QFETCH(QPoint, pixel);
    QFETCH(bool, inside);
    QFETCH(QColor, colour);
    // The picture's own black corners: the rest is green.
    QImage picture = solid(QSize(500, 301), QColor(10, 120, 40));
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            picture.setPixel(x, y, qRgb(0, 0, 0));
            picture.setPixel(499 - x, 300 - y, qRgb(0, 0, 0));
        }
    }
    MemorabiliaWindow window{picture};
    QCOMPARE(window.size(), QSize(651, 301));
    QVERIFY(!window.mask().isEmpty());
    QCOMPARE(window.mask().contains(pixel), inside);
    if (inside)
        QCOMPARE(window.grab().toImage().pixelColor(pixel), colour);
}

QTEST_MAIN(tst_ReferenceWindows)
#include "tst_referencewindows.moc"
