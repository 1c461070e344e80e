// SPDX-License-Identifier: GPL-3.0-or-later
// The one roster reader: damaged files give what they can, and the file is parsed again exactly
// when it changed, so no reader works from a stale squad nor pays for an unchanged one.
#include "browse/RosterFile.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

QByteArray record(const char *code, const char *number, const char *name, const char *sentOff = "0")
{
    return QByteArray("\"") + code + "\"," + number + ",\"" + name +
           "\",\"FW\",\"01/01/1980\",180,75,10,\"Club\",0,1,0," + sentOff + "\r\n";
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// The reader does not trust a file changed within its clock's grain. Its clock here is set from
// the file's own times, so no test waits for the grain to pass.
struct TestClock
{
    qint64 now = 0;
    RosterFile::WallClock clock()
    {
        return [this] { return now; };
    }
    // The moment of the file's last change.
    bool at(const QString &path)
    {
        struct stat info
        {
        };
        if (::stat(QFile::encodeName(path).constData(), &info) != 0)
            return false;
        now = qMax(qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
                   qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec);
        return true;
    }
    // A second after the file's last change.
    bool settledAfter(const QString &path)
    {
        const bool ok = at(path);
        now += 1'000'000'000;
        return ok;
    }
};

} // namespace

class tst_RosterFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void unchangedFileIsNotParsedAgain();
    void changedFileIsReadAgain_data();
    void changedFileIsReadAgain();
    void missingFileFindsNoOne();
};

void tst_RosterFile::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("found"); // name of GRE 9, empty when not found
    QTest::addColumn<bool>("clean");

    const QByteArray two = record("POR", "7", "Luis Figo") + record("GRE", "9", "Charisteas");
    QTest::newRow("clean") << two << 2 << "Charisteas" << true;
    QTest::newRow("no final line end") << two.chopped(2) << 2 << "Charisteas" << true;
    QTest::newRow("truncated last record")
        << two + "\"GRE\",10,\"Karagounis\"" << 2 << "Charisteas" << false;
    QTest::newRow("cut inside a quote") << two + "\"GRE\",10,\"Kara" << 2 << "Charisteas" << false;
    QTest::newRow("shirt number no number")
        << record("GRE", "nine", "Nobody") + two << 3 << "Charisteas" << false;
    QTest::newRow("sendings-off past 16 bits")
        << record("GRE", "9", "Charisteas", "40000") << 1 << "Charisteas" << false;
    QTest::newRow("field past 64 KB")
        << record("POR", "7", QByteArray(70000, 'x').constData()) + record("GRE", "9", "Charisteas")
        << 2 << "Charisteas" << true;
    QTest::newRow("lower-case code is another team")
        << record("gre", "9", "Charisteas") << 1 << "" << true;
    QTest::newRow("empty") << QByteArray() << 0 << "" << true;
    // Catches the reader dropping a last record whose last field is empty: the player stays,
    // only his sendings-off are unknown.
    QTest::newRow("last record ends in an empty field")
        << record("POR", "7", "Luis Figo") + record("GRE", "9", "Charisteas", "") << 2
        << "Charisteas" << false;
}

// Catches a damaged record taking the readable players with it, or a crash on odd input.
void tst_RosterFile::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, players);
    QFETCH(QString, found);
    QFETCH(bool, clean);
    // Read from a file on disk, as every window reads it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("roosters.txt"));
    QVERIFY(write(path, bytes));
    RosterFile file(path);
    const std::shared_ptr<const Roster> read = file.read();
    QVERIFY(read);
    const Roster &roster = *read;
    QCOMPARE(roster.players().size(), players);
    const Player *player = roster.find(u"GRE", 9);
    QCOMPARE(player ? player->name : QString(), found);
    QCOMPARE(roster.error().isEmpty(), clean);
    // An unreadable shirt number is unknown, not 0: it must not answer for an empty place.
    QVERIFY(!roster.find(u"GRE", 0));
}

// Catches a reader that parses the whole file at every lookup of an opening.
void tst_RosterFile::unchangedFileIsNotParsedAgain()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("roosters.txt"));
    QVERIFY(write(path, record("GRE", "9", "Charisteas")));
    TestClock time;
    QVERIFY(time.at(path));
    RosterFile file(path, time.clock());
    // Read within the grain of its last change, the file could still change unseen: it is
    // parsed again at the next read (catches a stamp trusted too early).
    const std::shared_ptr<const Roster> early = file.read();
    QCOMPARE(early->find(u"GRE", 9)->name, QStringLiteral("Charisteas"));
    QVERIFY(time.settledAfter(path));
    const std::shared_ptr<const Roster> first = file.read();
    QCOMPARE(file.parseCount(), 2);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(file.read(), first);
    QCOMPARE(file.parseCount(), 2);
}

void tst_RosterFile::changedFileIsReadAgain_data()
{
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<bool>("keepModified");
    QTest::addColumn<QString>("name");
    QTest::newRow("longer") << record("GRE", "9", "Angelos Charisteas") << false
                            << "Angelos Charisteas";
    // Same size, and the modification time put back: only the change time tells.
    QTest::newRow("same size, same mtime")
        << record("GRE", "9", "Xharisteas") << true << "Xharisteas";
    QTest::newRow("same size, new mtime")
        << record("GRE", "9", "Kharisteas") << false << "Kharisteas";
}

// Catches a changed roster shown only after a restart: the guarantee that a change shows at the
// next operation.
void tst_RosterFile::changedFileIsReadAgain()
{
    QFETCH(QByteArray, after);
    QFETCH(bool, keepModified);
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("roosters.txt"));
    QVERIFY(write(path, record("GRE", "9", "Charisteas")));
    TestClock time;
    QVERIFY(time.settledAfter(path));
    RosterFile file(path, time.clock());
    const std::shared_ptr<const Roster> before = file.read();
    QCOMPARE(before->find(u"GRE", 9)->name, QStringLiteral("Charisteas"));

    struct stat old
    {
    };
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &old), 0);
    QVERIFY(write(path, after));
    if (keepModified) {
        QFile touched(path);
        QVERIFY(touched.open(QIODevice::ReadWrite));
        const QDateTime oldTime = QDateTime::fromMSecsSinceEpoch(qint64(old.st_mtim.tv_sec) * 1000 +
                                                                 old.st_mtim.tv_nsec / 1000000);
        QVERIFY(touched.setFileTime(oldTime, QFileDevice::FileModificationTime));
    }
    QVERIFY(time.settledAfter(path));
    const std::shared_ptr<const Roster> now = file.read();
    QCOMPARE(now->find(u"GRE", 9)->name, name);
    QCOMPARE(file.parseCount(), 2);
    // The earlier snapshot is untouched: one operation sees one roster.
    QCOMPARE(before->find(u"GRE", 9)->name, QStringLiteral("Charisteas"));
}

// Catches a missing roster stopping the window, or its error being lost.
void tst_RosterFile::missingFileFindsNoOne()
{
    RosterFile file(QStringLiteral("/nonexistent/roosters.txt"));
    const std::shared_ptr<const Roster> roster = file.read();
    QVERIFY(roster->players().isEmpty());
    QVERIFY(!roster->error().isEmpty());
    QCOMPARE(file.parseCount(), 0);
    RosterFile unsafe{QString()};
    QVERIFY(unsafe.read()->players().isEmpty());
}

QTEST_GUILESS_MAIN(tst_RosterFile)
#include "tst_rosterfile.moc"
