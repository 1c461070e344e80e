// SPDX-License-Identifier: GPL-3.0-or-later
// The song's own thread against a recorder in place of the sound device: every sample of a
// song is heard once and in order, through pauses, seeks, a new song and a lost device. The
// recorder keeps its last frames "queued, not yet heard", as a real device does, so a pause that
// forgot them would be heard as a skip.
#include "Clips.h"
#include "SourceTree.h"
#include "ui/AudioBackend.h"
#include "ui/sound/StreamSoundOutput.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <condition_variable>
#include <mutex>

namespace {

// What every sink of one test wrote, and what is left queued after flushes.
struct Recording
{
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::vector<qint16> heard; // written, minus what a flush dropped
    qint64 queueFrames = 0;    // how many of the last frames the device still holds
    qint64 queued = 0;
    int opens = 0;
    int sinks = 0; // open now
    int rate = 0;
    int channels = 0;
    bool noDevice = false;
    qint64 failWritesFrom = -1; // the device is lost once this many frames were written
    qint64 holdFrom = -1;       // a write blocks here until released, so a test can act mid-song
    bool holding = false;

    int openSinks() const
    {
        std::lock_guard lock(mutex);
        return sinks;
    }
    qint64 frames() const
    {
        std::lock_guard lock(mutex);
        return qint64(heard.size()) / std::max(channels, 1);
    }
    bool isHolding() const
    {
        std::lock_guard lock(mutex);
        return holding;
    }
    void release()
    {
        std::lock_guard lock(mutex);
        holdFrom = -1;
        changed.notify_all();
    }
};

class RecorderSink : public PcmSink
{
public:
    // Made with the recording's mutex held.
    explicit RecorderSink(Recording &recording)
        : m_recording(recording)
    {
        ++m_recording.sinks;
    }
    ~RecorderSink() override
    {
        std::lock_guard lock(m_recording.mutex);
        --m_recording.sinks;
    }
    bool write(const qint16 *samples, qint64 frames) override
    {
        std::unique_lock lock(m_recording.mutex);
        const int channels = m_recording.channels;
        const qint64 written = qint64(m_recording.heard.size()) / channels;
        if (m_recording.failWritesFrom >= 0 && written >= m_recording.failWritesFrom)
            return false;
        if (m_recording.holdFrom >= 0 && written >= m_recording.holdFrom) {
            m_recording.holding = true;
            m_recording.changed.wait_for(lock, std::chrono::seconds(10),
                                         [&] { return m_recording.holdFrom < 0; });
            m_recording.holding = false;
        }
        m_recording.heard.insert(m_recording.heard.end(), samples, samples + frames * channels);
        m_recording.queued = std::min(m_recording.queued + frames, m_recording.queueFrames);
        return true;
    }
    void flush() override
    {
        std::lock_guard lock(m_recording.mutex);
        m_recording.heard.resize(m_recording.heard.size() -
                                 size_t(m_recording.queued * m_recording.channels));
        m_recording.queued = 0;
    }
    void drain() override
    {
        std::lock_guard lock(m_recording.mutex);
        m_recording.queued = 0;
    }
    qint64 queuedFrames() const override
    {
        std::lock_guard lock(m_recording.mutex);
        return m_recording.queued;
    }

private:
    Recording &m_recording;
};

// What the listener was told, in order.
struct Told
{
    QStringList events;
    qint64 duration = -1;
};

std::unique_ptr<StreamSoundOutput> makeOutput(Recording &recording, Told &told)
{
    SoundOutput::Listener listener;
    listener.ended = [&told] { told.events << QStringLiteral("ended"); };
    listener.failed = [&told](SoundOutput::Failure failure) {
        told.events << (failure == SoundOutput::Failure::Device ? QStringLiteral("device failed")
                                                                : QStringLiteral("media failed"));
    };
    listener.durationFound = [&told](qint64 ms) { told.duration = ms; };
    return std::make_unique<StreamSoundOutput>(
        std::move(listener), [&recording](int rate, int channels) -> std::unique_ptr<PcmSink> {
            std::lock_guard lock(recording.mutex);
            ++recording.opens;
            if (recording.noDevice)
                return nullptr;
            recording.rate = rate;
            recording.channels = channels;
            return std::make_unique<RecorderSink>(recording);
        });
}

// The samples of a clip made by Clips::wav, which has a 44-byte header.
std::vector<qint16> samplesOf(const QByteArray &wav)
{
    std::vector<qint16> samples;
    for (qsizetype at = 44; at + 1 < wav.size(); at += 2)
        samples.push_back(qFromLittleEndian<qint16>(wav.constData() + at));
    return samples;
}

std::vector<qint16> from(const std::vector<qint16> &samples, size_t first)
{
    return {samples.begin() + qsizetype(first), samples.end()};
}

} // namespace

