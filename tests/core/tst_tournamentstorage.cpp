// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TournamentStorage.h"

#include "ScratchMount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray kGroupA = "\"Group A\"\r\n"
                           "\"Russia\",\"Spain\",\"Greece\",\"Portugal\"\r\n"
                           "\"Luz\",\"16/06 19:45\"\r\n"
                           "\"Bessa\",\"16/06 17:00\"\r\n"
                           "\"Alvalade\",\"20/06 19:45\"\r\n"
                           "\"Faro-Loul\xe9\",\"20/06 19:45\"\r\n"
                           "\"Faro-Loul\xe9\",\"12/06 19:45\"\r\n"
                           "\"Dragao\",\"12/06 17:00\"\r\n";

} // namespace

class tst_TournamentStorage : public QObject
{
    Q_OBJECT

public:
    static void initMain() { ScratchMount::enterPrivateNamespace(); }

private Q_SLOTS:
    void init();
    void groupFixtureLayouts_data();
    void groupFixtureLayouts();
    void groupFixtureErrors();
    void knockoutFixtures();
    void writeThenRead();
    void emptyScoresAreEntered();
    void resetWritesDashRecords();
    void countFailsOnUnreadableFile();
    void failedWriteNamesFileAndKeepsOldContent();
    void namesFromOtherFileSystems();
    void sameContentIsNotRewritten();
    void damagedUserCopyIsTheOneNamed_data();
    void damagedUserCopyIsTheOneNamed();
    void buildFolderResultsReadWhenInstalled();
    void writeOnAFaultyDisk_data();
    void writeOnAFaultyDisk();

private:
    void put(const QString &name, const QByteArray &bytes);
    QByteArray contents(const QString &name) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TournamentStorage> m_storage;
};

void tst_TournamentStorage::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("data")));
    m_storage = std::make_unique<TournamentStorage>(AppPaths(m_dir->path()));
}

