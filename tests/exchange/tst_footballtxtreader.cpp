// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/FootballTxtReader.h"

#include "SourceTree.h"

#include <QFile>
#include <QTest>

namespace {

QString scoreText(const std::optional<FootballTxtScore> &score)
{
    return score ? QStringLiteral("%1-%2").arg(score->home).arg(score->away) : QString();
}

QString dateText(const std::optional<FootballTxtDate> &date)
{
    if (!date)
        return {};
    return QStringLiteral("%1-%2-%3").arg(date->year).arg(date->month).arg(date->day);
}

// The match as one line of text, for compact rows: "home|away|score|aet|pen|date|time|round|venue".
QString describe(const FootballTxtMatch &m)
{
    return QStringList{m.home,
                       m.away,
                       scoreText(m.score),
                       m.extraTime ? QStringLiteral("aet") : QString(),
                       scoreText(m.penalties),
                       dateText(m.date),
                       m.time,
                       m.round,
                       m.venue}
        .join(u'|');
}

QByteArray realFile()
{
    QFile file(SourceTree::path(u"/tests/data/exchange/euro2004.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_FootballTxtReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matchLines_data();
    void matchLines();
    void refusedLines_data();
    void refusedLines();
    void realFileReadsWhole();
    void goalListsAndLineUpsAreSkipped();
    void groupDefinitionsKeepTheirRuns();
    void decodesUtf8AndOlderBytes();
};

// Catches a form of the format the reader misreads: a score taken from the goals or the half
// time, a shoot-out lost, a date or round not inherited, a venue glued to the away team.
void tst_FootballTxtReader::matchLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("score between the teams") << "June 12   Portugal           1-2 Greece"
                                             << "Portugal|Greece|1-2|||0-6-12|||";
    QTest::newRow("indented line inherits the date")
        << "June 12   Portugal  1-2 Greece\n         Spain              1-0 Russia"
        << "Spain|Russia|1-0|||0-6-12|||";
    QTest::newRow("date, time and venue")
        << "July 4 19:45   Portugal           0-1 Greece     @ Estádio da Luz, Lisbon"
        << "Portugal|Greece|0-1|||0-7-4|19:45||Estádio da Luz, Lisbon";
    QTest::newRow("extra time and shoot-out in parentheses")
        << "June 24 19:45  Portugal  2-2 England      (aet, 6-5 pen)  @ Estádio da Luz, Lisbon"
        << "Portugal|England|2-2|aet|6-5|0-6-24|19:45||Estádio da Luz, Lisbon";
    QTest::newRow("silver goal") << "July 1 19:45   Greece  1-0 Czech Republic   (aet/sg)"
                                 << "Greece|Czech Republic|1-0|aet||0-7-1|19:45||";
    QTest::newRow("comment at the line's end")
        << "June 13   Switzerland        0-0 Croatia   # a dull one"
        << "Switzerland|Croatia|0-0|||0-6-13|||";
    QTest::newRow("v between the teams, score after")
        << "2025-08-15 20:00 Arsenal v Chelsea 2-1 (1-0)"
        << "Arsenal|Chelsea|2-1|||2025-8-15|20:00||";
    QTest::newRow("v without a score is not played") << "Arsenal v Chelsea @ Emirates, London"
                                                     << "Arsenal|Chelsea|||||||Emirates, London";
    QTest::newRow("nano shoot-out after the details")
        << "Arsenal v Chelsea 2-2 aet (1-1, 0-0), 5-4 pen"
        << "Arsenal|Chelsea|2-2|aet|5-4||||";
    QTest::newRow("brackets and en dashes")
        << " 1-7-24 @ Frankfurt      Portugal           0\u20130 Slovenia     [aet, 3-0 pen]"
        << "Portugal|Slovenia|0-0|aet|3-0|2024-7-1|||Frankfurt";
    QTest::newRow("called off drops the score") << "Arsenal v Chelsea 1-0 [abandoned]"
                                                << "Arsenal|Chelsea|||||||";
    QTest::newRow("round heading above")
        << "\u25aa Quarter-finals\nJune 25 19:45  France  0-1 Greece"
        << "France|Greece|0-1|||0-6-25|19:45|Quarter-finals|";
    QTest::newRow("round heading with \u00bb and numbered match")
        << "\u00bb Group A\n(1) Thu Jun 12 17:00   Brazil - Croatia"
        << "Brazil|Croatia||||0-6-12|17:00|Group A|";
    QTest::newRow("bare round name") << "Final\nSpain 2-1 England"
                                     << "Spain|England|2-1|||||Final|";
    QTest::newRow("date heading in brackets") << "[Sat Jun/12]\n  Portugal 1-2 Greece"
                                              << "Portugal|Greece|1-2|||0-6-12|||";
    QTest::newRow("day first with dots") << "12.06.2004 Portugal 1:2 Greece"
                                         << "Portugal|Greece|1-2|||2004-6-12|||";
    QTest::newRow("carriage returns") << "June 12   Portugal 1-2 Greece\r\n"
                                      << "Portugal|Greece|1-2|||0-6-12|||";
    QTest::newRow("team named with a detail word") << "Golden Arrows 1-0 Silver Stars"
                                                   << "Golden Arrows|Silver Stars|1-0||||||";
}

void tst_FootballTxtReader::matchLines()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const FootballTxtReader::Parsed parsed = FootballTxtReader::parse(text);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    QVERIFY(!parsed.document.matches.isEmpty());
    QCOMPARE(describe(parsed.document.matches.last()), expected);
}

// Catches a malformed line taken as something it is not, or refused with no line or no reason.
void tst_FootballTxtReader::refusedLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");

