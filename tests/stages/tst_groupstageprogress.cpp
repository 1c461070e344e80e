// SPDX-License-Identifier: GPL-3.0-or-later
#include "stages/GroupStageProgress.h"
#include "stages/ReportOpener.h"

#include "StageFolder.h"
#include "core/HandOver.h"

#include <QTest>

namespace {

const QStringList kGroupFiles = {"groupa.res", "groupb.res", "groupc.res", "groupd.res"};

// The champion too: a result file of dashes has crowned nobody.
const QList<Setting> kKnockoutWinners = {
    Setting::QuarterWinner1, Setting::QuarterWinner2, Setting::QuarterWinner3,
    Setting::QuarterWinner4, Setting::SemiWinner1,    Setting::SemiWinner2,
    Setting::SemiLoser1,     Setting::SemiLoser2,     Setting::Champion};

struct KnockoutFile
{
    const char *name;
    int records;
};
const KnockoutFile kKnockoutFiles[] = {
    {"4tos.res", 4}, {"semi.res", 2}, {"3rd.res", 1}, {"fina.res", 1}};

// Every group file entered except `gaps` fields of group d, which hold "-".
bool writeGroups(const StageFolder &folder, int gaps)
{
    bool ok = true;
    for (const QString &name : kGroupFiles) {
        QList<ScorePair> scores = StageFolder::played();
        if (name == u"groupd.res") {
            for (int i = 0; i < gaps; ++i) {
                QString &field = i % 2 == 0 ? scores[i / 2].away : scores[i / 2].home;
                field = QStringLiteral("-");
            }
        }
        ok = ok && folder.write(name, StageFolder::resultBytes(scores));
    }
    return ok;
}

// Knockout results and winners as the knockout windows leave them.
bool seedKnockout(const StageFolder &folder)
{
    AppSettings settings;
    bool ok = true;
    for (const Setting setting : kKnockoutWinners)
        ok = ok && settings.save(setting, QStringLiteral("Portugal")).ok();
    ok = ok && settings.save(Setting::QuartersComplete, QStringLiteral("Yes")).ok();
    ok = ok && settings.save(Setting::SemisComplete, QStringLiteral("Yes")).ok();
    for (const KnockoutFile &file : kKnockoutFiles)
        ok = ok && folder.write(file.name, StageFolder::resultBytes(QList<ScorePair>(
                                               file.records, {QStringLiteral("2"), "1"})));
    return ok;
}

bool knockoutCleared(const StageFolder &folder)
{
    for (const Setting setting : kKnockoutWinners) {
        if (!StageFolder::setting(setting).isEmpty())
            return false;
    }
    for (const KnockoutFile &file : kKnockoutFiles) {
        if (folder.bytes(file.name) != StageFolder::dashes(file.records))
            return false;
    }
    return true;
}

bool knockoutKept(const StageFolder &folder)
{
    for (const Setting setting : kKnockoutWinners) {
        if (StageFolder::setting(setting) != u"Portugal")
            return false;
    }
    for (const KnockoutFile &file : kKnockoutFiles) {
        if (folder.bytes(file.name) !=
            StageFolder::resultBytes(QList<ScorePair>(file.records, {QStringLiteral("2"), "1"})))
            return false;
    }
    return true;
}

} // namespace

class tst_GroupStageProgress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stateFor_data();
    void stateFor();
    void completionCount_data();
    void completionCount();
    void checkIncompleteClearsKnockout();
    void checkCompleteKeepsKnockout();
    void checkOverfullChangesNothing();
    void checkUnreadableChangesNothing_data();
    void checkUnreadableChangesNothing();
    void unlockKeepsStageComplete();
    void resetAllClearsEverything();
    void resetReportsEveryFailure();
    void reportOpener_data();
    void reportOpener();
};

// Catches an off-by-one at the boundary, or a count above 48 treated as complete.
void tst_GroupStageProgress::stateFor_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("state");
    using S = GroupStageProgress::State;
    QTest::newRow("nothing") << 0 << int(S::Incomplete);
    QTest::newRow("one missing") << 47 << int(S::Incomplete);
    QTest::newRow("all") << 48 << int(S::Complete);
    QTest::newRow("extra fields") << 49 << int(S::Unchanged);
}

void tst_GroupStageProgress::stateFor()
{
    QFETCH(int, count);
    QFETCH(int, state);
    QCOMPARE(int(GroupStageProgress::stateFor(count)), state);
}

