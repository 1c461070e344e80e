// SPDX-License-Identifier: GPL-3.0-or-later
// One typed group score, handled as the schedule handles it (standings, the group's result file,
// the completion check with its reads and the knockout files it clears), against the bare file
// I/O of the same bytes; and the time-zone catalogue the local-time window builds on opening.
#include "core/SettingsStore.h"
#include "stages/GroupStageProgress.h"
#include "stages/GroupStandings.h"
#include "time/TimeZoneCatalogue.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

class bench_GroupStage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void typedScore();
    void typedScoreBareIo();
    void timeZoneCatalogue();

private:
    QTemporaryDir m_dir;
    const QStringList m_teams = {"Russia", "Spain", "Greece", "Portugal"};
    // Two scores typed in turn, so every save really writes.
    const QList<ScorePair> m_scores[2] = {
        {{"0", "2"}, {"1", "1"}, {"0", "1"}, {"2", "1"}, {"1", "-"}, {"-", "-"}},
        {{"0", "2"}, {"1", "1"}, {"0", "1"}, {"2", "1"}, {"1", "0"}, {"-", "-"}}};
};

void bench_GroupStage::initTestCase()
{
    QVERIFY(QDir(m_dir.path()).mkdir("data"));
    const QDir source(QStringLiteral(CALVENTO_SOURCE_DIR "/content/data"));
    for (const QString &name : source.entryList(QDir::Files))
        QVERIFY(QFile::copy(source.filePath(name), m_dir.filePath("data/" + name)));
    SettingsStore::setSharedFile(m_dir.filePath("settings.conf"));
}

void bench_GroupStage::typedScore()
{
    const TournamentStorage storage{AppPaths(m_dir.path())};
    GroupStageProgress progress(storage);
    int turn = 0;
    QBENCHMARK
    {
        const QList<ScorePair> &scores = m_scores[turn++ % 2];
        const GroupTable table = GroupStandings::compute(m_teams, scores);
        if (table.teams.size() != 4 || !storage.writeResults("groupa.res", scores))
            QFAIL("save failed");
        if (progress.checkCompletion().state != GroupStageProgress::State::Incomplete)
            QFAIL("the stage should be incomplete");
    }
}

void bench_GroupStage::typedScoreBareIo()
{
    const QByteArray groups[2] = {"\"0\",\"2\"\r\n\"1\",\"1\"\r\n\"0\",\"1\"\r\n\"2\","
                                  "\"1\"\r\n\"1\",\"-\"\r\n\"-\",\"-\"\r\n",
                                  "\"0\",\"2\"\r\n\"1\",\"1\"\r\n\"0\",\"1\"\r\n\"2\","
                                  "\"1\"\r\n\"1\",\"0\"\r\n\"-\",\"-\"\r\n"};
    // The save, the four group files the count reads, and the knockout files the check looks at
    // (they already hold dash records, so they are read, not rewritten).
    auto read = [this](const char *name) {
        QFile file(m_dir.filePath(QStringLiteral("data/") + QLatin1String(name)));
        return file.open(QIODevice::ReadOnly) && !file.readAll().isEmpty();
    };
    int turn = 0;
    QBENCHMARK
    {
        QSaveFile file(m_dir.filePath(QStringLiteral("data/groupa.res")));
        const QByteArray &bytes = groups[turn++ % 2];
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            QFAIL("write failed");
        for (const char *name : {"groupa.res", "groupb.res", "groupc.res", "groupd.res", "4tos.res",
                                 "semi.res", "fina.res", "3rd.res"}) {
            if (!read(name))
                QFAIL("read failed");
        }
    }
}

void bench_GroupStage::timeZoneCatalogue()
{
    QBENCHMARK
    {
        // The window builds the rules of the tournament's year.
        if (TimeZoneCatalogue::build(2004).isEmpty())
            QFAIL("no catalogue");
    }
}

QTEST_GUILESS_MAIN(bench_GroupStage)
#include "bench_groupstage.moc"
