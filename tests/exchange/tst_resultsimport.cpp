// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ResultsImport.h"

#include "SourceTree.h"
#include "StageFolder.h"
#include "core/Clock.h"
#include "exchange/FootballTxtMatcher.h"
#include "exchange/FootballTxtReader.h"
#include "exchange/FootballTxtWriter.h"
#include "exchange/TournamentExport.h"
#include "exchange/TournamentSnapshot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

QString realText()
{
    QFile file(SourceTree::path(u"/tests/data/exchange/euro2004.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The real file's lines before its first round, then the rounds named, each with its lines.
QString realRounds(const QStringList &rounds)
{
    const QStringList lines = realText().split(u'\n');
    QString text;
    QString round;
    for (const QString &line : lines) {
        if (line.startsWith(u"\u25aa"))
            round = line.mid(1).trimmed();
        if (round.isEmpty() || rounds.contains(round))
            text += line + u'\n';
    }
    return text;
}

const QStringList kGroups = {"Group A", "Group B", "Group C", "Group D"};

QString writeText(const StageFolder &folder, const QString &name, const QString &text)
{
    const QString path = folder.path(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        return {};
    return path;
}

// Every result file and the settings, byte for byte.
QMap<QString, QByteArray> tournamentBytes(const StageFolder &folder)
{
    QMap<QString, QByteArray> bytes;
    for (const QString &name : QDir(folder.path(QStringLiteral("data")))
                                   .entryList({QStringLiteral("*.res")}, QDir::Files))
        bytes.insert(name, folder.bytes(name));
    bytes.insert(QStringLiteral("settings.conf"), folder.settingsBytes());
    return bytes;
}

// The results and the keys they decide, without the order the settings file keeps them in.
QMap<QString, QByteArray> tournamentState(const StageFolder &folder)
{
    QMap<QString, QByteArray> state = tournamentBytes(folder);
    state.remove(QStringLiteral("settings.conf"));
    for (const Setting key :
         {Setting::GroupsComplete, Setting::QuartersComplete, Setting::QuarterWinner1,
          Setting::QuarterWinner2, Setting::QuarterWinner3, Setting::QuarterWinner4,
          Setting::SemisComplete, Setting::SemiWinner1, Setting::SemiWinner2, Setting::SemiLoser1,
          Setting::SemiLoser2, Setting::Champion}) {
        const SettingName &name = AppSettings::name(key);
        state.insert(name.section + u'/' + name.key,
                     AppSettings().get(key, QStringLiteral("<absent>")).toUtf8());
    }
    return state;
}

QStringList backups(const StageFolder &folder)
{
    return QDir(folder.path(QStringLiteral("backups"))).entryList(QDir::Files, QDir::Name);
}

} // namespace

class tst_ResultsImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void realFileGivesTheRealTournament();
    void refusedFilesChangeNothing_data();
    void refusedFilesChangeNothing();
    void unlistedFixturesAreNotPlayed();
    void exportReimportsToTheSameTournament_data();
    void exportReimportsToTheSameTournament();
    void failedStepPutsTheOldTournamentBack();
    void writtenTournamentMatchesItself();
};

void tst_ResultsImport::init()
{
    Clock::setSource([] { return QDateTime(QDate(2004, 7, 5), QTime(10, 0)); });
}

void tst_ResultsImport::cleanup()
{
    Clock::setSource({});
}

// Catches a shoot-out stored as the draw (or as the shoot-out alone), a silver goal lost, a
// winner key or champion the rules would not have written, and a backup that is missing or not
// the tournament as it was.
void tst_ResultsImport::realFileGivesTheRealTournament()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    const QString path = writeText(folder, QStringLiteral("euro.txt"), realText());
    const Result<ResultsImport::Done> done = ResultsImport().run(path);
    QVERIFY2(done, qPrintable(done.error()));
    QCOMPARE(done.value().champion, QStringLiteral("Greece"));
    QCOMPARE(done.value().listed, 31);

    // Group A in fixture order: Russia-Portugal, Greece-Spain, Spain-Portugal, Russia-Greece,
    // Spain-Russia, Portugal-Greece.
    QCOMPARE(folder.bytes(QStringLiteral("groupa.res")),
             StageFolder::resultBytes(
                 {{"0", "2"}, {"1", "1"}, {"0", "1"}, {"2", "1"}, {"1", "0"}, {"1", "2"}}));
    QCOMPARE(folder.bytes(QStringLiteral("4tos.res")),
             StageFolder::resultBytes({{"8", "7"}, {"0", "1"}, {"4", "5"}, {"3", "0"}}));
    QCOMPARE(folder.bytes(QStringLiteral("semi.res")),
             StageFolder::resultBytes({{"2", "1"}, {"1", "0"}}));
    QCOMPARE(folder.bytes(QStringLiteral("fina.res")), StageFolder::resultBytes({{"0", "1"}}));
    QCOMPARE(StageFolder::setting(Setting::GroupsComplete), QStringLiteral("Yes"));
    QCOMPARE(StageFolder::setting(Setting::QuartersComplete), QStringLiteral("Yes"));
    QCOMPARE(StageFolder::setting(Setting::SemisComplete), QStringLiteral("Yes"));
    QCOMPARE(StageFolder::setting(Setting::QuarterWinner1), QStringLiteral("Portugal"));
    QCOMPARE(StageFolder::setting(Setting::QuarterWinner2), QStringLiteral("Greece"));
    QCOMPARE(StageFolder::setting(Setting::QuarterWinner3), QStringLiteral("Netherlands"));
    QCOMPARE(StageFolder::setting(Setting::QuarterWinner4), QStringLiteral("Czech Republic"));
    QCOMPARE(StageFolder::setting(Setting::SemiWinner1), QStringLiteral("Portugal"));
    QCOMPARE(StageFolder::setting(Setting::SemiLoser2), QStringLiteral("Czech Republic"));
    QCOMPARE(StageFolder::setting(Setting::Champion), QStringLiteral("Greece"));

    // The backup is the fresh tournament, and importing it back gives that tournament again.
    QCOMPARE(backups(folder),
             QStringList{QStringLiteral("results-before-import-20040705-100000.txt")});
    QCOMPARE(done.value().backupPath,
             folder.path(QStringLiteral("backups/results-before-import-20040705-100000.txt")));
    const Result<TournamentScores> backup = ResultsImport().read(done.value().backupPath);
    QVERIFY2(backup, qPrintable(backup.error()));
    QCOMPARE(backup.value(), TournamentScores::unplayed());

    // A second import within the same second keeps the first backup.
    QVERIFY(ResultsImport().run(path));
    QCOMPARE(backups(folder).size(), 2);
}

// Catches a file that is not this tournament getting in, in part or whole, and a refusal that
// does not say where and why.
void tst_ResultsImport::refusedFilesChangeNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");

    const QString groups = realRounds(kGroups);
    QTest::newRow("unknown team") << "June 12  Portugal 1-2 Narnia" << 1
                                  << "unknown team \"Narnia\"";
    QTest::newRow("teams of two groups")
        << QString("\u25aa Group A\nPortugal 1-2 France") << 2 << "not a group match of Euro 2004";
    QTest::newRow("group match under another group")
        << QString("\u25aa Group B\nPortugal 1-2 Greece") << 2 << "a Group A match";
    QTest::newRow("no such quarter-final")
        << groups + QString("\u25aa Quarter-finals\nPortugal 1-0 Greece") << 88
        << "not a quarter-final of Euro 2004";
    QTest::newRow("quarter-final before the groups end")
        << realRounds({"Group A", "Group B", "Quarter-finals"}) << 58
        << "the quarter-finals are played once every group match has its result";
    QTest::newRow("round the tournament did not have")
        << QString("\u25aa Round of 16\nPortugal 1-0 Greece") << 2 << "had no \"Round of 16\"";
    QTest::newRow("score that is no number") << "Portugal 1-b Greece" << 1 << "not a number";
    QTest::newRow("malformed line") << "Group A\nPortugal against Greece" << 2 << "is not a match";
    QTest::newRow("no fixture at all") << "= Euro 2004\n# nothing yet\n"
                                       << 0 << "lists no match of Euro 2004";
    QTest::newRow("wrong group") << "Group A |  Portugal  Greece  Spain  France" << 1
                                 << "Group A of Euro 2004 was";
    QTest::newRow("listed twice") << "Portugal 1-2 Greece\nGreece 2-1 Portugal" << 2
                                  << "listed twice: also on line 1";
    QTest::newRow("shoot-out in a group match")
        << "\u25aa Group A\nPortugal 2-2 Greece (aet, 4-3 pen)" << 2 << "a group match has no";
}