    QTest::newRow("score that is no number")
        << "= Euro 2004\nJune 12  Portugal x-2 Greece" << 2 << "the score \"x-2\" is not a number";
    QTest::newRow("two teams and nothing between")
        << "\n\nPortugal Greece" << 3 << "\"Portugal Greece\" is not a match";
    QTest::newRow("no such date") << "June 31  Portugal 1-2 Greece" << 1 << "no date \"June 31\"";
    QTest::newRow("shoot-out after a win")
        << "Portugal 2-1 England (aet, 6-5 pen)" << 1 << "follows a draw, not 2-1";
    QTest::newRow("drawn shoot-out") << "Portugal 2-2 England (aet, 5-5 pen)" << 1 << "no winner";
    QTest::newRow("shoot-out with no score")
        << "Arsenal v Chelsea 3-4 pen" << 1 << "needs the score before it";
    QTest::newRow("words after the teams")
        << "Portugal 1-2 Greece (aet) Lisbon" << 1 << "neither a score nor a remark";
    QTest::newRow("score out of range") << "Portugal 100-2 Greece" << 1 << "out of range";
    QTest::newRow("goal list never closed") << "Portugal 1-2 Greece\n  (Ronaldo 90+3;\n\n"
                                            << 2 << "never closed";
    QTest::newRow("time with no match") << "19:45" << 1 << "a kick-off time with no match";
    QTest::newRow("open bracket") << "Portugal 1-2 Greece [aet" << 1 << "never closed";
}

void tst_FootballTxtReader::refusedLines()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, reason);
    const FootballTxtReader::Parsed parsed = FootballTxtReader::parse(text);
    QVERIFY(!parsed.ok());
    QCOMPARE(parsed.errorLine, line);
    QVERIFY2(parsed.error.contains(reason), qPrintable(parsed.error));
}

