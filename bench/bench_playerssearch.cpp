// SPDX-License-Identifier: GPL-3.0-or-later
// One keystroke in the players database's search box, from the key to the list repainted, on
// the shipped roster and on a made-up one of 100,000 players. Against it, in the same run, the
// bare reading of the roster file's bytes.
#include "PaintWatch.h"
#include "SourceTree.h"
#include "browse/PlayersDatabaseWindow.h"
#include "browse/RosterFile.h"
#include "core/AppPaths.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kContent = SourceTree::path(u"/content");
constexpr int kLargeRoster = 100000;

// Names built from syllables, so that a short search text matches a good share of them.
QByteArray madeUpRoster(int players)
{
    const char *const codes[] = {"BUL", "CRO", "CZE", "DEN", "ENG", "FRA", "GER", "GRE",
                                 "ITA", "LAT", "NET", "POR", "RUS", "SPA", "SWE", "SWI"};
    const char *const syllables[] = {"ro", "na",  "al", "do",  "ki",  "mi",  "se",  "lu",  "ta",
                                     "ve", "gor", "an", "ric", "tin", "ber", "sko", "vic", "es"};
    QRandomGenerator random(2004);
    const auto word = [&](int parts) {
        QByteArray w;
        for (int i = 0; i < parts; ++i)
            w += syllables[random.bounded(int(std::size(syllables)))];
        w[0] = char(std::toupper(w[0]));
        return w;
    };
    QByteArray bytes;
    bytes.reserve(players * 90);
    for (int i = 0; i < players; ++i) {
        bytes += '"' + QByteArray(codes[i % 16]) + "\"," + QByteArray::number(i % 23 + 1) + ",\"" +
                 word(2 + random.bounded(2)) + ' ' + word(2 + random.bounded(3)) +
                 "\",\"MD\",\"01/01/1980\",180,75,20,\"Some Club\",0,3,1,0\r\n";
    }
    return bytes;
}

} // namespace

class bench_PlayersSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void keystroke_data();
    void keystroke();
    void readFileBytes_data();
    void readFileBytes();

private:
    QTemporaryDir m_large;
};

void bench_PlayersSearch::initTestCase()
{
    QVERIFY(m_large.isValid());
    QVERIFY(QDir(m_large.path()).mkpath(QStringLiteral("data")));
    QFile file(m_large.filePath(QStringLiteral("data/roosters.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(madeUpRoster(kLargeRoster)) > 0);
    file.close();
    // The reader parses again a file written within its clock's grain.
    QTest::qWait(60);
}

void bench_PlayersSearch::keystroke_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<int>("players");
    QTest::newRow("shipped, 368 players") << kContent << 368;
    QTest::newRow("100000 players") << m_large.path() << kLargeRoster;
}

// Types "r" and rubs it out by turns: each keystroke swaps the whole list for the names with
// an r in them, or back.
void bench_PlayersSearch::keystroke()
{
    QFETCH(QString, root);
    QFETCH(int, players);
    AppPaths::setCurrent(root);
    RosterFile roster(AppPaths::current().dataFile(QStringLiteral("roosters.txt")));
    QRandomGenerator random(1);
    PlayersDatabaseWindow window(roster, random);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *search = window.findChild<QLineEdit *>(QStringLiteral("search"));
    auto *list = window.findChild<QListView *>(QStringLiteral("players"));
    QCOMPARE(list->model()->rowCount(), players);
    search->setFocus();

    PaintWatch watch;
    qApp->installEventFilter(&watch);
    bool typed = false;
    QBENCHMARK
    {
        watch.reset();
        if (typed)
            QTest::keyClick(search, Qt::Key_Backspace);
        else
            QTest::keyClick(search, Qt::Key_R);
        typed = !typed;
        QElapsedTimer waited;
        waited.start();
        while (!watch.painted(list->viewport()) && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QVERIFY(watch.painted(list->viewport()));
    }
    qApp->removeEventFilter(&watch);
    QCOMPARE(roster.parseCount(), 1);
}

void bench_PlayersSearch::readFileBytes_data()
{
    keystroke_data();
}

void bench_PlayersSearch::readFileBytes()
{
    QFETCH(QString, root);
    const QString path = AppPaths(root).dataFile(QStringLiteral("roosters.txt"));
    QBENCHMARK
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().isEmpty());
    }
}

QTEST_MAIN(bench_PlayersSearch)
#include "bench_playerssearch.moc"
