// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/GameProcessFinder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr uid_t kMe = 1000;
constexpr uid_t kSomeoneElse = 1001;

struct FakeProcess
{
    pid_t pid;
    uid_t uid;
    QStringList cmdline;
    QString comm;
    quint64 startTime;
    char state = 'S';
    QString statName = {}; // the name in the stat line, when it differs from comm
    QByteArray winePrefix = "/home/fan/.wine"; // none when null
};

const QString kOurPrefix = QStringLiteral("/home/fan/.wine");

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The files the finder reads, laid out as the kernel shows them.
bool writeProcess(const QString &root, const FakeProcess &p)
{
    const QString folder = root + QLatin1Char('/') + QString::number(p.pid);
    if (!QDir().mkpath(folder))
        return false;
    QByteArray cmdline;
    for (const QString &argument : p.cmdline)
        cmdline += argument.toLocal8Bit() + '\0';
    const QByteArray uid = QByteArray::number(p.uid);
    const QByteArray status = "Name:\t" + p.comm.toLocal8Bit() + "\nState:\t" + p.state +
                              "\nUid:\t" + uid + '\t' + uid + '\t' + uid + '\t' + uid +
                              "\nGid:\t100\t100\t100\t100\n";
    // Fields 3 to 52; field 22 is the start time.
    QByteArrayList fields;
    for (int field = 3; field <= 52; ++field)
        fields << (field == 3    ? QByteArray(1, p.state)
                   : field == 22 ? QByteArray::number(p.startTime)
                                 : QByteArray::number(field));
    const QString name = p.statName.isEmpty() ? p.comm : p.statName;
    const QByteArray stat =
        QByteArray::number(p.pid) + " (" + name.toLocal8Bit() + ") " + fields.join(' ') + '\n';
    QByteArrayList variables{"HOME=/home/fan"};
    if (!p.winePrefix.isNull())
        variables << "WINEPREFIX=" + p.winePrefix;
    variables << "LANG=C.UTF-8";
    const QByteArray environ = variables.join('\0') + '\0';
    return writeFile(folder + QStringLiteral("/environ"), environ) &&
           writeFile(folder + QStringLiteral("/cmdline"), cmdline) &&
           writeFile(folder + QStringLiteral("/comm"), p.comm.toLocal8Bit() + '\n') &&
           writeFile(folder + QStringLiteral("/status"), status) &&
           writeFile(folder + QStringLiteral("/stat"), stat);
}

const QString kWinePath = QStringLiteral("C:\\Games\\Euro2004\\Euro2004.exe");
const QString kGame = QStringLiteral("Euro2004.exe");

} // namespace

Q_DECLARE_METATYPE(QList<FakeProcess>)

class tst_GameProcessFinder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fixtureTree_data();
    void fixtureTree();
    void onlyTheGameOfOurStart_data();
    void onlyTheGameOfOurStart();
    void realProcess_data();
    void realProcess();
    void forcedWhenTermIsIgnored();
};

void tst_GameProcessFinder::fixtureTree_data()
{
    QTest::addColumn<QList<FakeProcess>>("processes");
    QTest::addColumn<int>("expected"); // 0: none

    const FakeProcess shell{50, kMe, {"/bin/bash"}, "bash", 2000};

    QTest::newRow("newest of two games") << QList<FakeProcess>{{100, kMe, {kWinePath}, kGame, 500},
                                                               shell,
                                                               {200, kMe, {kWinePath}, kGame, 900}}
                                         << 200;
    QTest::newRow("newest by start time, not pid")
        << QList<FakeProcess>{{300, kMe, {kWinePath}, kGame, 900},
                              {400, kMe, {kWinePath}, kGame, 500}}
        << 300;
    QTest::newRow("another user's newer game ignored")
        << QList<FakeProcess>{{100, kMe, {kWinePath}, kGame, 500},
                              {200, kSomeoneElse, {kWinePath}, kGame, 900}}
        << 100;
    QTest::newRow("only another user's game")
        << QList<FakeProcess>{{200, kSomeoneElse, {kWinePath}, kGame, 900}, shell} << 0;
    // Catches a name compared by its end: another program is not the game.
    QTest::newRow("another program whose name ends the same")
        << QList<FakeProcess>{{120,
                               kMe,
                               {"C:\\Games\\Patched-Euro2004.exe", "-"},
                               "Patched-Euro200",
                               700}}
        << 0;
    QTest::newRow("Linux path in the command line")
        << QList<FakeProcess>{{125, kMe, {"/games/euro/Euro2004.exe", "60"}, "sleep", 700}} << 125;
    QTest::newRow("comm alone, empty cmdline")
        << QList<FakeProcess>{{130, kMe, {}, kGame, 700}} << 130;
    QTest::newRow("wine's starter names the game later")
        << QList<FakeProcess>{{140, kMe, {"wine", kWinePath}, "wine", 700}} << 0;
    // Catches F12 missing a game whose file is named in capitals, which the start finds.
    QTest::newRow("other letter case")
        << QList<FakeProcess>{{150, kMe, {"C:\\GAMES\\EURO2004.EXE"}, "EURO2004.EXE", 700}} << 150;
    QTest::newRow("ended game not reaped yet")
        << QList<FakeProcess>{{160, kMe, {}, kGame, 900, 'Z'}, {170, kMe, {kWinePath}, kGame, 500}}
        << 170;
    QTest::newRow("parenthesis and spaces in the stat name")
        << QList<FakeProcess>{{180, kMe, {kWinePath}, kGame, 900, 'S', "Euro) S 1 2 (2004"},
                              {190, kMe, {kWinePath}, kGame, 500}}
        << 180;
    QTest::newRow("no game") << QList<FakeProcess>{shell} << 0;
}

