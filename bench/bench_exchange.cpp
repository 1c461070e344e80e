// SPDX-License-Identifier: GPL-3.0-or-later
// The tournament in and out. The import of openfootball's Euro 2004 file, through every rule and
// with its backup, against parsing that file and writing the same files plainly: the four group
// files, the knockout files, the settings file and the backup, each once. The calendar built
// from the stored tournament, against one frame (16 ms), then its write. The A3 wall chart with
// its fonts embedded, against 100 ms.
//
// Each import starts from a fresh tournament, reset outside the time taken, so that every rule
// writes what it writes for a first import.
#include "SourceTree.h"
#include "StageFolder.h"
#include "core/AtomicFile.h"
#include "core/Clock.h"
#include "core/RecordWriter.h"
#include "exchange/FootballTxtMatcher.h"
#include "exchange/FootballTxtReader.h"
#include "exchange/FootballTxtWriter.h"
#include "exchange/ICalendarWriter.h"
#include "exchange/ResultsImport.h"
#include "exchange/TournamentExport.h"
#include "stages/GroupStageProgress.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>

#include <algorithm>

namespace {

constexpr int kRuns = 25;

QString realFile()
{
    return SourceTree::path(u"/tests/data/exchange/euro2004.txt");
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

} // namespace

class bench_Exchange : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void importRealFile();
    void calendarBuild();
    void calendarWrite();
    void wallChartCold();
    void wallChart();

private:
    void reset();
    // Reading and matching the file, then each file the import leaves changed written once.
    void plainImport(const TournamentFixtures &fixtures);

    std::unique_ptr<StageFolder> m_folder;
};

void bench_Exchange::initTestCase()
{
    m_folder = std::make_unique<StageFolder>(StageFolder::WithMedia);
    QVERIFY(m_folder->ok());
}

void bench_Exchange::reset()
{
    QVERIFY(GroupStageProgress().resetAll().isEmpty());
    QDir(m_folder->path(QStringLiteral("backups"))).removeRecursively();
}

void bench_Exchange::importRealFile()
{
    const Result<TournamentFixtures> fixtures = TournamentFixtures::read(TournamentStorage());
    QVERIFY(fixtures);
    // Turn about, so that both see the disk in the same mood.
    QList<double> imports;
    QList<double> plains;
    for (int run = 0; run < kRuns; ++run) {
        reset();
        QElapsedTimer timer;
        timer.start();
        const Result<ResultsImport::Done> done = ResultsImport().run(realFile());
        imports.append(timer.nsecsElapsed() / 1e6);
        QVERIFY2(done, qPrintable(done.error()));
        QCOMPARE(done.value().champion, QStringLiteral("Greece"));

        reset();
        timer.restart();
        plainImport(fixtures.value());
        plains.append(timer.nsecsElapsed() / 1e6);
    }
    const double import = median(imports);
    const double plain = median(plains);
    qInfo("import of the real file: %.2f ms; parsing it and the same plain writes: %.2f ms; "
          "%.2fx (aim: 3x at most; medians of %d, turn about)",
          import, plain, plain > 0 ? import / plain : 0.0, kRuns);
    QTest::setBenchmarkResult(import, QTest::WalltimeMilliseconds);
}

void bench_Exchange::plainImport(const TournamentFixtures &fixtures)
{
    QFile file(realFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const FootballTxtReader::Parsed parsed =
        FootballTxtReader::parse(FootballTxtReader::decode(file.readAll()));
    const FootballTxtMatcher::Matched matched =
        FootballTxtMatcher::match(parsed.document, fixtures);
    QVERIFY(matched.ok());
    const TournamentScores &scores = matched.scores;
    const TournamentStorage storage;
    const QList<QChar> &letters = Catalogue::groupLetters();
    for (int g = 0; g < TournamentScores::kGroups; ++g) {
        QVERIFY(storage.writeResults(TournamentStorage::groupResultsName(letters.at(g)),
                                     scores.groups[std::size_t(g)]));
    }
    QVERIFY(storage.writeResults(TournamentStorage::stageResultsName(Stage::QuarterFinals),
                                 scores.quarterFinals));
    QVERIFY(storage.writeResults(TournamentStorage::stageResultsName(Stage::SemiFinals),
                                 scores.semiFinals));
    QVERIFY(storage.resetResults(TournamentStorage::stageResultsName(Stage::ThirdPlace), 1));
    QVERIFY(
        storage.writeResults(TournamentStorage::stageResultsName(Stage::Final), {scores.final}));
    QVERIFY(AtomicFile::write(SettingsStore::shared().filePath(), m_folder->settingsBytes()));
    QVERIFY(AtomicFile::write(
        m_folder->path(QStringLiteral("backup.txt")),
        FootballTxtWriter::write(TournamentSnapshot::decide(fixtures, scores)).toUtf8()));
}

void bench_Exchange::calendarBuild()
{
    reset();
    QVERIFY(ResultsImport().run(realFile()));
    const TournamentExport exporter;
    QByteArray ics;
    QBENCHMARK
    {
        const Result<TournamentSnapshot> snapshot = exporter.snapshot();
        QVERIFY(snapshot);
        ics = ICalendarWriter::write(snapshot.value(), Clock::now().toUTC());
    }
    QCOMPARE(ics.count("BEGIN:VEVENT"), 31);
}

void bench_Exchange::calendarWrite()
{
    const TournamentExport exporter;
    const QString path = m_folder->path(QStringLiteral("euro.ics"));
    QBENCHMARK
    {
        QVERIFY(exporter.writeCalendar(path));
    }
}

// The first chart of the run pays for reading the fonts.
void bench_Exchange::wallChartCold()
{
    const TournamentExport exporter;
    const Result<TournamentSnapshot> snapshot = exporter.snapshot();
    QVERIFY(snapshot);
    QElapsedTimer timer;
    timer.start();
    const Result<QByteArray> pdf = WallChart::pdf(snapshot.value(), exporter.wallChartOptions(),
                                                  exporter.paths(), WallChart::Paper::A3);
    const double cold = timer.nsecsElapsed() / 1e6;
    QVERIFY(pdf);
    qInfo("first wall chart of the run, fonts read and embedded: %.1f ms, %lld bytes", cold,
          qint64(pdf.value().size()));
    QTest::setBenchmarkResult(cold, QTest::WalltimeMilliseconds);
}

void bench_Exchange::wallChart()
{
    const TournamentExport exporter;
    const QString path = m_folder->path(QStringLiteral("chart.pdf"));
    QBENCHMARK
    {
        QVERIFY(exporter.writeWallChart(path, WallChart::Paper::A3));
    }
}

QTEST_MAIN(bench_Exchange)
#include "bench_exchange.moc"