void tst_TournamentStorage::put(const QString &name, const QByteArray &bytes)
{
    QFile file(m_dir->filePath(QStringLiteral("data/") + name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray tst_TournamentStorage::contents(const QString &name) const
{
    QFile file(m_dir->filePath(QStringLiteral("data/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_TournamentStorage::groupFixtureLayouts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QChar>("letter");

    QTest::newRow("as shipped") << kGroupA << QChar(u'A');
    QByteArray oneLine = kGroupA;
    oneLine.replace("\r\n", ",");
    QTest::newRow("all records on one line") << oneLine << QChar(u'A');
    QByteArray teamsOnLines = kGroupA;
    teamsOnLines.replace("\",\"Spain\",\"", "\"\n\"Spain\"\r\"");
    QTest::newRow("teams on separate lines, mixed line ends") << teamsOnLines << QChar(u'A');
    QByteArray lowerTitle = kGroupA;
    lowerTitle.replace("Group A", "group a");
    QTest::newRow("title letter kept as written") << lowerTitle << QChar(u'a');
}

// Only the sequence of fields matters; the title's last character is shown unchanged.
void tst_TournamentStorage::groupFixtureLayouts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QChar, letter);
    put(QStringLiteral("groupa.txt"), bytes);

    const Result<GroupFixture> group = m_storage->readGroupFixture(u'a');
    QVERIFY2(group.ok(), qPrintable(group.error()));
    QCOMPARE(group.value().titleLetter, letter);
    QCOMPARE(group.value().teams, (QStringList{"Russia", "Spain", "Greece", "Portugal"}));
    QCOMPARE(group.value().fixtures.size(), 6);
    QCOMPARE(group.value().fixtures.at(0), (Fixture{"Luz", "16/06 19:45"}));
    QCOMPARE(group.value().fixtures.at(3).stadium, QStringLiteral("Faro-Loul\u00e9"));
    QCOMPARE(group.value().fixtures.at(5), (Fixture{"Dragao", "12/06 17:00"}));
}

// A missing or short fixture file is an error naming the file, never a half-filled group.
void tst_TournamentStorage::groupFixtureErrors()
{
    Result<GroupFixture> missing = m_storage->readGroupFixture(u'b');
    QVERIFY(!missing.ok());
    QVERIFY(missing.error().contains(QStringLiteral("groupb.txt")));

    put(QStringLiteral("groupb.txt"), kGroupA.left(kGroupA.indexOf("\"Dragao\"")));
    Result<GroupFixture> shortFile = m_storage->readGroupFixture(u'b');
    QVERIFY(!shortFile.ok());
    QVERIFY(shortFile.error().contains(QStringLiteral("groupb.txt")));
    QVERIFY(shortFile.error().contains(QStringLiteral("15 of 17")));
}

void tst_TournamentStorage::knockoutFixtures()
{
    put(QStringLiteral("semi.txt"),
        "\"Alvalade\",\"30/06 19:45\"\r\n\"Dragao\",\"01/07 19:45\"\r\n");
    const QString name = TournamentStorage::stageFixtureName(Stage::SemiFinals);
    const Result<QList<Fixture>> semis = m_storage->readKnockoutFixtures(name, 2);
    QVERIFY(semis.ok());
    QCOMPARE(semis.value(),
             (QList<Fixture>{{"Alvalade", "30/06 19:45"}, {"Dragao", "01/07 19:45"}}));
    QVERIFY(!m_storage->readKnockoutFixtures(name, 3).ok());
}

// The written file has one record per line, two quoted fields, CR LF after every line.
void tst_TournamentStorage::writeThenRead()
{
    const QString path = TournamentStorage::groupResultsName(u'a');
    const QList<ScorePair> scores = {{"1", "2"}, {"-", "-"}, {"0", "0"},
                                     {"9", "-"}, {"x", "3"}, {"-", "-"}};
    QVERIFY(m_storage->writeResults(path, scores).ok());
    QCOMPARE(contents(QStringLiteral("groupa.res")),
             QByteArray("\"1\",\"2\"\r\n\"-\",\"-\"\r\n\"0\",\"0\"\r\n\"9\",\"-\"\r\n"
                        "\"x\",\"3\"\r\n\"-\",\"-\"\r\n"));
    const Result<QList<ScorePair>> back = m_storage->readResults(path, 6);
    QVERIFY(back.ok());
    // A field that is no score reads as not played.
    QList<ScorePair> read = scores;
    read[4].home = QStringLiteral("-");
    QCOMPARE(back.value(), read);
}

// Fields an older version wrote for emptied boxes or letters: read as not played, counted as no
// score, and counted apart so an opening can leave what they completed alone.
void tst_TournamentStorage::emptyScoresAreEntered()
{
    put(QStringLiteral("fina.res"), "\"\",\"\"\r\n\"a\",\"2\"\r\n\"-\",\"10\"\r\n");
    const QString path = TournamentStorage::stageResultsName(Stage::Final);
    QCOMPARE(m_storage->readResults(path, 3).value(),
             (QList<ScorePair>{{"-", "-"}, {"-", "2"}, {"-", "10"}}));
    QCOMPARE(m_storage->countEnteredScores({path}).value(), 2);
    QCOMPARE(m_storage->countOldFields({path}).value(), 3);
}

// 3rd.res is written by every reset though nothing reads it.
void tst_TournamentStorage::resetWritesDashRecords()
{
    const QString third = TournamentStorage::stageResultsName(Stage::ThirdPlace);
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("data/3rd.res"))));
    QVERIFY(m_storage->resetResults(third, 1).ok());
    QCOMPARE(contents(QStringLiteral("3rd.res")), QByteArray("\"-\",\"-\"\r\n"));

    const QString quarters = TournamentStorage::stageResultsName(Stage::QuarterFinals);
    QVERIFY(m_storage->resetResults(quarters, 4).ok());
    QCOMPARE(contents(QStringLiteral("4tos.res")), QByteArray("\"-\",\"-\"\r\n").repeated(4));
    QCOMPARE(m_storage->countEnteredScores({quarters, third}).value(), 0);
}

// A file that cannot be read gives no count at all: counted as far as it goes it would pass for
// an incomplete stage, whose check wipes every later result.
void tst_TournamentStorage::countFailsOnUnreadableFile()
{
    put(QStringLiteral("groupa.res"), QByteArray("\"1\",\"0\"\r\n").repeated(6));
    put(QStringLiteral("groupc.res"), QByteArray("\"2\",\"2\"\r\n").repeated(6));
    put(QStringLiteral("groupd.res"), "\"1\",\"-\"\r\n\"-\",\"-\"\r\n\"3\",\"0");
    const QStringList files = TournamentStorage::groupResultNames();

    const Result<int> missing = m_storage->countEnteredScores(files);
    QVERIFY(!missing.ok());
    QVERIFY2(missing.error().contains(u"groupb.res"), qPrintable(missing.error()));
    put(QStringLiteral("groupb.res"), QByteArray("\"-\",\"-\"\r\n").repeated(6));
    const Result<int> torn = m_storage->countEnteredScores(files);
    QVERIFY(!torn.ok());
    QVERIFY2(torn.error().contains(u"groupd.res"), qPrintable(torn.error()));

    // Whole but short: six fields where twelve belong.
    put(QStringLiteral("groupd.res"), QByteArray("\"1\",\"0\"\r\n").repeated(3));
    QCOMPARE(m_storage->countEnteredScores(files).value(), 12 + 0 + 12 + 6);
    const Result<int> shortFile = m_storage->countEnteredScores(files, 12);
    QVERIFY(!shortFile.ok());
    QVERIFY2(shortFile.error().contains(u"groupd.res"), qPrintable(shortFile.error()));
}

void tst_TournamentStorage::failedWriteNamesFileAndKeepsOldContent()
{
    const QString name = TournamentStorage::groupResultsName(u'a');
    const QString path = m_dir->filePath(QStringLiteral("data/groupa.res"));
    QVERIFY(m_storage->resetResults(name, 6).ok());
    const QByteArray before = contents(QStringLiteral("groupa.res"));

    const Status refused = m_storage->writeResults(name, {{"\"", "1"}});
    QVERIFY(!refused.ok());
    QVERIFY(refused.error().contains(path));
    QCOMPARE(contents(QStringLiteral("groupa.res")), before);

    // Root ignores read-only folders, so a missing folder stands in for an unwritable one.
    QVERIFY(QDir(m_dir->path()).rename(QStringLiteral("data"), QStringLiteral("gone")));
    const Status failed = m_storage->writeResults(name, QList<ScorePair>(6, ScorePair::unplayed()));
    QVERIFY(!failed.ok());
    QVERIFY(failed.error().startsWith(QStringLiteral("Cannot write ") + path));
}

// Files copied from a case-blind system still load and save in place; names that would leave
// the data folder are refused.
void tst_TournamentStorage::namesFromOtherFileSystems()
{
    put(QStringLiteral("GROUPA.RES"), QByteArray("\"2\",\"1\"\r\n").repeated(6));
    const QString name = TournamentStorage::groupResultsName(u'a');
    QCOMPARE(m_storage->readResults(name, 6).value().at(0), (ScorePair{"2", "1"}));
    QVERIFY(m_storage->writeResults(name, QList<ScorePair>(6, ScorePair::unplayed())).ok());
    QCOMPARE(contents(QStringLiteral("GROUPA.RES")), QByteArray("\"-\",\"-\"\r\n").repeated(6));
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("data/groupa.res"))));

    QVERIFY(!m_storage->readResults(QStringLiteral("../groupa.res"), 6).ok());
    QVERIFY(!m_storage->writeResults(QStringLiteral("../escape.res"), {}).ok());
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("escape.res"))));
}