// Catches counting "-" as entered, skipping empty fields, or a count from a damaged file.
void tst_GroupStageProgress::completionCount_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count"); // -1: no count, an error naming the file
    const QByteArray full = StageFolder::resultBytes(StageFolder::played());
    QTest::newRow("complete") << "groupd.res" << full << 48;
    QTest::newRow("empty fields are no scores")
        << "groupd.res" << StageFolder::resultBytes(QList<ScorePair>(6, {QString(), QString()}))
        << 36;
    QTest::newRow("one dash")
        << "groupd.res"
        << StageFolder::resultBytes(
               {{"1", "-"}, {"2", "2"}, {"0", "1"}, {"3", "1"}, {"1", "1"}, {"0", "2"}})
        << 47;
    QTest::newRow("score against dash")
        << "groupd.res"
        << StageFolder::resultBytes(
               {{"2", "-"}, {"-", "-"}, {"0", "1"}, {"3", "1"}, {"1", "1"}, {"0", "2"}})
        << 45;
    QTest::newRow("all dashes") << "groupd.res" << StageFolder::dashes(6) << 36;
    QTest::newRow("extra record") << "groupd.res" << full + "\"1\",\"1\"\r\n" << 50;
    QTest::newRow("damaged first file") << "groupa.res" << QByteArray("\"1\",\"2\r\n") << -1;
    QTest::newRow("missing first file") << "groupa.res" << QByteArray() << -1;
    QTest::newRow("short last file")
        << "groupd.res" << StageFolder::resultBytes(QList<ScorePair>(5, {"1", "0"})) << -1;
}

void tst_GroupStageProgress::completionCount()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(writeGroups(folder, 0));
    if (bytes.isEmpty())
        QVERIFY(QFile::remove(folder.dataPath(file)));
    else
        QVERIFY(folder.write(file, bytes));
    const Result<int> counted = GroupStageProgress().completionCount();
    if (count < 0) {
        QVERIFY(!counted.ok());
        QVERIFY2(counted.error().contains(file), qPrintable(counted.error()));
    } else {
        QVERIFY2(counted.ok(), qPrintable(counted.error()));
        QCOMPARE(counted.value(), count);
    }
}

// Catches knockout winners surviving a group change that made the stage incomplete again.
void tst_GroupStageProgress::checkIncompleteClearsKnockout()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(writeGroups(folder, 1));
    QVERIFY(seedKnockout(folder));
    QVERIFY(AppSettings().save(Setting::GroupsComplete, QStringLiteral("Yes")).ok());

    const GroupStageProgress::Check check = GroupStageProgress().checkCompletion();
    QCOMPARE(check.state, GroupStageProgress::State::Incomplete);
    QVERIFY2(check.errors.isEmpty(), qPrintable(check.errors.join(u'\n')));
    QVERIFY(knockoutCleared(folder));
    QCOMPARE(StageFolder::setting(Setting::QuartersComplete), QStringLiteral("No"));
    QCOMPARE(StageFolder::setting(Setting::SemisComplete), QStringLiteral("No"));
    // The group stage's own flag is not the check's business.
    QCOMPARE(StageFolder::setting(Setting::GroupsComplete), QStringLiteral("Yes"));
}

// Catches a complete stage wiping the knockout results it now feeds.
void tst_GroupStageProgress::checkCompleteKeepsKnockout()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(writeGroups(folder, 0));
    QVERIFY(seedKnockout(folder));

    QCOMPARE(GroupStageProgress().checkCompletion().state, GroupStageProgress::State::Complete);
    QCOMPARE(StageFolder::setting(Setting::GroupsComplete), QStringLiteral("Yes"));
    QVERIFY(knockoutKept(folder));
    QCOMPARE(StageFolder::setting(Setting::QuartersComplete), QStringLiteral("Yes"));
}

// Catches a file with extra records being read as a complete or an incomplete stage.
void tst_GroupStageProgress::checkOverfullChangesNothing()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(writeGroups(folder, 0));
    QVERIFY(folder.write("groupa.res", folder.bytes("groupa.res") + "\"1\",\"1\"\r\n"));
    QVERIFY(seedKnockout(folder));
    const QByteArray settings = folder.settingsBytes();

    QCOMPARE(GroupStageProgress().checkCompletion().state, GroupStageProgress::State::Unchanged);
    QCOMPARE(folder.settingsBytes(), settings);
    QVERIFY(knockoutKept(folder));
}

void tst_GroupStageProgress::checkUnreadableChangesNothing_data()
{
    QTest::addColumn<QByteArray>("groupd");
    QTest::newRow("missing quote") << QByteArray("\"1\",\"0\"\r\n\"2\",\"1\r\n");
    QTest::newRow("missing file") << QByteArray();
}

