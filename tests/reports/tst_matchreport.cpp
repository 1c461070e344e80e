// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/MatchReport.h"

#include <QTest>

namespace {

Roster roster()
{
    QString text;
    for (const char *code : {"POR", "GRE"}) {
        for (int n = 1; n <= 23; ++n)
            text += QStringLiteral("\"%1\",%2,\"%1%2\",\"MD\",\"01/01/1980\",180,75,10,"
                                   "\"Club\",0,1,0,0\r\n")
                        .arg(QLatin1String(code))
                        .arg(n);
    }
    return Roster::parse(text);
}

const QString kLists = QStringLiteral("\"Markus Merk\"\r\n"
                                      "1,2,3,4,5,6,7,8,9,10,11\r\n"
                                      "1,2,3,4,5,6,7,8,9,10,11\r\n"
                                      "6,0,0,0,0,0,0,0,0,0,0\r\n"
                                      "0,0,0,0,0,0,0,0,0,0,0\r\n"
                                      "6,0,0,0,0,0,0,0,0,0,0\r\n"
                                      "0,0,0,0,0,0,0,0,0,0,0\r\n");

} // namespace

class tst_MatchReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layout();
    void score_data();
    void score();
    void shortAndLongFiles();
};

void tst_MatchReport::layout()
{
    const MatchReport r = MatchReport::parse(QStringLiteral("A, \"quoted\" comment\r\n") + kLists +
                                             "\"POR\",\"SUB\",13,2,43,\"\"\r\n");
    QCOMPARE(r.comment, QStringLiteral("A, \"quoted\" comment"));
    QCOMPARE(r.referee, QStringLiteral("Markus Merk"));
    QCOMPARE(r.awayLineup.at(10), 11);
    QCOMPARE(r.homeBookings.at(0), 6);
    QCOMPARE(r.homeSentOff.at(0), 6);
    QCOMPARE(r.events.size(), 1);
    QCOMPARE(r.events.at(0).kind, QStringLiteral("SUB"));
    QCOMPARE(r.events.at(0).second, 2);
    QCOMPARE(r.events.at(0).minute, 43);
    // An unreadable minute is unknown rather than the kick-off.
    const MatchReport odd =
        MatchReport::parse(QStringLiteral("c\r\n") + kLists + "\"POR\",\"GOAL\",9,0,late,\"\"\r\n");
    QCOMPARE(odd.events.at(0).minute, std::nullopt);
}

void tst_MatchReport::score_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("home");
    QTest::addColumn<int>("away");
    QTest::newRow("three home, one away")
        << "\"POR\",\"GOAL\",9,0,10,\"\"\r\n\"POR\",\"GOAL\",7,0,20,\"\"\r\n"
           "\"GRE\",\"GOAL\",9,0,30,\"\"\r\n\"POR\",\"GOAL\",9,0,40,\"\"\r\n"
        << 3 << 1;
    QTest::newRow("own goal counts for the other side") << "\"POR\",\"GOAL\",0,5,63,\"\"\r\n"
                                                        << 0 << 1;
    QTest::newRow("scorer not in the roster is not counted")
        << "\"POR\",\"GOAL\",40,0,63,\"\"\r\n\"ESP\",\"GOAL\",9,0,70,\"\"\r\n"
        << 0 << 0;
    QTest::newRow("other kinds are ignored") << "\"POR\",\"goal\",9,0,63,\"\"\r\n" << 0 << 0;
    QTest::newRow("a number that is no number reads as 0") << "\"POR\",\"GOAL\",x9,0,63,\"\"\r\n"
                                                           << 0 << 0;
}

// The score comes from the goal events and the roster alone.
void tst_MatchReport::score()
{
    QFETCH(QString, events);
    QFETCH(int, home);
    QFETCH(int, away);
    const MatchReport r = MatchReport::parse(QStringLiteral("comment\r\n") + kLists + events);
    QCOMPARE(r.score(roster(), "POR", "GRE"), std::make_pair(home, away));
}

// A short file leaves the rest empty; events after the 51st are not read.
void tst_MatchReport::shortAndLongFiles()
{
    const MatchReport shortReport = MatchReport::parse(QStringLiteral("only a comment"));
    QCOMPARE(shortReport.comment, QStringLiteral("only a comment"));
    QVERIFY(shortReport.referee.isEmpty());
    QCOMPARE(shortReport.homeLineup.at(0), 0);
    QVERIFY(shortReport.events.isEmpty());

    QString many = QStringLiteral("c\n") + kLists;
    for (int i = 0; i < 60; ++i)
        many += QStringLiteral("\"POR\",\"GOAL\",9,0,%1,\"\"\n").arg(i);
    const MatchReport longReport = MatchReport::parse(many);
    QCOMPARE(longReport.events.size(), MatchReport::kMaxEvents);
    QCOMPARE(longReport.score(roster(), "POR", "GRE"), std::make_pair(51, 0));
}

QTEST_GUILESS_MAIN(tst_MatchReport)
#include "tst_matchreport.moc"