void tst_ResultsImport::refusedFilesChangeNothing()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, reason);
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(ResultsImport().run(writeText(folder, QStringLiteral("real.txt"), realText())));
    const QMap<QString, QByteArray> before = tournamentBytes(folder);
    const QStringList backupsBefore = backups(folder);

    const QString path = writeText(folder, QStringLiteral("bad.txt"), text);
    const Result<ResultsImport::Done> done = ResultsImport().run(path);
    QVERIFY(!done);
    const QString where = line > 0 ? QStringLiteral("%1, line %2: ").arg(path).arg(line)
                                   : path + QStringLiteral(": ");
    QVERIFY2(done.error().startsWith(where), qPrintable(done.error()));
    QVERIFY2(done.error().contains(reason), qPrintable(done.error()));
    QCOMPARE(tournamentBytes(folder), before);
    QCOMPARE(backups(folder), backupsBefore);
}

// Catches fixtures the file leaves out keeping their old scores, and a knockout kept after the
// group stage it hangs on became incomplete.
void tst_ResultsImport::unlistedFixturesAreNotPlayed()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(ResultsImport().run(writeText(folder, QStringLiteral("real.txt"), realText())));
    const Result<ResultsImport::Done> done =
        ResultsImport().run(writeText(folder, QStringLiteral("a.txt"), realRounds({"Group A"})));
    QVERIFY2(done, qPrintable(done.error()));
    QCOMPARE(done.value().listed, 6);
    QVERIFY(done.value().champion.isEmpty());
    QCOMPARE(folder.bytes(QStringLiteral("groupa.res")),
             StageFolder::resultBytes(
                 {{"0", "2"}, {"1", "1"}, {"0", "1"}, {"2", "1"}, {"1", "0"}, {"1", "2"}}));
    for (const char *name : {"groupb.res", "groupc.res", "groupd.res"})
        QCOMPARE(folder.bytes(QString::fromLatin1(name)), StageFolder::dashes(6));
    QCOMPARE(folder.bytes(QStringLiteral("4tos.res")), StageFolder::dashes(4));
    QCOMPARE(folder.bytes(QStringLiteral("fina.res")), StageFolder::dashes(1));
    QCOMPARE(StageFolder::setting(Setting::QuartersComplete), QStringLiteral("No"));
    QCOMPARE(AppSettings().get(Setting::Champion, QStringLiteral("<absent>")),
             QStringLiteral("<absent>"));
}

