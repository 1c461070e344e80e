// SPDX-License-Identifier: GPL-3.0-or-later
#include "stages/GroupStandings.h"

#include "SourceTree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Scores = QList<ScorePair>;
Q_DECLARE_METATYPE(Scores)

namespace {

const QStringList kTeams = {"Russia", "Spain", "Greece", "Portugal"};

Scores unplayed()
{
    return Scores(6, ScorePair::unplayed());
}

Scores with(Scores scores, int fixture, const QString &home, const QString &away)
{
    scores[fixture] = {home, away};
    return scores;
}

} // namespace

class tst_GroupStandings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scoreValue_data();
    void scoreValue();
    void outcomes_data();
    void outcomes();
    void order_data();
    void order();
    void realGroupA();
    void realGroups_data();
    void realGroups();
    void fromFiles();
};

void tst_GroupStandings::scoreValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("digit") << "3" << 3;
    QTest::newRow("not played") << "-" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("letter") << "a" << 0;
    QTest::newRow("leading number") << "12x" << 12;
    QTest::newRow("leading space is no number") << " 4" << 0;
    QTest::newRow("huge stays bounded") << "99999999999999999999" << 1000000;
}

void tst_GroupStandings::scoreValue()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(GroupStandings::scoreValue(text), value);
}

void tst_GroupStandings::outcomes_data()
{
    // Points and played of T1..T4, and the played count.
    QTest::addColumn<Scores>("scores");
    QTest::addColumn<QList<int>>("points");
    QTest::addColumn<QList<int>>("played");
    QTest::addColumn<int>("playedCount");

    QTest::newRow("nothing played")
        << unplayed() << QList<int>{0, 0, 0, 0} << QList<int>{0, 0, 0, 0} << 0;
    QTest::newRow("home win") << with(unplayed(), 0, "2", "1") << QList<int>{3, 0, 0, 0}
                              << QList<int>{1, 0, 0, 1} << 2;
    QTest::newRow("score against a dash counts nothing")
        << with(unplayed(), 1, "-", "2") << QList<int>{0, 0, 0, 0} << QList<int>{0, 0, 0, 0} << 0;
    QTest::newRow("nil against a dash counts nothing")
        << with(unplayed(), 1, "0", "-") << QList<int>{0, 0, 0, 0} << QList<int>{0, 0, 0, 0} << 0;
    QTest::newRow("fixture 1 draws by value")
        << with(unplayed(), 0, "0", "00") << QList<int>{1, 0, 0, 1} << QList<int>{1, 0, 0, 1} << 2;
    QTest::newRow("fixture 2 draws by text only")
        << with(unplayed(), 1, "0", "00") << QList<int>{0, 0, 0, 0} << QList<int>{0, 0, 0, 0} << 0;
    QTest::newRow("an empty box is no score")
        << with(unplayed(), 0, "0", "") << QList<int>{0, 0, 0, 0} << QList<int>{0, 0, 0, 0} << 0;
    QTest::newRow("different letters count nothing")
        << with(unplayed(), 2, "a", "b") << QList<int>{0, 0, 0, 0} << QList<int>{0, 0, 0, 0} << 0;
    QTest::newRow("same letters count nothing")
        << with(unplayed(), 2, "a", "a") << QList<int>{0, 0, 0, 0} << QList<int>{0, 0, 0, 0} << 0;
    Scores five = {{"1", "0"}, {"1", "1"}, {"2", "0"}, {"0", "3"}, {"-", "-"}, {"0", "0"}};
    QTest::newRow("five results in")
        << five << QList<int>{3, 4, 5, 1} << QList<int>{2, 2, 3, 3} << 10;
}

// Catches a wrong fixture-to-team mapping, a missed draw rule or a dash counted as played.
void tst_GroupStandings::outcomes()
{
    QFETCH(Scores, scores);
    QFETCH(QList<int>, points);
    QFETCH(QList<int>, played);
    QFETCH(int, playedCount);
    const GroupTable table = GroupStandings::compute(kTeams, scores);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(table.teams.at(i).points, points.at(i));
        QCOMPARE(table.teams.at(i).played, played.at(i));
    }
    QCOMPARE(table.playedCount, playedCount);
}

void tst_GroupStandings::order_data()
{
    QTest::addColumn<Scores>("scores");
    QTest::addColumn<QStringList>("places");

    QTest::newRow("untouched group keeps the file order") << unplayed() << kTeams;
    // All four on one point and no difference; T1 and T4 scored three, T2 and T3 one.
    QTest::newRow("goals scored break a tie on points and difference")
        << Scores{{"3", "3"}, {"1", "1"}, {"-", "-"}, {"-", "-"}, {"-", "-"}, {"-", "-"}}
        << QStringList{"Russia", "Portugal", "Spain", "Greece"};
    QTest::newRow("points beat goal difference")
        << Scores{{"1", "0"}, {"-", "-"}, {"-", "-"}, {"0", "5"}, {"-", "-"}, {"-", "-"}}
        << QStringList{"Greece", "Russia", "Spain", "Portugal"};
    QTest::newRow("level on everything: earlier in the file first")
        << Scores{{"-", "-"}, {"-", "-"}, {"-", "-"}, {"-", "-"}, {"-", "-"}, {"1", "1"}}
        << QStringList{"Greece", "Portugal", "Russia", "Spain"};
    QTest::newRow("negative difference sinks")
        << Scores{{"0", "3"}, {"-", "-"}, {"-", "-"}, {"-", "-"}, {"-", "-"}, {"-", "-"}}
        << QStringList{"Portugal", "Spain", "Greece", "Russia"};
}

