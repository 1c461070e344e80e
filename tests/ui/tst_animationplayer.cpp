// SPDX-License-Identifier: GPL-3.0-or-later
// The animation player's timeline with short clips made here: end, loop, stop and resume,
// rewind, and files that are missing or broken. Timelines run on a clock moved by hand, so
// every frame and every end is checked at its exact millisecond.
#include "Clips.h"
#include "ManualAnimationClock.h"
#include "ui/AnimationBackend.h"
#include "ui/AnimationPlayer.h"
#include "ui/AudioBackend.h"
#include "ui/MessageBox.h"

#include <QBuffer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

const QList<QRgb> &frameColours = Clips::colours;

QRgb centre(AnimationPlayer &player)
{
    const QImage shot = player.grab().toImage();
    return shot.pixel(shot.width() / 2, shot.height() / 2) | 0xff000000u;
}

// What a viewer can tell: the frame on show, whether it plays, how often it has ended.
QString state(int frame, bool playing, qsizetype finished)
{
    return QStringLiteral("frame %1, %2, finished %3")
        .arg(frame)
        .arg(playing ? QStringLiteral("playing") : QStringLiteral("halted"))
        .arg(finished);
}

QString state(AnimationPlayer &player, const QSignalSpy &finished)
{
    return state(int(frameColours.indexOf(centre(player))), player.isPlaying(), finished.count());
}

} // namespace

class tst_AnimationPlayer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void playableFile_data();
    void playableFile();
    void pictureTimeline_data();
    void pictureTimeline();
    void stopThenPlayResumes();
    void rewindThenPlayRestarts();
    void pictureIsScaledAndCentred();
    void stillPicture();
    void pictureReadByContent_data();
    void pictureReadByContent();
    void missingFileShowsBackground();
    void brokenFilesRaiseNothing_data();
    void brokenFilesRaiseNothing();
    void songEndsWithoutLoop();
    void wavLength();
    void silentSongKeepsItsTime_data();
    void silentSongKeepsItsTime();

private:
    QString write(const QString &name, const QByteArray &data);
    QTemporaryDir m_dir;
};

QString tst_AnimationPlayer::write(const QString &name, const QByteArray &data)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void tst_AnimationPlayer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // No player may ever talk to the user.
    MessageBox::setScript([](MessageBox::Kind, const QString &, const QString &text) {
        qWarning("unexpected message: %s", qPrintable(text));
        return MessageBox::Answer::Ok;
    });
    write(QStringLiteral("clip.gif"), Clips::gif(QSize(4, 4), 60));
    write(QStringLiteral("song.wav"), Clips::wav(600));
    write(QStringLiteral("Loud.OGG"), QByteArray("OggS"));
    write(QStringLiteral("both.wav"), Clips::wav(100));
    write(QStringLiteral("both.gif"), Clips::gif(QSize(4, 4), 60));
}

void tst_AnimationPlayer::cleanupTestCase()
{
    MessageBox::setScript({});
}

// Asked for an ".swf", the converted sibling plays; letter case does not matter.
void tst_AnimationPlayer::playableFile_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("expected");
    QTest::newRow("picture") << "clip.swf"
                             << "clip.gif";
    QTest::newRow("sound") << "song.swf"
                           << "song.wav";
    QTest::newRow("other case") << "loud.swf"
                                << "Loud.OGG";
    QTest::newRow("picture first") << "both.swf"
                                   << "both.gif";
    QTest::newRow("direct") << "song.wav"
                            << "song.wav";
    QTest::newRow("missing") << "nothing.swf"
                             << "";
}

void tst_AnimationPlayer::playableFile()
{
    QFETCH(QString, requested);
    QFETCH(QString, expected);
    const QString found = AnimationBackend::playableFile(m_dir.filePath(requested));
    QCOMPARE(found, expected.isEmpty() ? QString() : m_dir.filePath(expected));
}

// A loaded movie plays by itself. Each frame stays exactly as long as the file asks, or 100 ms
// when it asks for less than 20, as browsers do; not looping, the movie halts on its last frame
// for good, looping, it starts over and never ends.
void tst_AnimationPlayer::pictureTimeline_data()
{
    QTest::addColumn<int>("delay"); // as the file asks
    QTest::addColumn<bool>("loop");
    QTest::addColumn<int>("shown");
    QTest::newRow("once") << 60 << false << 60;
    QTest::newRow("looping") << 60 << true << 60;
    QTest::newRow("shortest kept") << 20 << false << 20;
    QTest::newRow("too short") << 10 << true << 100;
    QTest::newRow("no delay") << 0 << false << 100;
}