// Catches an export that reads back as another tournament: a side, a shoot-out total or an
// unfinished round lost on the way out or in.
void tst_ResultsImport::exportReimportsToTheSameTournament_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("the real tournament") << realText();
    QTest::newRow("nothing played") << QString("= Euro 2004\n\u25aa Group A\nPortugal v Greece\n");
    QTest::newRow("group stage only") << realRounds(kGroups);
    QTest::newRow("two groups") << realRounds({"Group C", "Group D"});
    QTest::newRow("quarter-finals, one drawn")
        << realRounds(kGroups) +
               QString("\u25aa Quarter-finals\nPortugal 2-2 England\nFrance 0-1 Greece\n");
    // Two-digit scores must keep the space that parts them from the name after them.
    QTest::newRow("wide scores")
        << realRounds(kGroups) +
               QString("\u25aa Quarter-finals\nPortugal 5-5 England (aet, 9-8 pen)\n"
                       "France 10-11 Greece\n");
    QTest::newRow("up to the semi-finals") << realRounds(
        {"Group A", "Group B", "Group C", "Group D", "Quarter-finals", "Semi-finals"});
}

void tst_ResultsImport::exportReimportsToTheSameTournament()
{
    QFETCH(QString, text);
    QMap<QString, QByteArray> original;
    QString exported;
    {
        StageFolder folder;
        QVERIFY(folder.ok());
        const Result<ResultsImport::Done> done =
            ResultsImport().run(writeText(folder, QStringLiteral("in.txt"), text));
        QVERIFY2(done, qPrintable(done.error()));
        original = tournamentState(folder);
        exported = folder.path(QStringLiteral("out.txt"));
        const Status written = TournamentExport().writeResults(exported);
        QVERIFY2(written, qPrintable(written.error()));
        QFile copy(exported);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        exported = QString::fromUtf8(copy.readAll());
    }
    StageFolder fresh;
    QVERIFY(fresh.ok());
    const Result<ResultsImport::Done> again =
        ResultsImport().run(writeText(fresh, QStringLiteral("again.txt"), exported));
    QVERIFY2(again, qPrintable(again.error() + u'\n' + exported));
    QCOMPARE(tournamentState(fresh), original);
}