// The four places are always distinct and follow points, difference, goals, file order.
void tst_GroupStandings::order()
{
    QFETCH(Scores, scores);
    QFETCH(QStringList, places);
    const GroupTable table = GroupStandings::compute(kTeams, scores);
    QStringList actual;
    for (int place = 0; place < 4; ++place)
        actual.append(table.atPlace(place).team);
    QCOMPARE(actual, places);
    QCOMPARE(table.winner, places.at(0));
    QCOMPARE(table.runnerUp, places.at(1));
}

// The real Group A: Portugal first, Greece second on goals scored over Spain.
void tst_GroupStandings::realGroupA()
{
    const Scores real = {{"0", "2"}, {"1", "1"}, {"0", "1"}, {"2", "1"}, {"1", "0"}, {"1", "2"}};
    const GroupTable table = GroupStandings::compute(kTeams, real);
    QCOMPARE(table.winner, QStringLiteral("Portugal"));
    QCOMPARE(table.runnerUp, QStringLiteral("Greece"));
    QCOMPARE(table.playedCount, 12);
    const TeamStanding &spain = table.teams.at(1);
    QCOMPARE(spain.points, 4);
    QCOMPARE(spain.goalsFor, 2);
    QCOMPARE(spain.difference(), 0);
    QCOMPARE(table.atPlace(3).team, QStringLiteral("Russia"));
}

void tst_GroupStandings::realGroups_data()
{
    QTest::addColumn<QChar>("group");
    QTest::addColumn<Scores>("scores");
    QTest::addColumn<QStringList>("places");
    // As played, in each shipped group file's fixture order.
    QTest::newRow("A") << QChar(u'a') << Scores{{"0", "2"}, {"1", "1"}, {"0", "1"},
                                                {"2", "1"}, {"1", "0"}, {"1", "2"}}
                       << QStringList{"Portugal", "Greece", "Spain", "Russia"};
    QTest::newRow("B") << QChar(u'b') << Scores{{"2", "2"}, {"3", "0"}, {"1", "3"},
                                                {"2", "4"}, {"0", "0"}, {"2", "1"}}
                       << QStringList{"France", "England", "Croatia", "Switzerland"};
    QTest::newRow("C") << QChar(u'c') << Scores{{"1", "1"}, {"0", "2"}, {"2", "2"},
                                                {"2", "1"}, {"0", "0"}, {"5", "0"}}
                       << QStringList{"Sweden", "Denmark", "Italy", "Bulgaria"};
    QTest::newRow("D") << QChar(u'd') << Scores{{"2", "3"}, {"0", "0"}, {"1", "2"},
                                                {"3", "0"}, {"1", "1"}, {"2", "1"}}
                       << QStringList{"Czech Republic", "Netherlands", "Germany", "Latvia"};
}

// The real tournament's tables, three-way tie of Group C included, from the shipped files.
void tst_GroupStandings::realGroups()
{
    QFETCH(QChar, group);
    QFETCH(Scores, scores);
    QFETCH(QStringList, places);
    const TournamentStorage storage{AppPaths(SourceTree::path(u"/content"))};
    const Result<GroupFixture> fixture = storage.readGroupFixture(group);
    QVERIFY(fixture.ok());
    const GroupTable table = GroupStandings::compute(fixture.value().teams, scores);
    QStringList actual;
    for (int place = 0; place < 4; ++place)
        actual.append(table.atPlace(place).team);
    QCOMPARE(actual, places);
    QCOMPARE(table.playedCount, 12);
}

void tst_GroupStandings::fromFiles()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("data"));
    QVERIFY(QFile::copy(SourceTree::path(u"/content/data/groupa.txt"),
                        dir.filePath("data/groupa.txt")));
    TournamentStorage storage{AppPaths(dir.path())};
    QVERIFY(!GroupStandings::computeFromFiles(storage, u'a').ok()); // no result file yet
    QVERIFY(storage.writeResults(
        "groupa.res", {{"0", "2"}, {"1", "1"}, {"0", "1"}, {"2", "1"}, {"1", "0"}, {"1", "2"}}));
    const Result<GroupTable> table = GroupStandings::computeFromFiles(storage, u'a');
    QVERIFY2(table.ok(), qPrintable(table.error()));
    QCOMPARE(table.value().winner, QStringLiteral("Portugal"));
    QCOMPARE(table.value().runnerUp, QStringLiteral("Greece"));
}

QTEST_GUILESS_MAIN(tst_GroupStandings)
#include "tst_groupstandings.moc"
