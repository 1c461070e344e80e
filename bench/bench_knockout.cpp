// SPDX-License-Identifier: GPL-3.0-or-later
// One quarter-final key press through the real windows: the two saves it makes (the emptied box,
// then the typed score), the refresh, and the semi-final and final windows re-opened and painted.
// Against it, in the same run, the bare file and settings I/O of that key press: the same files
// read and the same atomic writes, with no parsing, rules or widgets.
#include "StageFolder.h"
#include "core/HandOver.h"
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

// Notes that a window has painted since the last reset.
class PaintWatch : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted.insert(watched);
        return QObject::eventFilter(watched, event);
    }
    void reset() { m_painted.clear(); }
    bool painted(QObject *window) const { return m_painted.contains(window); }

private:
    QSet<QObject *> m_painted;
};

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
    std::unique_ptr<QuarterFinalsWindow> m_quarters;
};

void bench_Knockout::initTestCase()
{
    // The shipped data and flags, with the settings store beside them.
    m_folder = std::make_unique<StageFolder>(StageFolder::WithMedia);
    QVERIFY(m_folder->ok());
    QVERIFY(QDir(m_folder->path({})).mkpath(QStringLiteral("stuff")));
    for (const char *file : {"stuff/kinas.gif", "stuff/logo.gif"})
        QVERIFY(QFile::copy(QStringLiteral(CALVENTO_SOURCE_DIR "/content/") + QLatin1String(file),
                            m_folder->path(QLatin1String(file))));
    m_handOver.groupStage = StageFolder::placings2004();
    m_quarters = std::make_unique<QuarterFinalsWindow>(m_handOver, std::nullopt);
    m_quarters->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_quarters.get()));
    QVERIFY(QTest::qWaitForWindowExposed(m_quarters->finalWindow()));
    // The away side of the first quarter-final is in, so every press decides it anew.
    QTest::keyClick(m_quarters->findChild<ScoreBox *>(QStringLiteral("awayScore1")), '1');
    QCoreApplication::processEvents();
}

void bench_Knockout::quarterFinalKeyPress()
{
    auto *box = m_quarters->findChild<ScoreBox *>(QStringLiteral("homeScore1"));
    PaintWatch watch;
    SemiFinalsWindow *semis = m_quarters->semiFinalsWindow();
    FinalWindow *final = m_quarters->finalWindow();
    semis->installEventFilter(&watch);
    final->installEventFilter(&watch);
    const char keys[] = {'2', '3'};
    int turn = 0;
    QBENCHMARK
    {
        watch.reset();
        QTest::keyClick(box, keys[turn++ % 2]);
        // Everything the press changed is painted by the first pass of the event loop.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!watch.painted(semis))
            QFAIL("the semi-finals were not painted");
    }
    QCOMPARE(m_quarters->semiFinalsWindow(), semis);
    QVERIFY(!m_quarters->isLocked());
}

// What the key press reads and writes, counted with strace on the real one: the result and
// settings files written twice (one save for the emptied box, one for the score), and on each
// save the settings file read 25 times in all and the fixture and result files of every stage.
void bench_Knockout::quarterFinalKeyPressBareIo()
{
    const QString settings = m_folder->path(QStringLiteral("settings.conf"));
    const QByteArray results[2] = {"\"\",\"1\"\r\n\"-\",\"-\"\r\n\"-\",\"-\"\r\n\"-\",\"-\"\r\n",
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
    const QByteArray settingsBytes[2] = {"CALVENTOAPP\t1/8\tP1\tEngland\n",
                                         "CALVENTOAPP\t1/8\tP1\tPortugal\n"};
    QBENCHMARK
    {
        for (int save = 0; save < 2; ++save) {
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
    m_quarters.reset();
}

QTEST_MAIN(bench_Knockout)
#include "bench_knockout.moc"