void tst_AnimationPlayer::pictureTimeline()
{
    QFETCH(int, delay);
    QFETCH(bool, loop);
    QFETCH(int, shown);
    write(QStringLiteral("timeline.gif"), Clips::gif(QSize(4, 4), delay));
    ManualAnimationClock clock;
    AnimationPlayer player;
    player.resize(40, 40);
    player.setLoop(loop);
    QSignalSpy finished(&player, &AnimationPlayer::finished);
    player.load(m_dir.filePath(QStringLiteral("timeline.swf")));
    QCOMPARE(player.source(), m_dir.filePath(QStringLiteral("timeline.gif")));

    // Step i of the timeline, i frame times after the load.
    const auto expected = [&](int i) {
        if (loop)
            return state(i % 3, true, 0);
        return state(qMin(i, 2), i < 3, i < 3 ? 0 : 1);
    };
    QCOMPARE(state(player, finished), expected(0));
    for (int i = 1; i <= 7; ++i) {
        clock.advance(shown - 1);
        QCOMPARE(state(player, finished), expected(i - 1)); // never early
        clock.advance(1);
        QCOMPARE(state(player, finished), expected(i));
    }
}

// Stopped, the movie stays on its frame however long; play goes on from that frame, which is
// then shown a whole delay, as the stop cut it short.
void tst_AnimationPlayer::stopThenPlayResumes()
{
    ManualAnimationClock clock;
    AnimationPlayer player;
    player.resize(40, 40);
    QSignalSpy finished(&player, &AnimationPlayer::finished);
    player.load(m_dir.filePath(QStringLiteral("clip.gif")));
    clock.advance(90);
    QCOMPARE(state(player, finished), state(1, true, 0));
    player.stop();
    QCOMPARE(state(player, finished), state(1, false, 0));
    clock.advance(10000);
    QCOMPARE(state(player, finished), state(1, false, 0));
    player.play();
    clock.advance(59);
    QCOMPARE(state(player, finished), state(1, true, 0));
    clock.advance(1);
    QCOMPARE(state(player, finished), state(2, true, 0));
}

// Rewind shows the first frame at once and plays on only if it was playing; play after the end
// starts the movie again.
void tst_AnimationPlayer::rewindThenPlayRestarts()
{
    ManualAnimationClock clock;
    AnimationPlayer player;
    player.resize(40, 40);
    player.setLoop(false);
    QSignalSpy finished(&player, &AnimationPlayer::finished);
    player.load(m_dir.filePath(QStringLiteral("clip.gif")));
    clock.advance(180);
    QCOMPARE(state(player, finished), state(2, false, 1));
    player.rewind();
    QCOMPARE(state(player, finished), state(0, false, 1));
    clock.advance(1000);
    QCOMPARE(state(player, finished), state(0, false, 1));

    player.play();
    clock.advance(60);
    QCOMPARE(state(player, finished), state(1, true, 1));
    player.rewind();
    QCOMPARE(state(player, finished), state(0, true, 1));
    clock.advance(179);
    QCOMPARE(state(player, finished), state(2, true, 1));
    clock.advance(1);
    QCOMPARE(state(player, finished), state(2, false, 2));

    player.play();
    QCOMPARE(state(player, finished), state(0, true, 2));
    clock.advance(60);
    QCOMPARE(state(player, finished), state(1, true, 2));
}

// The whole picture, as large as fits, centred on the background colour.
void tst_AnimationPlayer::pictureIsScaledAndCentred()
{
    AnimationPlayer player;
    player.resize(100, 50);
    player.setBackgroundColor(Qt::black);
    player.load(m_dir.filePath(QStringLiteral("clip.gif")));
    player.stop();
    const QImage shot = player.grab().toImage();
    QCOMPARE(shot.pixel(5, 25) | 0xff000000u, qRgb(0, 0, 0));
    QCOMPARE(shot.pixel(95, 25) | 0xff000000u, qRgb(0, 0, 0));
    QCOMPARE(shot.pixel(26, 1) | 0xff000000u, frameColours[0]);
    QCOMPARE(shot.pixel(73, 48) | 0xff000000u, frameColours[0]);
}