// Catches anything of openfootball's own Euro 2004 file that the reader trips over or loses.
void tst_FootballTxtReader::realFileReadsWhole()
{
    const QByteArray bytes = realFile();
    QVERIFY(!bytes.isEmpty());
    const FootballTxtReader::Parsed parsed =
        FootballTxtReader::parse(FootballTxtReader::decode(bytes));
    QVERIFY2(parsed.ok(), qPrintable(QString::number(parsed.errorLine) + u' ' + parsed.error));
    QCOMPARE(parsed.document.title, QStringLiteral("Euro 2004"));
    QCOMPARE(parsed.document.groups.size(), 4);
    QCOMPARE(parsed.document.matches.size(), 31);
    int rounds[5] = {};
    for (const FootballTxtMatch &match : parsed.document.matches) {
        QVERIFY2(match.score, qPrintable(describe(match)));
        QVERIFY(match.date);
        if (match.round.startsWith(u"Group"))
            ++rounds[0];
        else if (match.round == u"Quarter-finals")
            ++rounds[1];
        else if (match.round == u"Semi-finals")
            ++rounds[2];
        else if (match.round == u"Final")
            ++rounds[3];
        else
            ++rounds[4];
    }
    QCOMPARE(rounds[0], 24);
    QCOMPARE(rounds[1], 4);
    QCOMPARE(rounds[2], 2);
    QCOMPARE(rounds[3], 1);
    QCOMPARE(rounds[4], 0);
    const FootballTxtMatch &quarter = parsed.document.matches.at(24);
    QCOMPARE(describe(quarter),
             QStringLiteral("Portugal|England|2-2|aet|6-5|0-6-24|19:45|Quarter-finals|"
                            "Estádio da Luz, Lisbon"));
    // The line after a goal list spanning two lines is read, dated by the line above it.
    QCOMPARE(describe(parsed.document.matches.at(1)),
             QStringLiteral("Spain|Russia|1-0|||0-6-12||Group A|"));
}

// Catches a goal list or a line-up continuation read as a match or refused as malformed.
void tst_FootballTxtReader::goalListsAndLineUpsAreSkipped()
{
    const QString text =
        QStringLiteral("Portugal 1-2 Greece  (Cristiano Ronaldo 90+3; Giorgos Karagounis 7,\n"
                       "                      Angelos Basinas 51pen)\n"
                       "Portugal: Ricardo - Paulo Ferreira, Jorge Andrade,\n"
                       "          Rui Jorge - Costinha (Deco 46')\n"
                       "Referee: Pierluigi Collina (Italy)\n"
                       "  Spain 1-0 Russia\n");
    const FootballTxtReader::Parsed parsed = FootballTxtReader::parse(text);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    QCOMPARE(parsed.document.matches.size(), 2);
    QCOMPARE(parsed.document.matches.at(1).line, 6);
}

// Catches a group definition cut at single spaces ("Czech Republic") or merged at two.
void tst_FootballTxtReader::groupDefinitionsKeepTheirRuns()
{
    const FootballTxtReader::Parsed parsed = FootballTxtReader::parse(
        u"Group D |  Czech Republic  Netherlands   Germany\tLatvia\nMatchday 1 | Thu Jun 12");
    QVERIFY(parsed.ok());
    QCOMPARE(parsed.document.groups.size(), 1);
    QCOMPARE(parsed.document.groups.first().name, QStringLiteral("Group D"));
    QCOMPARE(parsed.document.groups.first().teams,
             QStringList({"Czech Republic", "Netherlands", "Germany", "Latvia"}));
}

// Catches a byte order mark read as text, and Windows-1252 bytes lost as replacement marks.
void tst_FootballTxtReader::decodesUtf8AndOlderBytes()
{
    QCOMPARE(FootballTxtReader::decode("\xef\xbb\xbf= Euro"), QStringLiteral("= Euro"));
    QCOMPARE(FootballTxtReader::decode("Est\xc3\xa1"
                                       "dio"),
             QStringLiteral("Estádio"));
    QCOMPARE(FootballTxtReader::decode("Est\xe1"
                                       "dio"),
             QStringLiteral("Estádio"));
}

QTEST_GUILESS_MAIN(tst_FootballTxtReader)
#include "tst_footballtxtreader.moc"
