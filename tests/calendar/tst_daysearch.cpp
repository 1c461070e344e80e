// SPDX-License-Identifier: GPL-3.0-or-later
// Which matches a day search finds and how it names their sides, over a copy of the shipped
// data with a few files changed per row.
#include "calendar/DaySearch.h"

#include "StageFolder.h"
#include "core/AppSettings.h"
#include "core/HandOver.h"

#include <QTest>

using FileEdits = QList<std::pair<QString, QByteArray>>;
using SettingEdits = QList<std::pair<Setting, QString>>;
Q_DECLARE_METATYPE(FileEdits)
Q_DECLARE_METATYPE(SettingEdits)

namespace {

// The four slots as "stage|home|away|time".
QStringList slotsOf(TodayMatchesHandOver &members)
{
    QStringList shown;
    for (int n = 1; n <= DaySearch::kSlots; ++n) {
        const DaySearch::SlotRef s = DaySearch::slot(members, n);
        shown.append(QStringList{s.stage, s.home, s.away, s.time}.join(u'|'));
    }
    return shown;
}

const QString kEmpty = QStringLiteral("|||");

QByteArray group(const char *title, const char *teams, const QList<QByteArray> &fixtures)
{
    QByteArray bytes = QByteArray("\"") + title + "\"\r\n" + teams + "\r\n";
    for (const QByteArray &f : fixtures)
        bytes += f + "\r\n";
    return bytes;
}

// Group A of the shipped data with its six kick-offs replaced.
QByteArray groupA(const QList<QByteArray> &kickoffs)
{
    QList<QByteArray> fixtures;
    for (const QByteArray &k : kickoffs)
        fixtures.append("\"Luz\",\"" + k + '"');
    return group("Group A", R"("Russia","Spain","Greece","Portugal")", fixtures);
}

} // namespace

class tst_DaySearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void search_data();
    void search();
    void failedSearchNamesTheFileAndKeepsTheLastDay_data();
    void failedSearchNamesTheFileAndKeepsTheLastDay();
    void unreadResultsLeaveTheirGroupUndecided_data();
    void unreadResultsLeaveTheirGroupUndecided();
    void slotFourIsLeftToTheWindowsClose();
};