// Every check of an incomplete group stage resets the knockout files; rewriting identical bytes
// would sync the disk on every key press.
void tst_TournamentStorage::sameContentIsNotRewritten()
{
    const QString name = TournamentStorage::stageResultsName(Stage::QuarterFinals);
    QVERIFY(m_storage->resetResults(name, 4).ok());
    QFile file(m_dir->filePath(QStringLiteral("data/4tos.res")));
    const QDateTime old(QDate(2004, 6, 24), QTime(19, 45), Qt::UTC);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    file.close();

    QVERIFY(m_storage->resetResults(name, 4).ok());
    QCOMPARE(QFileInfo(file).lastModified().toUTC(), old);
    QVERIFY(m_storage->writeResults(name, {{"2", "2"}, {"-", "-"}, {"-", "-"}, {"-", "-"}}).ok());
    QVERIFY(QFileInfo(file).lastModified().toUTC() != old);
    QCOMPARE(m_storage->readResults(name, 4).value().at(0), (ScorePair{"2", "2"}));
}

void tst_TournamentStorage::damagedUserCopyIsTheOneNamed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ends early") << QByteArray("\"1\",\"0\"\r\n");
    QTest::newRow("quote left open") << QByteArray("\"1\",\"0\"\r\n\"2\",\"1");
}