void tst_GameProcessFinder::fixtureTree()
{
    QFETCH(QList<FakeProcess>, processes);
    QFETCH(int, expected);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const FakeProcess &process : processes)
        QVERIFY(writeProcess(root.path(), process));
    // Not every folder of /proc is a process.
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("sys"))));

    const std::optional<pid_t> found = GameProcessFinder(root.path(), kMe).newestGame();
    QCOMPARE(found.value_or(0), expected);
}

void tst_GameProcessFinder::onlyTheGameOfOurStart_data()
{
    QTest::addColumn<QList<FakeProcess>>("processes");
    QTest::addColumn<int>("expected"); // 0: none

    // Our game started at tick 600, from our prefix.
    const FakeProcess ours{100, kMe, {kWinePath}, kGame, 650};
    FakeProcess otherPrefix{200, kMe, {kWinePath}, kGame, 900};
    otherPrefix.winePrefix = "/home/fan/.wine-other";
    FakeProcess noPrefix{210, kMe, {kWinePath}, kGame, 900};
    noPrefix.winePrefix = QByteArray();
    const FakeProcess before{220, kMe, {kWinePath}, kGame, 599};
    FakeProcess sameFolder{230, kMe, {kWinePath}, kGame, 700};
    sameFolder.winePrefix = "/home/fan/./.wine/";
    FakeProcess otherCase{240, kMe, {kWinePath}, kGame, 900};
    otherCase.winePrefix = "/home/fan/.WINE";

    // Catches F12 ending the newest game anywhere: another prefix's, another display's.
    QTest::newRow("a newer game of another prefix") << QList<FakeProcess>{ours, otherPrefix} << 100;
    QTest::newRow("a newer game without a prefix") << QList<FakeProcess>{ours, noPrefix} << 100;
    QTest::newRow("a prefix differing in letter case")
        << QList<FakeProcess>{ours, otherCase} << 100;
    QTest::newRow("only another prefix's game") << QList<FakeProcess>{otherPrefix} << 0;
    // Catches a game of our prefix that was already running before our start.
    QTest::newRow("ours started before our start") << QList<FakeProcess>{before} << 0;
    QTest::newRow("started on our start's tick")
        << QList<FakeProcess>{{250, kMe, {kWinePath}, kGame, 600}} << 250;
    QTest::newRow("the prefix written another way") << QList<FakeProcess>{ours, sameFolder} << 230;
}

void tst_GameProcessFinder::onlyTheGameOfOurStart()
{
    QFETCH(QList<FakeProcess>, processes);
    QFETCH(int, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const FakeProcess &process : processes)
        QVERIFY(writeProcess(root.path(), process));
    const std::optional<pid_t> found =
        GameProcessFinder(root.path(), kMe).newestGame(GameOrigin{kOurPrefix, 600});
    QCOMPARE(found.value_or(0), expected);
}

void tst_GameProcessFinder::realProcess_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("as the game names it") << kGame;
    QTest::newRow("in capitals") << QStringLiteral("EURO2004.EXE");
}

void tst_GameProcessFinder::realProcess()
{
    QFETCH(QString, fileName);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString game = dir.filePath(fileName);
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), game));

    QProcess process;
    process.start(game, {QStringLiteral("60")});
    QVERIFY(process.waitForStarted());
    const pid_t pid = pid_t(process.processId());

    QCOMPARE(GameProcessFinder().newestGame().value_or(0), pid);
    const Status ended = GameProcessFinder::end(pid);
    QVERIFY2(ended.ok(), qPrintable(ended.error()));
    QVERIFY(process.waitForFinished(5000));
    QCoreApplication::processEvents(); // the pending force sees the end and lets go
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QVERIFY(GameProcessFinder().newestGame() != pid);
    // Ending it again finds nothing to end, which is no failure.
    QVERIFY(GameProcessFinder::end(pid).ok());
}

// A game that does not answer the polite request is forced after the grace period.
void tst_GameProcessFinder::forcedWhenTermIsIgnored()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString game = dir.filePath(kGame);
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), game));

    // An ignored signal stays ignored across exec.
    QProcess process;
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("trap '' TERM; exec \"$0\" 60"), game});
    QVERIFY(process.waitForStarted());
    const pid_t pid = pid_t(process.processId());
    QTRY_COMPARE(GameProcessFinder().newestGame().value_or(0), pid);

    QElapsedTimer timer;
    timer.start();
    const Status ended = GameProcessFinder::end(pid, std::chrono::milliseconds(300));
    QVERIFY2(ended.ok(), qPrintable(ended.error()));
    // The caller is not held up: the force comes later, from the event loop.
    QVERIFY(timer.elapsed() < 300);
    QVERIFY(!process.waitForFinished(100));
    QTRY_COMPARE_WITH_TIMEOUT(process.state(), QProcess::NotRunning, 5000);
    QVERIFY(timer.elapsed() >= 300);
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
}

QTEST_GUILESS_MAIN(tst_GameProcessFinder)
#include "tst_gameprocessfinder.moc"