// A one-frame picture is a movie of one frame: it ends after its delay, or loops on, like any
// other.
void tst_AnimationPlayer::stillPicture()
{
    const QString path = write(QStringLiteral("still.gif"), Clips::gif(QSize(4, 4), 60, 1));
    ManualAnimationClock clock;
    AnimationPlayer looping;
    looping.resize(10, 10);
    QSignalSpy loopingFinished(&looping, &AnimationPlayer::finished);
    looping.load(path);
    clock.advance(400);
    QCOMPARE(state(looping, loopingFinished), state(0, true, 0));
    looping.stop();
    QVERIFY(!looping.isPlaying());
    looping.play();
    clock.advance(200);
    QCOMPARE(state(looping, loopingFinished), state(0, true, 0));

    AnimationPlayer once;
    once.resize(10, 10);
    once.setLoop(false);
    QSignalSpy onceFinished(&once, &AnimationPlayer::finished);
    once.load(path);
    clock.advance(59);
    QCOMPARE(state(once, onceFinished), state(0, true, 0));
    clock.advance(1);
    QCOMPARE(state(once, onceFinished), state(0, false, 1));
}

// What a picture is comes from its bytes, not its name: a GIF saved as ".webp" still plays all
// its frames, and a picture of neither kind is still shown.
void tst_AnimationPlayer::pictureReadByContent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QRgb>("last");
    QTest::newRow("gif as gif") << "true.gif" << Clips::gif(QSize(4, 4), 40) << frameColours[2];
    QTest::newRow("gif as webp") << "liar.webp" << Clips::gif(QSize(4, 4), 40) << frameColours[2];
    QImage still(4, 4, QImage::Format_RGB32);
    still.fill(frameColours[1]);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(still.save(&buffer, "PNG"));
    QTest::newRow("png as gif") << "png.gif" << png << frameColours[1];
}

void tst_AnimationPlayer::pictureReadByContent()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    QFETCH(QRgb, last);
    ManualAnimationClock clock;
    AnimationPlayer player;
    player.resize(20, 20);
    player.setLoop(false);
    player.load(write(name, data));
    QCOMPARE(player.source(), m_dir.filePath(name));
    clock.advance(1000);
    QVERIFY(!player.isPlaying());
    QCOMPARE(centre(player), last);
}

// A missing movie leaves the background and a quiet player; it also ends the old movie.
void tst_AnimationPlayer::missingFileShowsBackground()
{
    AnimationPlayer player;
    player.resize(30, 20);
    player.setBackgroundColor(QColor(10, 20, 30));
    player.load(m_dir.filePath(QStringLiteral("clip.gif")));
    QVERIFY(player.isPlaying());
    player.load(m_dir.filePath(QStringLiteral("nothing.swf")));
    QVERIFY(!player.isPlaying());
    QVERIFY(player.source().isEmpty());
    player.play();
    player.rewind();
    player.stop();
    QVERIFY(!player.isPlaying());
    QCOMPARE(centre(player), qRgb(10, 20, 30));
    player.load(QString());
    QVERIFY(!player.isPlaying());
}

// Files that are not what their name says are skipped quietly, now or once they fail.
void tst_AnimationPlayer::brokenFilesRaiseNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("empty gif") << "empty.gif" << QByteArray();
    QTest::newRow("text as gif") << "text.gif" << QByteArray("hello, this is not a picture");
    QTest::newRow("cut gif") << "cut.gif" << Clips::gif(QSize(4, 4), 60).left(20);
    QTest::newRow("text as ogg") << "text.ogg" << QByteArray("hello, this is not a song");
    QTest::newRow("empty wav") << "empty.wav" << QByteArray();
}

void tst_AnimationPlayer::brokenFilesRaiseNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    const QString path = write(name, data);
    AnimationPlayer player;
    player.resize(20, 20);
    player.setLoop(true);
    player.load(path);
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 10000);
    player.play();
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 10000);
}

// The music timer starts the next song only once is-playing turns false. Stop, play and rewind
// reach the song whether this machine sounds it or keeps its time silently.
void tst_AnimationPlayer::songEndsWithoutLoop()
{
    AnimationPlayer player;
    player.setLoop(false);
    QSignalSpy finished(&player, &AnimationPlayer::finished);
    player.load(m_dir.filePath(QStringLiteral("song.swf")));
    QVERIFY(player.isPlaying());
    player.stop();
    QVERIFY(!player.isPlaying());
    player.play();
    QVERIFY(player.isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 10000);
    QCOMPARE(finished.count(), 1);
    player.rewind();
    player.play();
    QVERIFY(player.isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 10000);
    QCOMPARE(finished.count(), 2);
}

