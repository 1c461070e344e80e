// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped tournament files: a typo in a team or stadium name breaks every flag, folder and
// report lookup built from it, so the names are checked against the catalogue.
#include "core/Catalogue.h"
#include "core/TournamentStorage.h"

#include "SourceTree.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

class tst_ContentData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void groups();
    void knockoutFixtures_data();
    void knockoutFixtures();
    void resultFilesAreDashRecords_data();
    void resultFilesAreDashRecords();

private:
    static void checkKickoff(const QString &kickoff);
    const TournamentStorage m_storage{AppPaths(SourceTree::path(u"/content"))};
};

void tst_ContentData::checkKickoff(const QString &kickoff)
{
    static const QRegularExpression format(QStringLiteral("^\\d\\d/\\d\\d \\d\\d:\\d\\d$"));
    QVERIFY2(format.match(kickoff).hasMatch(), qPrintable(kickoff));
    const QDate day(2004, kickoff.mid(3, 2).toInt(), kickoff.left(2).toInt());
    QVERIFY2(day >= QDate(2004, 6, 12) && day <= QDate(2004, 7, 4), qPrintable(kickoff));
    const int hour = kickoff.mid(6, 2).toInt();
    QVERIFY(hour >= 0 && hour < 24 && kickoff.mid(9, 2).toInt() < 60);
}

void tst_ContentData::groups()
{
    QSet<QString> allTeams;
    QSet<QString> slots; // a stadium hosts one match a day
    for (const QChar letter : Catalogue::groupLetters()) {
        const Result<GroupFixture> group = m_storage.readGroupFixture(letter);
        QVERIFY2(group.ok(), qPrintable(group.error()));
        QCOMPARE(group.value().titleLetter, letter.toUpper());
        for (const QString &team : group.value().teams) {
            QVERIFY2(Catalogue::isTeam(team), qPrintable(team));
            allTeams.insert(team);
        }
        QSet<QString> teamDays;
        const QList<Fixture> &fixtures = group.value().fixtures;
        // Home and away of each fixture by the file's team order.
        static const int home[] = {0, 2, 1, 0, 1, 3};
        static const int away[] = {3, 1, 3, 2, 0, 2};
        for (int i = 0; i < fixtures.size(); ++i) {
            QVERIFY2(Catalogue::isStadium(fixtures.at(i).stadium),
                     qPrintable(fixtures.at(i).stadium));
            checkKickoff(fixtures.at(i).kickoff);
            const QString day = fixtures.at(i).kickoff.left(5);
            QVERIFY(!slots.contains(fixtures.at(i).stadium + day));
            slots.insert(fixtures.at(i).stadium + day);
            for (const int t : {home[i], away[i]}) {
                const QString key = group.value().teams.at(t) + day;
                QVERIFY2(!teamDays.contains(key), qPrintable(key));
                teamDays.insert(key);
            }
        }
    }
    QCOMPARE(allTeams.size(), 16);
}

void tst_ContentData::knockoutFixtures_data()
{
    QTest::addColumn<int>("stage");
    QTest::newRow("quarter-finals") << int(Stage::QuarterFinals);
    QTest::newRow("semi-finals") << int(Stage::SemiFinals);
    QTest::newRow("final") << int(Stage::Final);
}

void tst_ContentData::knockoutFixtures()
{
    QFETCH(int, stage);
    const StageInfo &info = Catalogue::stage(Stage(stage));
    const Result<QList<Fixture>> fixtures = m_storage.readKnockoutFixtures(
        TournamentStorage::stageFixtureName(info.stage), info.matches);
    QVERIFY2(fixtures.ok(), qPrintable(fixtures.error()));
    for (const Fixture &fixture : fixtures.value()) {
        QVERIFY2(Catalogue::isStadium(fixture.stadium), qPrintable(fixture.stadium));
        checkKickoff(fixture.kickoff);
    }
}

void tst_ContentData::resultFilesAreDashRecords_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("records");
    for (const QChar letter : Catalogue::groupLetters())
        QTest::newRow(qPrintable(letter)) << QStringLiteral("group%1.res").arg(letter) << 6;
    QTest::newRow("4tos") << QStringLiteral("4tos.res") << 4;
    QTest::newRow("semi") << QStringLiteral("semi.res") << 2;
    QTest::newRow("fina") << QStringLiteral("fina.res") << 1;
    QTest::newRow("3rd") << QStringLiteral("3rd.res") << 1;
}

// A fresh installation starts with nothing played, in the exact bytes the program writes.
void tst_ContentData::resultFilesAreDashRecords()
{
    QFETCH(QString, name);
    QFETCH(int, records);
    QFile file(m_storage.paths().dataFile(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("\"-\",\"-\"\r\n").repeated(records));
}

QTEST_GUILESS_MAIN(tst_ContentData)
#include "tst_contentdata.moc"
