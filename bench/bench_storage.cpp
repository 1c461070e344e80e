// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a group and saving a score, against the bare file I/O of the same bytes; the save
// synced to the disk against the same replace-by-rename without a sync; and one typed score in
// the group-stage window, from the key to the file written and the standings redrawn.
#include "SourceTree.h"
#include "StageFolder.h"
#include "core/HandOver.h"
#include "core/RecordWriter.h"
#include "core/TournamentStorage.h"
#include "stages/GroupStageWindow.h"
#include "stages/ScoreBox.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

class bench_Storage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void readGroup();
    void readGroupBareIo();
    void writeResults();
    void writeResultsBareIo();
    void writeResultsUnsynced();
    void typedScoreInWindow();

private:
    QTemporaryDir m_dir;
    std::optional<TournamentStorage> m_storage;
    // Two results saved in turn: a save of unchanged bytes writes nothing, and would measure that.
    const QList<ScorePair> m_scores[2] = {
        {{"1", "2"}, {"1", "1"}, {"0", "1"}, {"2", "1"}, {"1", "0"}, {"1", "2"}},
        {{"1", "2"}, {"1", "1"}, {"0", "1"}, {"2", "1"}, {"1", "0"}, {"1", "3"}}};
};

void bench_Storage::initTestCase()
{
    QVERIFY(QDir(m_dir.path()).mkdir("data"));
    for (const char *name : {"groupa.txt", "groupa.res"}) {
        QVERIFY(QFile::copy(SourceTree::path(u"/content/data/") + name,
                            m_dir.filePath(QStringLiteral("data/") + name)));
    }
    m_storage.emplace(AppPaths(m_dir.path()));
}

void bench_Storage::readGroup()
{
    QBENCHMARK
    {
        const Result<GroupFixture> fixture = m_storage->readGroupFixture(u'a');
        const Result<QList<ScorePair>> results =
            m_storage->readResults(TournamentStorage::groupResultsName(u'a'), 6);
        if (!fixture || !results)
            QFAIL("group files did not read");
    }
}

void bench_Storage::readGroupBareIo()
{
    const QString fixturePath = m_dir.filePath("data/groupa.txt");
    const QString resultsPath = m_dir.filePath("data/groupa.res");
    QBENCHMARK
    {
        QFile fixture(fixturePath);
        QFile results(resultsPath);
        if (!fixture.open(QIODevice::ReadOnly) || !results.open(QIODevice::ReadOnly))
            QFAIL("group files did not open");
        if (fixture.readAll().isEmpty() || results.readAll().isEmpty())
            QFAIL("group files are empty");
    }
}

void bench_Storage::writeResults()
{
    const QString name = TournamentStorage::groupResultsName(u'a');
    int turn = 0;
    QBENCHMARK
    {
        if (!m_storage->writeResults(name, m_scores[turn++ % 2]))
            QFAIL("write failed");
    }
}

void bench_Storage::writeResultsBareIo()
{
    const QString path = m_dir.filePath("data/groupa.res");
    const QByteArray common("\"1\",\"2\"\r\n\"1\",\"1\"\r\n\"0\",\"1\"\r\n\"2\",\"1\"\r\n"
                            "\"1\",\"0\"\r\n");
    const QByteArray bytes[2] = {common + "\"1\",\"2\"\r\n", common + "\"1\",\"3\"\r\n"};
    int turn = 0;
    QBENCHMARK
    {
        QSaveFile file(path);
        const QByteArray &next = bytes[turn++ % 2];
        if (!file.open(QIODevice::WriteOnly) || file.write(next) != next.size() || !file.commit())
            QFAIL("write failed");
    }
}

// The same replace-by-rename with no sync of the disk: what the sync costs a typed score.
void bench_Storage::writeResultsUnsynced()
{
    const QString path = m_dir.filePath("data/groupa.res");
    const QByteArray temporary = QFile::encodeName(path + QStringLiteral(".new"));
    const QByteArray target = QFile::encodeName(path);
    int turn = 0;
    QBENCHMARK
    {
        QList<QStringList> records;
        for (const ScorePair &pair : m_scores[turn++ % 2])
            records.append({pair.home, pair.away});
        const Result<QByteArray> bytes = RecordWriter::encode(records);
        QFile file(QFile::decodeName(temporary));
        if (!bytes || !file.open(QIODevice::WriteOnly) ||
            file.write(bytes.value()) != bytes.value().size())
            QFAIL("write failed");
        file.close();
        if (std::rename(temporary.constData(), target.constData()) != 0)
            QFAIL("rename failed");
    }
}

// A digit typed over the first home score, 1 and 2 in turn against an away 0, until the file
// holds it and the window has drawn the standings it gives.
void bench_Storage::typedScoreInWindow()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    QList<ScorePair> seeded(6, ScorePair::unplayed());
    seeded[0] = {QStringLiteral("1"), QStringLiteral("0")};
    QVERIFY(folder.write("groupa.res", StageFolder::resultBytes(seeded)));
    HandOver handOver;
    GroupStageWindow window(handOver);
    window.show();
    auto *box = window.findChild<ScoreBox *>(QStringLiteral("homeScore1"));
    QVERIFY(box);

    int turn = 0;
    QBENCHMARK
    {
        const char digit = turn++ % 2 ? '1' : '2';
        QTest::keyClick(box, digit);
        window.repaint();
        seeded[0].home = QString(QChar::fromLatin1(digit));
        if (folder.bytes("groupa.res") != StageFolder::resultBytes(seeded))
            QFAIL("the typed score is not in the file");
    }
    // The standings follow the last score: its home team has scored it.
    QStringList goals;
    for (int k = 1; k <= 4; ++k)
        goals.append(
            window.findChild<QLabel *>(QStringLiteral("standingsGoalsFor%1").arg(k))->text());
    QVERIFY2(goals.contains(seeded[0].home), qPrintable(goals.join(u' ')));
}

QTEST_MAIN(bench_Storage)
#include "bench_storage.moc"