// Catches one damaged group file wiping every knockout result as if the stage were incomplete.
void tst_GroupStageProgress::checkUnreadableChangesNothing()
{
    QFETCH(QByteArray, groupd);
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(writeGroups(folder, 0));
    QVERIFY(seedKnockout(folder));
    if (groupd.isEmpty())
        QVERIFY(QFile::remove(folder.dataPath("groupd.res")));
    else
        QVERIFY(folder.write("groupd.res", groupd));
    const QByteArray settings = folder.settingsBytes();

    const GroupStageProgress::Check check = GroupStageProgress().checkCompletion();
    QCOMPARE(check.state, GroupStageProgress::State::Unreadable);
    QCOMPARE(check.errors.size(), 1);
    QVERIFY2(check.errors.first().contains(u"groupd.res"), qPrintable(check.errors.first()));
    QCOMPARE(folder.settingsBytes(), settings);
    QVERIFY(knockoutKept(folder));
}

// Catches unlock touching the group results or the group stage's completion.
void tst_GroupStageProgress::unlockKeepsStageComplete()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(writeGroups(folder, 0));
    QVERIFY(seedKnockout(folder));
    QVERIFY(AppSettings().save(Setting::GroupsComplete, QStringLiteral("Yes")).ok());
    const QByteArray groupa = folder.bytes("groupa.res");

    QVERIFY(GroupStageProgress().unlock().isEmpty());
    QVERIFY(knockoutCleared(folder));
    QCOMPARE(StageFolder::setting(Setting::QuartersComplete), QStringLiteral("No"));
    QCOMPARE(StageFolder::setting(Setting::GroupsComplete), QStringLiteral("Yes"));
    QCOMPARE(StageFolder::setting(Setting::SemisComplete), QStringLiteral("Yes"));
    QCOMPARE(folder.bytes("groupa.res"), groupa);
}

// Catches a reset that forgets a file, a stage flag, or the champion of the results it wiped.
void tst_GroupStageProgress::resetAllClearsEverything()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(writeGroups(folder, 0));
    QVERIFY(seedKnockout(folder));
    QVERIFY(AppSettings().save(Setting::GroupsComplete, QStringLiteral("Yes")).ok());

    QVERIFY(GroupStageProgress().resetAll().isEmpty());
    for (const QString &name : kGroupFiles)
        QCOMPARE(folder.bytes(name), StageFolder::dashes(6));
    QVERIFY(knockoutCleared(folder));
    for (const Setting setting :
         {Setting::GroupsComplete, Setting::QuartersComplete, Setting::SemisComplete})
        QCOMPARE(StageFolder::setting(setting), QStringLiteral("No"));
}

// Catches a failed step stopping the rest, or a failure reported as nothing.
void tst_GroupStageProgress::resetReportsEveryFailure()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(seedKnockout(folder));
    QVERIFY(QDir(folder.path("data")).removeRecursively());

    const QStringList errors = GroupStageProgress().resetAll();
    // Four group files and four knockout files, each named with its reason.
    QCOMPARE(errors.size(), 8);
    QVERIFY2(errors.first().contains(u"groupa.res"), qPrintable(errors.first()));
    QVERIFY2(errors.last().contains(u"fina.res"), qPrintable(errors.last()));
    // The settings steps still ran.
    QCOMPARE(StageFolder::setting(Setting::GroupsComplete), QStringLiteral("No"));
    QVERIFY(StageFolder::setting(Setting::QuarterWinner1).isEmpty());
}

// Catches a wrong report name, or a name that escapes the results folder being opened.
void tst_GroupStageProgress::reportOpener_data()
{
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("away");
    QTest::addColumn<QString>("match");
    QTest::addColumn<bool>("found");
    QTest::newRow("played") << "Portugal"
                            << "Greece"
                            << "Por-Gre-g.html" << true;
    QTest::newRow("other way round") << "Greece"
                                     << "Portugal"
                                     << "Gre-Por-g.html" << false;
    QTest::newRow("no report") << "Latvia"
                               << "Germany"
                               << "Lat-Ger-g.html" << false;
    QTest::newRow("leaves the folder") << "../"
                                       << "x"
                                       << "../-x-g.html" << false;
}

void tst_GroupStageProgress::reportOpener()
{
    QFETCH(QString, home);
    QFETCH(QString, away);
    QFETCH(QString, match);
    QFETCH(bool, found);
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(QDir(folder.path({})).mkpath("results"));
    QVERIFY(QFile(folder.path("results/Por-Gre-g.html")).open(QIODevice::WriteOnly));

    MatchReportHandOver members;
    QCOMPARE(ReportOpener::prepare(members, home, away, "Luz", Stage::Group), found);
    QCOMPARE(members.teamaso1, home);
    QCOMPARE(members.teamaso2, away);
    QCOMPARE(members.stad1, QStringLiteral("Luz"));
    QCOMPARE(members.match, match);
    QVERIFY(ReportOpener::missingReportMessage().startsWith(
        QStringLiteral("You don\u00b4t have info for this match\n Download it from http")));
}

QTEST_GUILESS_MAIN(tst_GroupStageProgress)
#include "tst_groupstageprogress.moc"
