// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal modes of the built program, run as a user runs them: no display, no platform set,
// messages on the standard streams and the exit code. The program is linked into a folder of its
// own with a copy of the content, so that it reads and writes there.
#include "SourceTree.h"
#include "StageFolder.h"
#include "core/HandOver.h"
#include "exchange/RunningLock.h"
#include "shell/WindowDirector.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

#include <unistd.h>

namespace {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

} // namespace

class tst_ExchangeCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void modesWorkWithoutADisplay();
    void badCommandLines_data();
    void badCommandLines();
    void importRefusedWhileTheProgramRuns();
    void programLinksNoPrintSupport();

private:
    Run run(const QStringList &arguments) const;
    QString realFile() const { return SourceTree::path(u"/tests/data/exchange/euro2004.txt"); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<StageFolder> m_folder;
    QString m_program;
    QString m_config;
};

void tst_ExchangeCommand::init()
{
    // Beside the build, so the program can be hard-linked rather than copied.
    m_dir = std::make_unique<QTemporaryDir>(QStringLiteral(CALVENTO_TESTS_DIR "/exchange-XXXXXX"));
    QVERIFY(m_dir->isValid());
    const QString bin = m_dir->filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    m_program = bin + QStringLiteral("/calvento");
    if (::link(CALVENTO_PROGRAM, QFile::encodeName(m_program).constData()) != 0)
        QVERIFY(QFile::copy(QStringLiteral(CALVENTO_PROGRAM), m_program));
    m_folder = std::make_unique<StageFolder>(StageFolder::WithMedia, bin);
    QVERIFY(m_folder->ok());
    m_config = m_dir->filePath(QStringLiteral("config"));
    SettingsStore::setSharedFile(m_config + QStringLiteral("/calvento2004/settings.conf"));
}

void tst_ExchangeCommand::cleanup()
{
    m_folder.reset();
    m_dir.reset();
}

Run tst_ExchangeCommand::run(const QStringList &arguments) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(m_dir->path());
    process.start(m_program, arguments);
    Run result;
    if (!process.waitForFinished(60000))
        return result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

// Catches a mode that needs a display or a platform, starts the windows, writes nowhere or
// elsewhere, or says nothing of what it did.
void tst_ExchangeCommand::modesWorkWithoutADisplay()
{
    const Run imported = run({QStringLiteral("--import-results"), realFile()});
    QVERIFY2(imported.exitCode == 0, qPrintable(imported.err));
    const QRegularExpression kept(QStringLiteral("kept in (\\S+)\n"));
    const QRegularExpressionMatch backup = kept.match(imported.out);
    QVERIFY2(backup.hasMatch(), qPrintable(imported.out));
    QVERIFY(QFileInfo::exists(backup.captured(1)));
    QVERIFY(backup.captured(1).startsWith(m_folder->path(QStringLiteral("backups/"))));
    QVERIFY2(imported.out.contains(QStringLiteral("Imported 31 matches")),
             qPrintable(imported.out));
    QVERIFY(imported.out.contains(QStringLiteral("Champion: Greece.")));
    QCOMPARE(m_folder->bytes(QStringLiteral("fina.res")), StageFolder::resultBytes({{"0", "1"}}));
    QCOMPARE(StageFolder::setting(Setting::Champion), QStringLiteral("Greece"));

    const QString results = m_dir->filePath(QStringLiteral("out.txt"));
    const Run exported = run({QStringLiteral("--export-results"), results});
    QVERIFY2(exported.exitCode == 0, qPrintable(exported.err));
    QFile text(results);
    QVERIFY(text.open(QIODevice::ReadOnly));
    QVERIFY(text.readAll().contains("Portugal         8-7 England"));

    const QString calendar = m_dir->filePath(QStringLiteral("euro.ics"));
    const Run ics = run({QStringLiteral("--export-calendar"), calendar});
    QVERIFY2(ics.exitCode == 0, qPrintable(ics.err));
    QFile events(calendar);
    QVERIFY(events.open(QIODevice::ReadOnly));
    QCOMPARE(events.readAll().count("BEGIN:VEVENT"), 31);

    const QString chart = m_dir->filePath(QStringLiteral("chart.pdf"));
    const Run pdf = run({QStringLiteral("--export-wallchart"), chart, QStringLiteral("--paper"),
                         QStringLiteral("A4")});
    QVERIFY2(pdf.exitCode == 0, qPrintable(pdf.err));
    QCOMPARE(pdf.out, QStringLiteral("Wrote the wall chart (A4) to %1\n").arg(chart));
    QFile page(chart);
    QVERIFY(page.open(QIODevice::ReadOnly));
    QVERIFY(page.read(5) == "%PDF-");
}

