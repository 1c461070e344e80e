// SPDX-License-Identifier: GPL-3.0-or-later
// How closely shipped animations keep the delays their files ask for, played through the real
// player on Qt's timers, against a bare single-shot QTimer chained through the same delays in
// the same run; and what one frame costs the player (decode, repaint) against decoding it alone.
#include "ManualAnimationClock.h"
#include "SourceTree.h"
#include "ui/AnimationPlayer.h"
#include "ui/PictureBackend.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QImageReader>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <numeric>

namespace {

// The delays the player keeps, frame by frame.
QList<int> delaysOf(const QString &file)
{
    QImageReader reader(file);
    QList<int> delays;
    while (reader.canRead() && !reader.read().isNull()) {
        const int delay = reader.nextImageDelay();
        delays.append(delay < PictureBackend::ShortestDelay ? PictureBackend::DefaultDelay : delay);
    }
    return delays;
}

// Each frame's time on show against the delay it asked for, over every pass of a benchmark.
class Pacing
{
public:
    explicit Pacing(QList<int> delays)
        : m_delays(std::move(delays))
        , m_total(std::accumulate(m_delays.cbegin(), m_delays.cend(), qint64(0)))
    {
    }

    void begin()
    {
        m_frame = 0;
        m_clock.start();
    }
    void shown()
    {
        const qint64 now = m_clock.nsecsElapsed();
        if (m_frame > 0 && m_frame <= m_delays.size()) {
            const double off = (now - m_last) / 1e6 - m_delays[m_frame - 1];
            m_earliest = std::min(m_earliest, off);
            m_latest = std::max(m_latest, off);
        }
        m_last = now;
        ++m_frame;
    }
    void end()
    {
        m_drift += m_clock.nsecsElapsed() / 1e6 - double(m_total);
        m_frames += m_delays.size();
        m_missed += std::max<qsizetype>(0, m_delays.size() - m_frame);
    }

    void report(const char *what) const
    {
        qInfo("%s: %lld frames in %lld ms a pass; %.2f ms late a frame on average; frames on "
              "show %.2f to %.2f ms off their delays; %lld frames never shown",
              what, qlonglong(m_delays.size()), m_total, m_drift / double(m_frames), m_earliest,
              m_latest, qlonglong(m_missed));
    }

private:
    QList<int> m_delays;
    qint64 m_total = 0;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qsizetype m_frame = 0;
    double m_drift = 0;
    qsizetype m_frames = 0;
    qsizetype m_missed = 0;
    double m_earliest = 0;
    double m_latest = 0;
};

// Marks a frame on each repaint of the watched widget: the moment the viewer sees it.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(Pacing &pacing)
        : m_pacing(pacing)
    {
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_pacing.shown();
        return QObject::eventFilter(watched, event);
    }

private:
    Pacing &m_pacing;
};

void addShippedRows()
{
    QTest::addColumn<QString>("file");
    const QString content = SourceTree::path(u"/content/");
    QTest::newRow("banner") << content + QStringLiteral("euro.gif");
    QTest::newRow("road") << content + QStringLiteral("stuff/roteiro.gif");
    QTest::newRow("flag") << content + QStringLiteral("teams/Portugalflag.gif");
}

} // namespace

class bench_Animation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void playerPacing_data() { addShippedRows(); }
    void playerPacing();
    void bareTimerPacing_data() { addShippedRows(); }
    void bareTimerPacing();
    void frameCost_data() { addShippedRows(); }
    void frameCost();
    void decodeOnly_data() { addShippedRows(); }
    void decodeOnly();
};

// One pass of the animation, not looping, on screen: from the load to its end.
void bench_Animation::playerPacing()
{
    QFETCH(QString, file);
    Pacing pacing(delaysOf(file));
    PaintWatch watch(pacing);
    AnimationPlayer player;
    player.setLoop(false);
    player.resize(QImageReader(file).size());
    player.show();
    QVERIFY(QTest::qWaitForWindowExposed(&player));
    player.installEventFilter(&watch);
    QEventLoop loop;
    connect(&player, &AnimationPlayer::finished, &loop, &QEventLoop::quit);
    QBENCHMARK
    {
        pacing.begin();
        player.load(file);
        loop.exec();
        pacing.end();
    }
    pacing.report("player");
}

// The baseline: the same delays kept by one single-shot QTimer restarted at each timeout, with
// no decoding and no painting.
void bench_Animation::bareTimerPacing()
{
    QFETCH(QString, file);
    const QList<int> delays = delaysOf(file);
    Pacing pacing(delays);
    QTimer timer;
    timer.setSingleShot(true);
    QEventLoop loop;
    qsizetype frame = 0;
    connect(&timer, &QTimer::timeout, &loop, [&] {
        if (++frame == delays.size()) {
            loop.quit();
            return;
        }
        pacing.shown();
        timer.start(delays[frame]);
    });
    QBENCHMARK
    {
        pacing.begin();
        frame = 0;
        pacing.shown();
        timer.start(delays[0]);
        loop.exec();
        pacing.end();
    }
    pacing.report("bare timer");
}

// One frame on a hand-moved clock, looping: decoding it, and repainting the player with it.
void bench_Animation::frameCost()
{
    QFETCH(QString, file);
    const QList<int> delays = delaysOf(file);
    ManualAnimationClock clock;
    AnimationPlayer player;
    player.resize(QImageReader(file).size());
    player.show();
    QVERIFY(QTest::qWaitForWindowExposed(&player));
    player.load(file);
    QCoreApplication::processEvents();
    qsizetype frame = 0;
    QBENCHMARK
    {
        clock.advance(delays[frame++ % delays.size()]);
        QCoreApplication::processEvents();
    }
    QVERIFY(player.isPlaying());
}

// The baseline: the same frames decoded by a bare reader, started again at the end.
void bench_Animation::decodeOnly()
{
    QFETCH(QString, file);
    auto reader = std::make_unique<QImageReader>(file);
    QBENCHMARK
    {
        if (!reader->canRead())
            reader = std::make_unique<QImageReader>(file);
        if (reader->read().isNull())
            QFAIL("unreadable frame");
    }
}

QTEST_MAIN(bench_Animation)
#include "bench_animation.moc"
