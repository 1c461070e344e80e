// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/CommandLine.h"

#include <QTest>

Q_DECLARE_METATYPE(CommandLine::Mode)
Q_DECLARE_METATYPE(WallChart::Paper)

class tst_CommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
};

// Catches Qt's own options taken for a terminal mode (the program would not start), a file name
// lost or taken from the next option, the paper ignored, and two modes run as one.
void tst_CommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Mode>("mode");
    QTest::addColumn<QString>("file");
    QTest::addColumn<WallChart::Paper>("paper");
    QTest::addColumn<QString>("error");

    using Mode = CommandLine::Mode;
    const auto A3 = WallChart::Paper::A3;
    const auto A4 = WallChart::Paper::A4;
    QTest::newRow("nothing") << QStringList() << Mode::Program << "" << A3 << "";
    QTest::newRow("Qt's own options") << QStringList{"-platform", "offscreen", "-style", "fusion"}
                                      << Mode::Program << "" << A3 << "";
    QTest::newRow("import") << QStringList{"--import-results", "euro.txt"} << Mode::ImportResults
                            << "euro.txt" << A3 << "";
    QTest::newRow("export with =")
        << QStringList{"--export-results=out.txt"} << Mode::ExportResults << "out.txt" << A3 << "";
    QTest::newRow("calendar") << QStringList{"--export-calendar", "euro.ics"}
                              << Mode::ExportCalendar << "euro.ics" << A3 << "";
    QTest::newRow("wall chart on A3 by default")
        << QStringList{"--export-wallchart", "chart.pdf"} << Mode::ExportWallChart << "chart.pdf"
        << A3 << "";
    QTest::newRow("wall chart on A4, paper first")
        << QStringList{"--paper", "a4", "--export-wallchart", "chart.pdf"} << Mode::ExportWallChart
        << "chart.pdf" << A4 << "";
    QTest::newRow("help") << QStringList{"--help"} << Mode::Help << "" << A3 << "";
    QTest::newRow("no file") << QStringList{"--export-results"} << Mode::Invalid << "" << A3
                             << "--export-results needs a file name";
    QTest::newRow("next option is no file")
        << QStringList{"--export-wallchart", "--paper", "A4"} << Mode::Invalid << "" << A3
        << "--export-wallchart needs a file name";
    QTest::newRow("two modes") << QStringList{"--export-results", "a.txt", "--import-results",
                                              "b.txt"}
                               << Mode::Invalid << "" << A3
                               << "one thing at a time: --export-results and --import-results";
    QTest::newRow("paper alone") << QStringList{"--paper", "A4"} << Mode::Invalid << "" << A3
                                 << "--paper goes with --export-wallchart";
    QTest::newRow("paper for the calendar")
        << QStringList{"--export-calendar", "x.ics", "--paper", "A4"} << Mode::Invalid << "" << A3
        << "--paper goes with --export-wallchart";
    QTest::newRow("unknown paper")
        << QStringList{"--export-wallchart", "c.pdf", "--paper", "A5"} << Mode::Invalid << "" << A3
        << "--paper takes A3 or A4, not \"A5\"";
    QTest::newRow("stray argument") << QStringList{"--export-results", "a.txt", "extra"}
                                    << Mode::Invalid << "" << A3 << "unknown argument \"extra\"";
}

void tst_CommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Mode, mode);
    QFETCH(QString, file);
    QFETCH(WallChart::Paper, paper);
    QFETCH(QString, error);
    const CommandLine line = CommandLine::parse(arguments);
    QCOMPARE(line.error(), error);
    QCOMPARE(line.mode(), mode);
    QCOMPARE(line.file(), file);
    QCOMPARE(line.paper(), paper);
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