// Catches a usage error that exits 0 or 1, a failure that exits 0, and errors on standard output.
void tst_ExchangeCommand::badCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown paper") << QStringList{"--export-wallchart", "c.pdf", "--paper", "A5"}
                                   << 2 << "--paper takes A3 or A4";
    QTest::newRow("missing file name") << QStringList{"--import-results"} << 2 << "needs a file";
    QTest::newRow("file that does not exist")
        << QStringList{"--import-results", "no-such.txt"} << 1 << "Cannot read no-such.txt";
    QTest::newRow("folder that does not exist")
        << QStringList{"--export-calendar", "no/such/folder/euro.ics"} << 1
        << "Cannot write no/such/folder/euro.ics";
}

void tst_ExchangeCommand::badCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    const Run result = run(arguments);
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY(result.out.isEmpty());
    QVERIFY2(result.err.startsWith(QStringLiteral("calvento: ")), qPrintable(result.err));
    QVERIFY2(result.err.contains(error), qPrintable(result.err));
}

// Catches a terminal import that writes while the program's windows are open (they would write
// their boxes back over it), and a lock the program keeps after it has gone.
void tst_ExchangeCommand::importRefusedWhileTheProgramRuns()
{
    const QByteArray before = m_folder->bytes(QStringLiteral("groupa.res"));
    {
        HandOver handOver;
        QWidget mainWindow;
        const QImage background;
        const WindowDirector director(handOver, mainWindow, background);
        QVERIFY(director.runningLock().isHeld());
        QCOMPARE(RunningLock::path(), m_config + QStringLiteral("/calvento2004/running.lock"));

        const Run refused = run({QStringLiteral("--import-results"), realFile()});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains(QStringLiteral("Calvento 2004 is running")),
                 qPrintable(refused.err));
        QCOMPARE(m_folder->bytes(QStringLiteral("groupa.res")), before);
        QVERIFY(!QDir(m_folder->path(QStringLiteral("backups"))).exists());
    }
    const Run imported = run({QStringLiteral("--import-results"), realFile()});
    QVERIFY2(imported.exitCode == 0, qPrintable(imported.err));
    QVERIFY(m_folder->bytes(QStringLiteral("groupa.res")) != before);
}

// Catches Qt Print Support creeping into the program: start-up would load it for nothing.
void tst_ExchangeCommand::programLinksNoPrintSupport()
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(CALVENTO_PROGRAM)});
    QVERIFY(ldd.waitForFinished(30000));
    const QString program = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    QVERIFY(program.contains(QStringLiteral("libQt6Widgets")));
    QVERIFY2(!program.contains(QStringLiteral("print"), Qt::CaseInsensitive), qPrintable(program));

    ldd.start(QStringLiteral("ldd"), {QStringLiteral(CALVENTO_PRINT_MODULE)});
    QVERIFY(ldd.waitForFinished(30000));
    QVERIFY(ldd.readAllStandardOutput().contains("libQt6PrintSupport"));
}

QTEST_MAIN(tst_ExchangeCommand)
#include "tst_exchangecommand.moc"