class tst_StreamSoundOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void playsEverySampleOnce_data();
    void playsEverySampleOnce();
    void pauseGoesOnFromWhatWasHeard();
    void newSongLeavesNothingOfTheOld();
    void unplayableFile_data();
    void unplayableFile();
    void deviceFailure_data();
    void deviceFailure();
    void shippedSongDecodes();

private:
    QString write(const QString &name, const QByteArray &data);
    QTemporaryDir m_dir;
    QByteArray m_song = Clips::wav(600); // 4800 frames of 8 kHz mono
    QByteArray m_other = Clips::wav(300);
};

QString tst_StreamSoundOutput::write(const QString &name, const QByteArray &data)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void tst_StreamSoundOutput::initTestCase()
{
    QVERIFY(m_dir.isValid());
    write(QStringLiteral("song.wav"), m_song);
    write(QStringLiteral("other.wav"), m_other);
}

void tst_StreamSoundOutput::playsEverySampleOnce_data()
{
    QTest::addColumn<qint64>("seekMs");
    QTest::addColumn<bool>("again"); // rewound and played again after the end, as a loop does
    QTest::addColumn<int>("firstFrame");
    QTest::newRow("whole song") << qint64(-1) << false << 0;
    QTest::newRow("from 300 ms") << qint64(300) << false << 2400;
    QTest::newRow("past the end") << qint64(5000) << false << 4800;
    QTest::newRow("once more after the end") << qint64(-1) << true << 0;
}

void tst_StreamSoundOutput::playsEverySampleOnce()
{
    QFETCH(qint64, seekMs);
    QFETCH(bool, again);
    QFETCH(int, firstFrame);
    Recording recording;
    recording.queueFrames = 1000;
    Told told;
    auto output = makeOutput(recording, told);
    output->setSource(m_dir.filePath(QStringLiteral("song.wav")));
    if (seekMs >= 0)
        output->setPosition(seekMs);
    output->play();
    QTRY_COMPARE(told.events, QStringList{QStringLiteral("ended")});
    std::vector<qint16> expected = from(samplesOf(m_song), size_t(firstFrame));
    if (again) {
        output->setPosition(0);
        output->play();
        QTRY_COMPARE(told.events.size(), 2);
        QCOMPARE(told.events.last(), QStringLiteral("ended"));
        const std::vector<qint16> whole = samplesOf(m_song);
        expected.insert(expected.end(), whole.begin(), whole.end());
    }
    QCOMPARE(told.duration, 600);
    QCOMPARE(recording.rate, 8000);
    QCOMPARE(recording.channels, 1);
    QCOMPARE(recording.heard.size(), expected.size());
    QVERIFY(recording.heard == expected);
    QCOMPARE(output->position(), 600);
}

// A pause drops what the device still held and goes on from what was heard: nothing skipped,
// nothing twice; the device is let go while paused.
void tst_StreamSoundOutput::pauseGoesOnFromWhatWasHeard()
{
    Recording recording;
    recording.queueFrames = 1000;
    recording.holdFrom = 2048;
    Told told;
    auto output = makeOutput(recording, told);
    output->setSource(m_dir.filePath(QStringLiteral("song.wav")));
    output->play();
    QTRY_VERIFY(recording.isHolding());
    output->pause();
    recording.release();
    // The held write lands, then the pause takes the queued 1000 frames back.
    QTRY_COMPARE(output->position(), (4096 - 1000) * 1000 / 8000);
    QTest::qWait(100);
    QCOMPARE(recording.frames(), 4096 - 1000);
    QTRY_COMPARE(recording.openSinks(), 0);
    QVERIFY(told.events.isEmpty());

    output->play();
    QTRY_COMPARE(told.events, QStringList{QStringLiteral("ended")});
    QVERIFY(recording.heard == samplesOf(m_song));
    QTRY_COMPARE(recording.openSinks(), 0);
}