// Installed, the user's copy is read before the shipped one: when it is damaged, the message
// must send him to his own file, not to the intact one under the prefix.
void tst_TournamentStorage::damagedUserCopyIsTheOneNamed()
{
    QFETCH(QByteArray, bytes);
    const QString name = QStringLiteral("semi.res");
    put(name, "\"-\",\"-\"\r\n\"-\",\"-\"\r\n");
    QTemporaryDir user;
    QVERIFY(QDir(user.path()).mkdir(QStringLiteral("data")));
    const QString userFile = user.filePath(QStringLiteral("data/") + name);
    QFile file(userFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    const TournamentStorage installed(AppPaths(m_dir->path(), user.path()));
    const Result<QList<ScorePair>> read = installed.readResults(name, 2);
    QVERIFY(!read);
    QVERIFY2(read.error().contains(userFile), qPrintable(read.error()));
    const Result<int> count = installed.countEnteredScores({name}, 4);
    QVERIFY(!count);
    QVERIFY2(count.error().contains(userFile), qPrintable(count.error()));
}

// Results typed into a build-folder copy, copied into the user's folder, are read unchanged.
void tst_TournamentStorage::buildFolderResultsReadWhenInstalled()
{
    const QString name = QStringLiteral("fina.res");
    const QList<ScorePair> typed = {{QStringLiteral("0"), QStringLiteral("1")}};
    QVERIFY(m_storage->writeResults(name, typed));

    QTemporaryDir shipped;
    QTemporaryDir user;
    QVERIFY(QDir(shipped.path()).mkdir(QStringLiteral("data")));
    QVERIFY(QDir(user.path()).mkdir(QStringLiteral("data")));
    QVERIFY(QFile::copy(m_dir->filePath(QStringLiteral("data/") + name),
                        user.filePath(QStringLiteral("data/") + name)));
    const TournamentStorage installed(AppPaths(shipped.path(), user.path()));
    const Result<QList<ScorePair>> read = installed.readResults(name, 1);
    QVERIFY2(read, qPrintable(read.error()));
    QCOMPARE(read.value(), typed);
}

void tst_TournamentStorage::writeOnAFaultyDisk_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<bool>("installed"); // the user's folder, not there yet, is on the mount
    QTest::newRow("read-only folder") << false << false;
    QTest::newRow("full file system") << true << false;
    QTest::newRow("installed, read-only home") << false << true;
    QTest::newRow("installed, full home") << true << true;
}

// Catches a failed save reported as done, a message without the file or the system's reason (a
// folder that cannot be made told as a missing one), a result file cut short, and a temporary
// file left behind taking the last of the disk.
void tst_TournamentStorage::writeOnAFaultyDisk()
{
    QFETCH(bool, full);
    QFETCH(bool, installed);
    ScratchMount mount;
    SCRATCH_MOUNT_OR_SKIP(mount);
    QTemporaryDir shipped;
    const QString seeded = installed ? shipped.path() : mount.path();
    QVERIFY(QDir(seeded).mkdir(QStringLiteral("data")));
    const QString groupA = TournamentStorage::groupResultsName(u'a');
    const QList<ScorePair> saved{{"1", "0"}, {"2", "2"}, {"-", "-"}};
    QVERIFY(TournamentStorage(AppPaths(seeded)).writeResults(groupA, saved).ok());
    const AppPaths paths = installed
                               ? AppPaths(shipped.path(), mount.filePath(QStringLiteral("user")))
                               : AppPaths(mount.path());
    const TournamentStorage storage(paths);
    if (!installed)
        QVERIFY(storage.resetResults(TournamentStorage::stageResultsName(Stage::Final), 1).ok());
    QVERIFY2(full ? mount.fill() : mount.setReadOnly(true), qPrintable(mount.error()));
    const QMap<QString, QByteArray> before = mount.files();
    const QString reason = full ? ScratchMount::fullReason() : ScratchMount::readOnlyReason();

    const Status changed = storage.writeResults(groupA, {{"3", "1"}, {"2", "2"}, {"-", "-"}});
    QVERIFY(!changed.ok());
    const QString groupAPath = paths.writable({QStringLiteral("data"), groupA});
    QVERIFY2(changed.error() == QStringLiteral("Cannot write %1: %2").arg(groupAPath, reason),
             qPrintable(changed.error()));

    // A file the disk has never held fails the same way, and is not left there empty.
    const QString semis = TournamentStorage::stageResultsName(Stage::SemiFinals);
    const Status fresh = storage.resetResults(semis, 2);
    QVERIFY(!fresh.ok());
    QVERIFY2(fresh.error() == QStringLiteral("Cannot write %1: %2")
                                  .arg(paths.writable({QStringLiteral("data"), semis}), reason),
             qPrintable(fresh.error()));

    QCOMPARE(mount.files(), before);
    QCOMPARE(storage.readResults(groupA, 3).value(), saved);
}

QTEST_GUILESS_MAIN(tst_TournamentStorage)
#include "tst_tournamentstorage.moc"