void tst_DaySearch::search_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("shift");
    QTest::addColumn<FileEdits>("files");
    QTest::addColumn<SettingEdits>("settings");
    QTest::addColumn<QStringList>("expected");

    const QByteArray played = StageFolder::resultBytes(StageFolder::played());
    QList<ScorePair> oneMissing = StageFolder::played();
    oneMissing[5] = ScorePair::unplayed();

    // Catches fixture order instead of kick-off order: 19:45 is fixture 5, 17:00 fixture 6.
    QTest::newRow("two group matches, kick-off order")
        << QDate(2004, 6, 12) << 0 << FileEdits{} << SettingEdits{}
        << QStringList{"Group Stage|Portugal|Greece|17:00", "Group Stage|Spain|Russia|19:45",
                       kEmpty, kEmpty};
    // Catches the day taken on the tournament's clock: in Tokyo the 12/06 matches are played
    // on the 13th, 13/06's on the 14th; the slots keep the stored times.
    QTest::newRow("Tokyo, 13/06") << QDate(2004, 6, 13) << 8 << FileEdits{} << SettingEdits{}
                                  << QStringList{"Group Stage|Portugal|Greece|17:00",
                                                 "Group Stage|Spain|Russia|19:45", kEmpty, kEmpty};
    QTest::newRow("Tokyo, 12/06: nothing yet")
        << QDate(2004, 6, 12) << 8 << FileEdits{} << SettingEdits{}
        << QStringList{kEmpty, kEmpty, kEmpty, kEmpty};
    // 19:45 in Lisbon is 00:45 the next day five hours east, 17:00 is still 22:00.
    QTest::newRow("five hours east, 13/06")
        << QDate(2004, 6, 13) << 5 << FileEdits{} << SettingEdits{}
        << QStringList{"Group Stage|Spain|Russia|19:45", "Group Stage|Switzerland|Croatia|17:00",
                       kEmpty, kEmpty};
    QTest::newRow("New York, 12/06")
        << QDate(2004, 6, 12) << -5 << FileEdits{} << SettingEdits{}
        << QStringList{"Group Stage|Portugal|Greece|17:00", "Group Stage|Spain|Russia|19:45",
                       kEmpty, kEmpty};
    QTest::newRow("final past midnight in Tokyo")
        << QDate(2004, 7, 5) << 8 << FileEdits{} << SettingEdits{}
        << QStringList{"Final|Winner Semifinal P1|Winner Semifinal P2|19:45", kEmpty, kEmpty,
                       kEmpty};
    // Catches a search that stops at the first group with a match.
    QTest::newRow("groups a to d in turn")
        << QDate(2004, 6, 12) << 0
        << FileEdits{{"groupc.txt",
                      group("Group C", R"("Italy","Denmark","Bulgaria","Sweden")",
                            {R"("Dragao","12/06 21:00")", R"("Braga","18/06 17:00")",
                             R"("Bessa","22/06 19:45")", R"("Guimaraes","22/06 19:45")",
                             R"("Guimaraes","14/06 17:00")", R"("Alvalade","14/06 19:45")"})}}
        << SettingEdits{}
        << QStringList{"Group Stage|Portugal|Greece|17:00", "Group Stage|Spain|Russia|19:45",
                       "Group Stage|Italy|Sweden|21:00", kEmpty};
    // Catches a fifth match written past the fourth slot: any other slot is slot 1.
    QTest::newRow("a fifth match overwrites slot 1")
        << QDate(2004, 6, 12) << 0
        << FileEdits{{"groupa.txt", groupA({"12/06 13:00", "12/06 14:00", "12/06 15:00",
                                            "12/06 16:00", "12/06 17:00", "12/06 18:00"})}}
        << SettingEdits{}
        << QStringList{"Group Stage|Portugal|Greece|18:00", "Group Stage|Greece|Spain|14:00",
                       "Group Stage|Spain|Portugal|15:00", "Group Stage|Russia|Greece|16:00"};
    QTest::newRow("one match") << QDate(2004, 6, 24) << 0 << FileEdits{} << SettingEdits{}
                               << QStringList{
                                      "Quarter Finals|Winner Group A|Runner Up Group B|19:45",
                                      kEmpty, kEmpty, kEmpty};
    // Catches the day compared without its month, or a date written without leading zeros.
    QTest::newRow("1 May: nothing") << QDate(2004, 5, 1) << 0 << FileEdits{} << SettingEdits{}
                                    << QStringList{kEmpty, kEmpty, kEmpty, kEmpty};
    QTest::newRow("12 July: nothing, though 12/06 and 01/07 play")
        << QDate(2004, 7, 12) << 0 << FileEdits{} << SettingEdits{}
        << QStringList{kEmpty, kEmpty, kEmpty, kEmpty};
    // Group B complete (Croatia first, England second), group A not: each side on its own.
    QTest::newRow("quarter-final 1: A open, B complete")
        << QDate(2004, 6, 24) << 0 << FileEdits{{"groupb.res", played}} << SettingEdits{}
        << QStringList{"Quarter Finals|Winner Group A|England|19:45", kEmpty, kEmpty, kEmpty};
    QTest::newRow("quarter-final 2: B complete, A open")
        << QDate(2004, 6, 25) << 0 << FileEdits{{"groupb.res", played}} << SettingEdits{}
        << QStringList{"Quarter Finals|Croatia|Runner Up Group A|19:45", kEmpty, kEmpty, kEmpty};
    // Catches "some results entered" taken for complete: 10 is not 12.
    QTest::newRow("quarter-final 1: A one result short")
        << QDate(2004, 6, 24) << 0
        << FileEdits{{"groupa.res", StageFolder::resultBytes(oneMissing)}, {"groupb.res", played}}
        << SettingEdits{}
        << QStringList{"Quarter Finals|Winner Group A|England|19:45", kEmpty, kEmpty, kEmpty};
    QTest::newRow("quarter-final 2: both complete")
        << QDate(2004, 6, 25) << 0 << FileEdits{{"groupa.res", played}, {"groupb.res", played}}
        << SettingEdits{}
        << QStringList{"Quarter Finals|Croatia|Greece|19:45", kEmpty, kEmpty, kEmpty};
    QTest::newRow("quarter-final 4: D and C open")
        << QDate(2004, 6, 27) << 0 << FileEdits{} << SettingEdits{}
        << QStringList{"Quarter Finals|Winner Group D|Runner Up Group C|19:45", kEmpty, kEmpty,
                       kEmpty};
    QTest::newRow("semi-final 1 undecided")
        << QDate(2004, 6, 30) << 0 << FileEdits{} << SettingEdits{}
        << QStringList{"Semifinal|Winner 1/8 P1|Winner 1/8 P3|19:45", kEmpty, kEmpty, kEmpty};
    // Catches semi-final 1 paired P1-P2 instead of P1-P3.
    QTest::newRow("semi-final 1 decided")
        << QDate(2004, 6, 30) << 0 << FileEdits{}
        << SettingEdits{{Setting::QuarterWinner1, "Portugal"},
                        {Setting::QuarterWinner2, "Greece"},
                        {Setting::QuarterWinner3, "Netherlands"}}
        << QStringList{"Semifinal|Portugal|Netherlands|19:45", kEmpty, kEmpty, kEmpty};
    QTest::newRow("semi-final 2 half decided")
        << QDate(2004, 7, 1) << 0 << FileEdits{}
        << SettingEdits{{Setting::QuarterWinner2, "Greece"}}
        << QStringList{"Semifinal|Greece|Winner 1/8 P4|19:45", kEmpty, kEmpty, kEmpty};
    QTest::newRow("final undecided")
        << QDate(2004, 7, 4) << 0 << FileEdits{} << SettingEdits{}
        << QStringList{"Final|Winner Semifinal P1|Winner Semifinal P2|19:45", kEmpty, kEmpty,
                       kEmpty};
    QTest::newRow("final decided")
        << QDate(2004, 7, 4) << 0 << FileEdits{}
        << SettingEdits{{Setting::SemiWinner1, "Portugal"}, {Setting::SemiWinner2, "Greece"}}
        << QStringList{"Final|Portugal|Greece|19:45", kEmpty, kEmpty, kEmpty};
    // Catches the final put first whatever its kick-off: it takes its place in time.
    QTest::newRow("final on a group day in kick-off order")
        << QDate(2004, 6, 12) << 0 << FileEdits{{"fina.txt", R"("Luz","12/06 18:00")"}}
        << SettingEdits{}
        << QStringList{"Group Stage|Portugal|Greece|17:00",
                       "Final|Winner Semifinal P1|Winner Semifinal P2|18:00",
                       "Group Stage|Spain|Russia|19:45", kEmpty};
}

