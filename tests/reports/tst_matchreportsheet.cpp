// SPDX-License-Identifier: GPL-3.0-or-later
// What the report window shows, worked out without a window: rows and cards, goal and
// substitution lines, and paths that never leave the App path.
#include "core/HandOver.h"
#include "reports/MatchReportSheet.h"

#include <QTest>

using Card = MatchReportSheet::Card;
Q_DECLARE_METATYPE(MatchReportSheet::Card)

namespace {

Roster roster()
{
    QString text;
    for (const char *code : {"POR", "GRE"}) {
        for (int n = 1; n <= 23; ++n)
            text += QStringLiteral("\"%1\",%2,\"%1 %2\",\"MD\",\"01/01/1980\",180,75,10,"
                                   "\"Club\",0,1,0,0\r\n")
                        .arg(QLatin1String(code))
                        .arg(n);
    }
    return Roster::parse(text);
}

MatchReportHandOver finalFixture()
{
    return {QStringLiteral("Portugal"), QStringLiteral("Greece"), QStringLiteral("Luz"),
            QStringLiteral("Por-Gre-f.html")};
}

// A report with home players 1..11, home bookings and sendings-off as given, and events.
MatchReport report(const QString &bookings, const QString &sentOff, const QString &events = {})
{
    return MatchReport::parse(QStringLiteral("comment\r\n\"Markus Merk\"\r\n"
                                             "1,2,3,4,5,6,7,8,9,10,11\r\n"
                                             "1,2,3,4,5,6,7,8,9,10,40\r\n") +
                              bookings + QStringLiteral("\r\n0,0,0,0,0,0,0,0,0,0,0\r\n") + sentOff +
                              QStringLiteral("\r\n0,0,0,0,0,0,0,0,0,0,0\r\n") + events);
}

const AppPaths kPaths(QStringLiteral("/app"));

} // namespace

class tst_MatchReportSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cards_data();
    void cards();
    void unrosteredShirtLeavesItsRowEmpty();
    void lines_data();
    void lines();
    void unsafeNamesGiveNoPath_data();
    void unsafeNamesGiveNoPath();
};

void tst_MatchReportSheet::cards_data()
{
    QTest::addColumn<QString>("bookings");
    QTest::addColumn<QString>("sentOff");
    QTest::addColumn<Card>("card"); // of home row 5 (shirt 6)
    const QString none = QStringLiteral("0,0,0,0,0,0,0,0,0,0,0");
    QTest::newRow("none") << none << none << Card::None;
    QTest::newRow("booked") << "0,0,6,0,0,0,0,0,0,0,0" << none << Card::Yellow;
    QTest::newRow("sent off") << none << "6,0,0,0,0,0,0,0,0,0,0" << Card::Red;
    QTest::newRow("both: red wins") << "6,0,0,0,0,0,0,0,0,0,0"
                                    << "0,0,0,0,0,0,0,0,0,0,6" << Card::Red;
    QTest::newRow("another player's card") << "7,0,0,0,0,0,0,0,0,0,0" << none << Card::None;
}

// Catches a yellow marker over a sending-off, or a card put on the wrong row.
void tst_MatchReportSheet::cards()
{
    QFETCH(QString, bookings);
    QFETCH(QString, sentOff);
    QFETCH(Card, card);
    const MatchReportSheet sheet =
        MatchReportSheet::build(finalFixture(), report(bookings, sentOff), roster(), kPaths);
    QCOMPARE(sheet.homeLineup.at(5).card, card);
    QCOMPARE(sheet.homeLineup.at(5).text, QStringLiteral("6-POR 6"));
    QCOMPARE(sheet.homeLineup.at(6).card, bookings.startsWith(u'7') ? Card::Yellow : Card::None);
}

// Catches later names sliding up past their card markers when one shirt is not rostered.
void tst_MatchReportSheet::unrosteredShirtLeavesItsRowEmpty()
{
    const QString none = QStringLiteral("0,0,0,0,0,0,0,0,0,0,0");
    const MatchReportSheet sheet =
        MatchReportSheet::build(finalFixture(), report(none, none), roster(), kPaths);
    QCOMPARE(sheet.awayLineup.at(9).text, QStringLiteral("10-GRE 10"));
    QVERIFY(sheet.awayLineup.at(10).text.isEmpty());
    QCOMPARE(sheet.homeName, QStringLiteral("PORTUGAL"));
    QCOMPARE(sheet.awayName, QStringLiteral("GREECE"));
    QCOMPARE(sheet.referee, QStringLiteral("Markus Merk"));
    QCOMPARE(sheet.refereePhoto, QStringLiteral("/app/referees/Markus Merk/photo.jpg"));
    QCOMPARE(sheet.stadiumAnimation, QStringLiteral("/app/stadiums/Luz/movie.swf"));
    QCOMPARE(sheet.homeFlag, QStringLiteral("/app/banderas/Portugal.gif"));
}

