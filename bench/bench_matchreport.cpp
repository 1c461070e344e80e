// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the final's match report as a report image does: from the request to the director to
// the window painted. Against it, in the same run, the bare reading and parsing of the report
// and roster files the window shows.
#include "PaintWatch.h"
#include "SourceTree.h"
#include "browse/RosterFile.h"
#include "core/AppPaths.h"
#include "core/HandOver.h"
#include "core/Windows1252.h"
#include "reports/MatchReport.h"
#include "reports/MatchReportWindow.h"
#include "shell/WindowDirector.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>

namespace {

const QString kContent = SourceTree::path(u"/content");

} // namespace

class bench_MatchReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void openReport();
    void openReportBareParse();

private:
    HandOver m_handOver;
    QWidget m_main;
    QImage m_background;
};

void bench_MatchReport::initTestCase()
{
    AppPaths::setCurrent(kContent);
    m_handOver.matchReport = {QStringLiteral("Portugal"), QStringLiteral("Greece"),
                              QStringLiteral("Luz"), QStringLiteral("Por-Gre-f.html")};
    m_main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_main));
}

void bench_MatchReport::openReport()
{
    WindowDirector director(m_handOver, m_main, m_background);
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    QBENCHMARK
    {
        watch.reset();
        director.open(WindowDirector::Window::MatchReport);
        MatchReportWindow *window = director.matchReportWindow();
        QElapsedTimer waited;
        waited.start();
        while (!watch.painted(window) && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QVERIFY(watch.painted(window));
        director.close(WindowDirector::Window::MatchReport);
    }
    qApp->removeEventFilter(&watch);
}

void bench_MatchReport::openReportBareParse()
{
    const QString report = AppPaths::current().reportFile(m_handOver.matchReport.match);
    const QString roster = AppPaths::current().dataFile(QStringLiteral("roosters.txt"));
    QBENCHMARK
    {
        const Result<MatchReport> read = MatchReport::read(report);
        QVERIFY(read.ok());
        QFile file(roster);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const Roster players = Roster::parse(Windows1252::decode(file.readAll()));
        QCOMPARE(players.players().size(), 368);
    }
}

QTEST_MAIN(bench_MatchReport)
#include "bench_matchreport.moc"
