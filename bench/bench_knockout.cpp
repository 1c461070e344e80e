// SPDX-License-Identifier: GPL-3.0-or-later
// One quarter-final key press through the real windows: the save it makes, the refresh, and the
// semi-final and final windows re-opened and painted.
// Against it, in the same run, the bare file and settings I/O of that key press: the same files
// read and the same atomic writes, with no parsing, rules or widgets.
#include "PaintWatch.h"
#include "SourceTree.h"
#include "StageFolder.h"
#include "core/HandOver.h"
#include "shell/WindowDirector.h"
#include "stages/FinalWindow.h"
#include "stages/QuarterFinalsWindow.h"
#include "stages/ScoreBox.h"
#include "stages/SemiFinalsWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QTest>

#include <memory>

namespace {

// Counted with strace on one key press (see the bare-I/O case).
constexpr int kSettingsReadsPerSave = 23;

} // namespace

class bench_Knockout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void quarterFinalKeyPress();
    void quarterFinalKeyPressBareIo();
    void cleanupTestCase();

private:
    QString data(const char *name) const { return m_folder->dataPath(QLatin1String(name)); }

    std::unique_ptr<StageFolder> m_folder;
    HandOver m_handOver;
    QWidget m_main;
    QImage m_mainBackground;
    std::unique_ptr<WindowDirector> m_director;
    QuarterFinalsWindow *m_quarters = nullptr;
};

void bench_Knockout::initTestCase()
{
    // The shipped data and flags, with the settings store beside them.
    m_folder = std::make_unique<StageFolder>(StageFolder::WithMedia);
    QVERIFY(m_folder->ok());
    QVERIFY(QDir(m_folder->path({})).mkpath(QStringLiteral("stuff")));
    for (const char *file : {"stuff/kinas.gif", "stuff/logo.gif"})
        QVERIFY(QFile::copy(SourceTree::path(u"/content/") + QLatin1String(file),
                            m_folder->path(QLatin1String(file))));
    m_handOver.groupStage = StageFolder::placings2004();
    m_director = std::make_unique<WindowDirector>(m_handOver, m_main, m_mainBackground);
    m_director->open(WindowDirector::Window::QuarterFinals);
    m_quarters = m_director->quarterFinalsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_quarters));
    QVERIFY(QTest::qWaitForWindowExposed(m_director->finalWindow()));
    // The away side of the first quarter-final is in, so every press decides it.
    QTest::keyClick(
        m_quarters->findChild<ScoreBox *>(QStringLiteral("awayScore1"), Qt::FindDirectChildrenOnly),
        '1');
    QCoreApplication::processEvents();
}

void bench_Knockout::quarterFinalKeyPress()
{
    auto *box =
        m_quarters->findChild<ScoreBox *>(QStringLiteral("homeScore1"), Qt::FindDirectChildrenOnly);
    PaintWatch watch;
    SemiFinalsWindow *semis = m_director->semiFinalsWindow();
    FinalWindow *final = m_director->finalWindow();
    semis->installEventFilter(&watch);
    final->installEventFilter(&watch);
    QBENCHMARK
    {
        watch.reset();
        // 2-1 and 0-1 in turn, from whatever the box holds (the function may run more than
        // once): each press sends the other side through, so the semi-finals change.
        QTest::keyClick(box, box->text() == u"2" ? '0' : '2');
        // Everything the press changed is painted by the first pass of the event loop.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!watch.painted(semis))
            QFAIL("the semi-finals were not painted");
    }
    QCOMPARE(m_director->semiFinalsWindow(), semis);
    QVERIFY(!m_quarters->isLocked());
}

// What the key press reads and writes: the result and settings files written once, the settings
// file read 25 times in all and the fixture and result files of every stage (counted with strace
// when a press still made two saves, one for the emptied box; now it makes one).
void bench_Knockout::quarterFinalKeyPressBareIo()
{
    const QString settings = m_folder->path(QStringLiteral("settings.conf"));
    const QByteArray results[2] = {"\"3\",\"1\"\r\n\"-\",\"-\"\r\n\"-\",\"-\"\r\n\"-\",\"-\"\r\n",
                                   "\"2\",\"1\"\r\n\"-\",\"-\"\r\n\"-\",\"-\"\r\n\"-\",\"-\"\r\n"};
    auto read = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && !file.readAll().isEmpty();
    };
    auto write = [](const QString &path, const QByteArray &bytes) {
        QSaveFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
               file.commit();
    };
    QVERIFY(read(settings));
    const QByteArray settingsBytes[2] = {"CALVENTOAPP\t1/8\tP1\tPortugal\n",
                                         "CALVENTOAPP\t1/8\tP1\tPortugal \n"};
    int turn = 0;
    QBENCHMARK
    {
        // Two turns write different bytes, so every save writes, as the key presses do.
        {
            const int save = turn++ % 2;
            QLockFile lock(settings + QStringLiteral(".lock"));
            if (!read(settings) || !lock.lock() || !read(settings) ||
                !write(settings, settingsBytes[save]))
                QFAIL("settings write failed");
            lock.unlock();
            if (!write(data("4tos.res"), results[save]))
                QFAIL("result write failed");
            for (int n = 0; n < kSettingsReadsPerSave; ++n)
                read(settings);
            for (const char *name :
                 {"4tos.res", "4tos.res", "semi.res", "3rd.res", "fina.res", "semi.txt", "semi.res",
                  "semi.res", "3rd.res", "fina.res", "fina.txt", "fina.res"}) {
                if (!read(data(name)))
                    QFAIL("read failed");
            }
        }
    }
}

void bench_Knockout::cleanupTestCase()
{
    m_director->close(WindowDirector::Window::QuarterFinals);
    m_director.reset();
}

QTEST_MAIN(bench_Knockout)
#include "bench_knockout.moc"
