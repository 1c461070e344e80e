// SPDX-License-Identifier: GPL-3.0-or-later
// The chart is checked in the PDF itself with poppler's tools: its text must be text, its fonts
// embedded, its page the paper asked for.
#include "exchange/WallChart.h"

#include "SourceTree.h"
#include "StageFolder.h"
#include "core/Clock.h"
#include "exchange/KickoffZone.h"
#include "exchange/ResultsImport.h"
#include "exchange/TournamentExport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// A poppler tool's output; empty with a failure noted when it did not run.
QString tool(const QString &program, const QStringList &arguments, QString &failure)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        failure = QStringLiteral("%1 failed (poppler-utils, scripts/packages.txt): %2")
                      .arg(program, QString::fromUtf8(process.readAllStandardError()));
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool importReal()
{
    return ResultsImport().run(SourceTree::path(u"/tests/data/exchange/euro2004.txt")).ok();
}

} // namespace

class tst_WallChart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void zoneLabels_data();
    void zoneLabels();
    void pdfHoldsTheTournamentAsText_data();
    void pdfHoldsTheTournamentAsText();
    void failedExportLeavesTheOldFile();
};

void tst_WallChart::cleanup()
{
    Clock::setSource({});
}

// Catches the shift read as the offset from UTC (it is from Portugal's summer time), a sign lost,
// and a zone's standard offset from its list entry shown instead of the one of June.
void tst_WallChart::zoneLabels_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<int>("shift");
    QTest::addColumn<QString>("label");
    QTest::newRow("no zone picked") << QString() << 7 << "UTC+8";
    QTest::newRow("tournament's own clock") << QString() << 0 << "UTC+1";
    QTest::newRow("UTC") << QString() << -1 << "UTC";
    QTest::newRow("behind") << QString() << -6 << "UTC-5";
    QTest::newRow("picked zone") << "(GMT+08:00) Beijing, Chongqing, Hong Kong, Urumqi" << 7
                                 << "Beijing, Chongqing, Hong Kong, Urumqi (UTC+8)";
    QTest::newRow("summer time beats the list's offset")
        << "(GMT-08:00) Pacific Time (US & Canada)" << -8 << "Pacific Time (US & Canada) (UTC-7)";
}

void tst_WallChart::zoneLabels()
{
    QFETCH(QString, zone);
    QFETCH(int, shift);
    QFETCH(QString, label);
    QCOMPARE(KickoffZone::label(zone, shift), label);
}

// Catches text drawn as outlines or pictures, fonts left out of the file, the wrong paper or
// orientation, kick-offs not moved to the user's clock, and flags missing.
void tst_WallChart::pdfHoldsTheTournamentAsText_data()
{
    QTest::addColumn<WallChart::Paper>("paper");
    QTest::addColumn<QString>("size");
    QTest::newRow("A3") << WallChart::Paper::A3 << "1191 x 842 pts (A3)";
    QTest::newRow("A4") << WallChart::Paper::A4 << "842 x 595 pts (A4)";
}

void tst_WallChart::pdfHoldsTheTournamentAsText()
{
    QFETCH(WallChart::Paper, paper);
    QFETCH(QString, size);
    StageFolder folder(StageFolder::WithMedia);
    QVERIFY(folder.ok());
    Clock::setSource([] { return QDateTime(QDate(2004, 7, 5), QTime(10, 0)); });
    QVERIFY(importReal());
    QVERIFY(AppSettings().save(Setting::TimeShift, qint64(7)));

    const QString pdf = folder.path(QStringLiteral("chart.pdf"));
    const Status written = TournamentExport().writeWallChart(pdf, paper);
    QVERIFY2(written, qPrintable(written.error()));

    QString failure;
    const QString info = tool(QStringLiteral("pdfinfo"), {pdf}, failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY2(info.contains(size), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages: +1\n"))), qPrintable(info));

    const QString text = tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    for (const QString &expected :
         {QStringLiteral("GROUP A"), QStringLiteral("KNOCKOUT STAGE"),
          QStringLiteral("Czech Republic"), QStringLiteral("kick-offs in UTC+8"),
          QStringLiteral("Estádio do Dragão, Porto"), QStringLiteral("Quarter-final 1"),
          QStringLiteral("CHAMPION"),
          // The opening match, 17:00 in Portugal, is past midnight seven hours on.
          QStringLiteral("Sun 13 Jun"), QStringLiteral("00:00"), QStringLiteral("5 July 2004")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in:\n") + text));

    const QString fonts = tool(QStringLiteral("pdffonts"), {pdf}, failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const QStringList fontLines = fonts.split(u'\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY(!fontLines.isEmpty());
    for (const QString &line : fontLines) {
        // name, type..., then "emb sub uni object ID": the first of those must say yes.
        const QStringList columns = line.simplified().split(u' ');
        QVERIFY2(columns.size() >= 5 && columns.at(columns.size() - 5) == u"yes", qPrintable(line));
    }

    const QString images =
        tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}, failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY2(images.split(u'\n', Qt::SkipEmptyParts).size() > 2 + 16, qPrintable(images));
}

// Catches an export that, failing, leaves a cut file or removes the one that was there.
void tst_WallChart::failedExportLeavesTheOldFile()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    const QString pdf = folder.path(QStringLiteral("chart.pdf"));
    QFile old(pdf);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("the chart before") > 0);
    old.close();
    // A result file cut short: the tournament cannot be read, so there is nothing to draw.
    QVERIFY(folder.write(QStringLiteral("semi.res"), "\"1\",\"0\"\r\n"));

    const Status written = TournamentExport().writeWallChart(pdf, WallChart::Paper::A3);
    QVERIFY(!written);
    QVERIFY2(written.error().startsWith(QStringLiteral("Cannot write ") + pdf),
             qPrintable(written.error()));
    QVERIFY2(written.error().contains(QStringLiteral("semi.res")), qPrintable(written.error()));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the chart before"));
    QCOMPARE(QDir(folder.path(QString())).entryList({QStringLiteral("chart.pdf*")}, QDir::Files),
             QStringList{QStringLiteral("chart.pdf")});
}

QTEST_MAIN(tst_WallChart)
#include "tst_wallchart.moc"