// Catches a half-applied import left behind when a step fails: the group files written, the
// knockout not. The settings store cannot be written (its lock is a folder), so the first key
// the rules save fails after the group files are already new.
void tst_ResultsImport::failedStepPutsTheOldTournamentBack()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(ResultsImport().run(writeText(folder, QStringLiteral("real.txt"), realText())));
    const QMap<QString, QByteArray> before = tournamentBytes(folder);
    const QString lock = folder.path(QStringLiteral("settings.conf.lock"));
    QVERIFY(!QFileInfo::exists(lock) || QFile::remove(lock));
    QVERIFY(QDir().mkpath(lock));

    const QString path =
        writeText(folder, QStringLiteral("other.txt"), realRounds({"Group C", "Group D"}));
    const Result<ResultsImport::Done> done = ResultsImport().run(path);
    QVERIFY(!done);
    QVERIFY2(done.error().contains(QStringLiteral("failed and was undone")),
             qPrintable(done.error()));
    QVERIFY2(done.error().contains(QStringLiteral("settings.conf")), qPrintable(done.error()));
    QCOMPARE(tournamentBytes(folder), before);
}

// Catches the writer and the reader disagreeing on a line: every written match must be read as
// the same fixture with the same score, and only undecided ones left out.
void tst_ResultsImport::writtenTournamentMatchesItself()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    const Result<TournamentFixtures> fixtures = TournamentFixtures::read(TournamentStorage());
    QVERIFY(fixtures);
    const FootballTxtReader::Parsed real = FootballTxtReader::parse(realText());
    const FootballTxtMatcher::Matched matched =
        FootballTxtMatcher::match(real.document, fixtures.value());
    QVERIFY2(matched.ok(), qPrintable(matched.error));

    const QString written =
        FootballTxtWriter::write(TournamentSnapshot::decide(fixtures.value(), matched.scores));
    const FootballTxtReader::Parsed reread = FootballTxtReader::parse(written);
    QVERIFY2(reread.ok(), qPrintable(reread.error));
    const FootballTxtMatcher::Matched again =
        FootballTxtMatcher::match(reread.document, fixtures.value());
    QVERIFY2(again.ok(), qPrintable(again.error));
    QCOMPARE(again.scores, matched.scores);
    QCOMPARE(again.listed, 31);
    QVERIFY(written.contains(QStringLiteral("Portugal         8-7 England")));
}

QTEST_GUILESS_MAIN(tst_ResultsImport)
#include "tst_resultsimport.moc"