void tst_DaySearch::search()
{
    QFETCH(QDate, day);
    QFETCH(int, shift);
    QFETCH(FileEdits, files);
    QFETCH(SettingEdits, settings);
    QFETCH(QStringList, expected);

    StageFolder folder;
    QVERIFY(folder.ok());
    for (const auto &[name, bytes] : files)
        QVERIFY(folder.write(name, bytes));
    for (const auto &[setting, value] : settings)
        QVERIFY(AppSettings().save(setting, value));

    TodayMatchesHandOver members;
    const Result<QStringList> found = DaySearch().run(day, shift, members);
    QVERIFY2(found.ok(), qPrintable(found.error()));
    QCOMPARE(found.value(), QStringList());
    QCOMPARE(members.diadehoy, DaySearch::dayKey(day));
    QCOMPARE(slotsOf(members), expected);
}

void tst_DaySearch::failedSearchNamesTheFileAndKeepsTheLastDay_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes"); // empty: the file is removed

    QTest::newRow("group fixture missing") << "groupc.txt" << QByteArray();
    QTest::newRow("group fixture cut short")
        << "groupa.txt" << QByteArray("\"Group A\"\r\n\"Russia\",\"Spain\"\r\n");
    QTest::newRow("quarter-finals cut short") << "4tos.txt" << QByteArray(R"("Luz","24/06 19:45")");
    QTest::newRow("semi-finals missing") << "semi.txt" << QByteArray();
    QTest::newRow("final empty") << "fina.txt" << QByteArray(" ");
}