// A new song set in the middle of another: the old one's queue is dropped, its end is never
// told, and the new one plays whole.
void tst_StreamSoundOutput::newSongLeavesNothingOfTheOld()
{
    Recording recording;
    recording.queueFrames = 4096; // all the old song wrote is still queued
    recording.holdFrom = 2048;
    Told told;
    auto output = makeOutput(recording, told);
    output->setSource(m_dir.filePath(QStringLiteral("song.wav")));
    output->play();
    QTRY_VERIFY(recording.isHolding());
    output->setSource(m_dir.filePath(QStringLiteral("other.wav")));
    output->play();
    recording.release();
    QTRY_COMPARE(told.events, QStringList{QStringLiteral("ended")});
    QTest::qWait(50);
    QCOMPARE(told.events, QStringList{QStringLiteral("ended")});
    QCOMPARE(told.duration, 300);
    QVERIFY(recording.heard == samplesOf(m_other));
}

void tst_StreamSoundOutput::unplayableFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing") << "missing.ogg" << QByteArray();
    QTest::newRow("text as ogg") << "text.ogg" << QByteArray("hello, this is not a song");
    QTest::newRow("empty wav") << "empty.wav" << QByteArray("");
    QTest::newRow("cut header") << "cut.wav" << Clips::wav(100).left(30);
}

void tst_StreamSoundOutput::unplayableFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    const QString path = name == u"missing.ogg" ? m_dir.filePath(name) : write(name, content);
    Recording recording;
    Told told;
    auto output = makeOutput(recording, told);
    output->setSource(path);
    output->play();
    QTRY_COMPARE(told.events, QStringList{QStringLiteral("media failed")});
    QTest::qWait(50);
    QCOMPARE(told.events, QStringList{QStringLiteral("media failed")});
    QCOMPARE(recording.opens, 0);
    // The next song plays as usual.
    output->setSource(m_dir.filePath(QStringLiteral("other.wav")));
    output->play();
    QTRY_COMPARE(told.events.last(), QStringLiteral("ended"));
    QVERIFY(recording.heard == samplesOf(m_other));
}

// No device, or one lost mid-song: told once, the song stops where it was heard, and the next
// play tries the device again.
void tst_StreamSoundOutput::deviceFailure_data()
{
    QTest::addColumn<bool>("noDevice");
    QTest::addColumn<qint64>("failFrom");
    QTest::addColumn<qint64>("positionMs");
    QTest::newRow("no device") << true << qint64(-1) << qint64(0);
    QTest::newRow("lost mid-song") << false << qint64(2048) << qint64(2048 * 1000 / 8000);
}

void tst_StreamSoundOutput::deviceFailure()
{
    QFETCH(bool, noDevice);
    QFETCH(qint64, failFrom);
    QFETCH(qint64, positionMs);
    Recording recording;
    recording.noDevice = noDevice;
    recording.failWritesFrom = failFrom;
    Told told;
    auto output = makeOutput(recording, told);
    output->setSource(m_dir.filePath(QStringLiteral("song.wav")));
    output->play();
    QTRY_COMPARE(told.events, QStringList{QStringLiteral("device failed")});
    QTest::qWait(50);
    QCOMPARE(told.events, QStringList{QStringLiteral("device failed")});
    QCOMPARE(output->position(), positionMs);

    {
        std::lock_guard lock(recording.mutex);
        recording.noDevice = false;
        recording.failWritesFrom = -1;
    }
    output->play();
    QTRY_COMPARE(told.events.last(), QStringLiteral("ended"));
    QCOMPARE(recording.opens, 2);
    QVERIFY(recording.heard == samplesOf(m_song));
}

// The shipped songs are Ogg Vorbis: decoded whole, as long as their pages say.
void tst_StreamSoundOutput::shippedSongDecodes()
{
    const QString song = SourceTree::path(u"/content/song/song1.ogg");
    const qint64 pages = AudioBackend::oggDuration(song);
    QVERIFY(pages > 1000);
    Recording recording;
    Told told;
    auto output = makeOutput(recording, told);
    output->setSource(song);
    output->play();
    QTRY_COMPARE_WITH_TIMEOUT(told.events, QStringList{QStringLiteral("ended")}, 20000);
    QVERIFY(qAbs(told.duration - pages) <= 1);
    QVERIFY(recording.rate > 0);
    QVERIFY(qAbs(recording.frames() * 1000 / recording.rate - pages) <= 1);
    // Music, not silence.
    QVERIFY(std::any_of(recording.heard.begin(), recording.heard.end(),
                        [](qint16 sample) { return qAbs(sample) > 1000; }));
}

QTEST_GUILESS_MAIN(tst_StreamSoundOutput)
#include "tst_streamsoundoutput.moc"