// An Ogg page: capture pattern, version, flags, granule position, serial, sequence, checksum
// (not checked by the reader), one segment.
static QByteArray oggPage(qint64 granule, const QByteArray &body)
{
    QByteArray page("OggS");
    page += char(0);
    page += char(0);
    QByteArray granuleBytes(8, '\0');
    qToLittleEndian(granule, granuleBytes.data());
    page += granuleBytes;
    page += QByteArray(12, '\0');
    page += char(1);
    page += char(body.size());
    return page + body;
}

// The song lengths the clock falls back on when no sound device plays them.
void tst_AnimationPlayer::wavLength()
{
    QCOMPARE(AudioBackend::wavDuration(m_dir.filePath(QStringLiteral("song.wav"))), 600);
    QCOMPARE(
        AudioBackend::wavDuration(write(QStringLiteral("short.wav"), Clips::wav(600).left(30))),
        -1);
    QCOMPARE(AudioBackend::wavDuration(m_dir.filePath(QStringLiteral("Loud.OGG"))), -1);

    QByteArray ident("\x01vorbis", 7);
    ident += QByteArray(4, '\0') + char(1);
    QByteArray rate(4, '\0');
    qToLittleEndian(quint32(8000), rate.data());
    ident += rate + QByteArray(10, '\0');
    const QByteArray song = oggPage(0, ident) + oggPage(4000, QByteArray(40, 'x')) +
                            oggPage(12000, QByteArray(40, 'y'));
    QCOMPARE(AudioBackend::oggDuration(write(QStringLiteral("made.ogg"), song)), 1500);
    QCOMPARE(AudioBackend::oggDuration(write(QStringLiteral("cut.ogg"), song.left(20))), -1);
    QCOMPARE(AudioBackend::oggDuration(m_dir.filePath(QStringLiteral("song.wav"))), -1);
}

// With no sound device the 600 ms song runs on a clock: a stopped song keeps its place however
// long it waits, play goes on from there, rewind or the end start it again, and looping it
// starts over at its end. After the stop it plays on once more, not looping, and must end
// exactly when what is left of it has run.
void tst_AnimationPlayer::silentSongKeepsItsTime_data()
{
    QTest::addColumn<bool>("loop");
    QTest::addColumn<int>("stopAfter"); // -1: never stopped
    QTest::addColumn<bool>("rewind");
    QTest::addColumn<int>("endsAfter"); // counted from the last play
    QTest::newRow("plays out") << false << -1 << false << 600;
    QTest::newRow("resumes where it stopped") << false << 300 << false << 300;
    QTest::newRow("rewind starts again") << false << 300 << true << 600;
    QTest::newRow("play after the end starts again") << false << 700 << false << 600;
    QTest::newRow("loops from the start") << true << 1900 << false << 500;
}

void tst_AnimationPlayer::silentSongKeepsItsTime()
{
    QFETCH(bool, loop);
    QFETCH(int, stopAfter);
    QFETCH(bool, rewind);
    QFETCH(int, endsAfter);
    ManualAnimationClock clock;
    AudioBackend backend;
    QSignalSpy finished(&backend, &AnimationBackend::finished);
    backend.setLoop(loop);
    QVERIFY(backend.open(m_dir.filePath(QStringLiteral("song.wav"))));
    backend.goSilent();
    QVERIFY(backend.isSilent());
    backend.play();
    QVERIFY(backend.isPlaying());

    qsizetype ends = 0;
    if (stopAfter >= 0) {
        clock.advance(stopAfter);
        ends = !loop && stopAfter >= 600 ? 1 : 0;
        QCOMPARE(backend.isPlaying(), ends == 0);
        QCOMPARE(finished.count(), ends);
        backend.stop();
        clock.advance(5000);
        QVERIFY(!backend.isPlaying());
        QCOMPARE(finished.count(), ends);
        if (rewind)
            backend.rewind();
        backend.setLoop(false);
        backend.play();
        QVERIFY(backend.isPlaying());
    }
    clock.advance(endsAfter - 1);
    QVERIFY(backend.isPlaying());
    QCOMPARE(finished.count(), ends);
    clock.advance(1);
    QVERIFY(!backend.isPlaying());
    QCOMPARE(finished.count(), ends + 1);
    clock.advance(5000);
    QCOMPARE(finished.count(), ends + 1);
}

QTEST_MAIN(tst_AnimationPlayer)
#include "tst_animationplayer.moc"