void tst_MatchReportSheet::lines_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("goals");
    QTest::addColumn<QString>("substitutions");
    QTest::addColumn<int>("home");
    QTest::addColumn<int>("away");

    const QString g = MatchReportSheet::goalsHeading();
    const QString s = MatchReportSheet::substitutionsHeading();
    QTest::newRow("goal") << "\"GRE\",\"GOAL\",9,0,57,\"header\""
                          << g + "\n 57' - GRE 9 (GRE) - header" << s << 0 << 1;
    QTest::newRow("own goal counts for the other side")
        << "\"POR\",\"GOAL\",0,5,63,\"\"" << g + "\n 63' - POR 5 (POR) Own goal - " << s << 0 << 1;
    QTest::newRow("substitution") << "\"POR\",\"SUB\",13,2,43,\"\"" << g
                                  << s + "\n 43' - POR 2 for POR 13 (POR) - " << 0 << 0;
    QTest::newRow("unknown player leaving leaves nothing")
        << "\"POR\",\"SUB\",40,2,43,\"\"" << g << s << 0 << 0;
    QTest::newRow("unknown player coming on is said to be unknown")
        << "\"POR\",\"SUB\",13,40,43,\"\"" << g << s + "\n 43' - unknown for POR 13 (POR) - " << 0
        << 0;
    QTest::newRow("unrostered scorer is neither shown nor counted")
        << "\"POR\",\"GOAL\",40,0,12,\"\"" << g << s << 0 << 0;
    QTest::newRow("unreadable minute")
        << "\"GRE\",\"GOAL\",9,0,xx,\"\"" << g + "\n ?' - GRE 9 (GRE) - " << s << 0 << 1;
    QTest::newRow("other kinds ignored") << "\"GRE\",\"CARD\",9,0,12,\"\"" << g << s << 0 << 0;
}

// Catches a goal or substitution line that differs from the program's wording, or a count that
// does not follow the goals.
void tst_MatchReportSheet::lines()
{
    QFETCH(QString, events);
    QFETCH(QString, goals);
    QFETCH(QString, substitutions);
    QFETCH(int, home);
    QFETCH(int, away);
    const QString none = QStringLiteral("0,0,0,0,0,0,0,0,0,0,0");
    const MatchReportSheet sheet = MatchReportSheet::build(
        finalFixture(), report(none, none, events + QStringLiteral("\r\n")), roster(), kPaths);
    QCOMPARE(sheet.goals, goals);
    QCOMPARE(sheet.substitutions, substitutions);
    QCOMPARE(sheet.homeScore, home);
    QCOMPARE(sheet.awayScore, away);
}

void tst_MatchReportSheet::unsafeNamesGiveNoPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent") << "..";
    QTest::newRow("climbs") << "../../etc";
    QTest::newRow("slash") << "a/b";
    QTest::newRow("backslash") << "..\\..\\windows";
    QTest::newRow("absolute") << "/etc/passwd";
}

// Catches a downloaded report reaching a file outside the App path through its referee, or a
// stage window's stadium text doing so.
void tst_MatchReportSheet::unsafeNamesGiveNoPath()
{
    QFETCH(QString, name);
    MatchReportHandOver fixture = finalFixture();
    fixture.stad1 = name;
    const QString none = QStringLiteral("0,0,0,0,0,0,0,0,0,0,0");
    MatchReport r = report(none, none);
    r.referee = name;
    const MatchReportSheet sheet = MatchReportSheet::build(fixture, r, roster(), kPaths);
    QVERIFY(sheet.refereePhoto.isEmpty());
    QVERIFY(sheet.stadiumAnimation.isEmpty());
    QCOMPARE(sheet.referee, name); // shown as written
}

QTEST_GUILESS_MAIN(tst_MatchReportSheet)
#include "tst_matchreportsheet.moc"