// Catches a half-made day: slots emptied or partly refilled before the failing file is read.
void tst_DaySearch::failedSearchNamesTheFileAndKeepsTheLastDay()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);

    StageFolder folder;
    QVERIFY(folder.ok());
    TodayMatchesHandOver members;
    QVERIFY(DaySearch().run(QDate(2004, 6, 12), 0, members).ok());
    const QStringList before = slotsOf(members);

    if (bytes.isEmpty())
        QVERIFY(QFile::remove(folder.dataPath(file)));
    else
        QVERIFY(folder.write(file, bytes));
    // 13 June has matches of its own: a search that went on would change the slots.
    const Result<QStringList> found = DaySearch().run(QDate(2004, 6, 13), 0, members);
    QVERIFY(!found.ok());
    QVERIFY2(found.error().contains(file), qPrintable(found.error()));
    QCOMPARE(members.diadehoy, QStringLiteral("12/06"));
    QCOMPARE(slotsOf(members), before);
}

void tst_DaySearch::unreadResultsLeaveTheirGroupUndecided_data()
{
    QTest::addColumn<QByteArray>("bytes"); // of groupb.res; empty: the file is removed
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("cut short") << QByteArray("\"1\",\"0\"\r\n");
}

// Catches one result file failing the search of every day: the day's matches are still listed,
// the sides that file decides stay undecided, and the file is named.
void tst_DaySearch::unreadResultsLeaveTheirGroupUndecided()
{
    QFETCH(QByteArray, bytes);
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(folder.write("groupa.res", StageFolder::resultBytes(StageFolder::played())));
    if (bytes.isEmpty())
        QVERIFY(QFile::remove(folder.dataPath(QStringLiteral("groupb.res"))));
    else
        QVERIFY(folder.write("groupb.res", bytes));

    TodayMatchesHandOver members;
    const Result<QStringList> found = DaySearch().run(QDate(2004, 6, 25), 0, members);
    QVERIFY2(found.ok(), qPrintable(found.error()));
    QCOMPARE(found.value().size(), 1);
    QVERIFY2(found.value().first().contains(u"groupb.res"), qPrintable(found.value().first()));
    QCOMPARE(slotsOf(members),
             (QStringList{"Quarter Finals|Winner Group B|Greece|19:45", kEmpty, kEmpty, kEmpty}));
    // A group day of the same group is listed as ever.
    QVERIFY(DaySearch().run(QDate(2004, 6, 13), 0, members).ok());
    QCOMPARE(members.Homet1, QStringLiteral("Switzerland"));
}

// Slot 4 is emptied by the today's matches window's close only; a search clears 1 to 3.
void tst_DaySearch::slotFourIsLeftToTheWindowsClose()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    TodayMatchesHandOver members;
    members.partido3 = QStringLiteral("Group Stage");
    members.partido4 = QStringLiteral("Group Stage");
    members.hourp4 = QStringLiteral("21:00");
    QVERIFY(DaySearch().run(QDate(2004, 5, 1), 0, members).ok());
    QVERIFY(members.partido3.isEmpty());
    QCOMPARE(members.partido4, QStringLiteral("Group Stage"));
    DaySearch::emptySlots(members);
    QCOMPARE(slotsOf(members), (QStringList{kEmpty, kEmpty, kEmpty, kEmpty}));
}

QTEST_GUILESS_MAIN(tst_DaySearch)
#include "tst_daysearch.moc"
