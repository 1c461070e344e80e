// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AnimationSongPlayer.h"
#include "ui/AnimationPlayer.h"

#include "SourceTree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class tst_SongPlayer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void waitsForTheFirstPaint();
    void unwantedSongIsNotLoaded();
    void songStoppedAtOnceIsNeverLoaded();

private:
    QTemporaryDir m_dir;
    QString m_song;
};

void tst_SongPlayer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("song")));
    QVERIFY(QFile::copy(SourceTree::path(u"/content/song/song1.ogg"),
                        m_dir.filePath(QStringLiteral("song/song1.ogg"))));
    m_song = m_dir.filePath(QStringLiteral("song/song1.swf"));
}

// Start-up asks for a song before the window is drawn; it must reach the player right after,
// and meanwhile count as playing so the music timer does not pick another one.
void tst_SongPlayer::waitsForTheFirstPaint()
{
    QWidget host;
    host.resize(200, 100);
    AnimationSongPlayer songs(&host);
    auto *player = host.findChild<AnimationPlayer *>(QStringLiteral("songPlayer"));
    QVERIFY(player);
    QVERIFY(player->isHidden());
    songs.load(m_song);
    songs.play();
    songs.setLoop(false);
    QVERIFY(songs.isPlaying());
    QVERIFY(player->source().isEmpty());

    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QTRY_COMPARE(player->source(), m_dir.filePath(QStringLiteral("song/song1.ogg")));
    QVERIFY(!player->loop());
}

// With the music switched off at start-up the media framework is not started at all, and
// ticking the music box later loads the song then.
void tst_SongPlayer::unwantedSongIsNotLoaded()
{
    QWidget host;
    host.resize(200, 100);
    AnimationSongPlayer songs(&host);
    auto *player = host.findChild<AnimationPlayer *>(QStringLiteral("songPlayer"));
    songs.load(m_song);
    songs.play();
    songs.stop();
    QVERIFY(!songs.isPlaying());
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // The first paint and the start it queues have run once the queue is drained.
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    QVERIFY(player->source().isEmpty());
    QVERIFY(!songs.isPlaying());

    songs.rewind();
    songs.play();
    QVERIFY(songs.isPlaying());
    QTRY_COMPARE(player->source(), m_dir.filePath(QStringLiteral("song/song1.ogg")));
}

// Once the window is up, start-up asks for a song and, with the music switched off, stops it in
// the same breath: the song, and the media framework with it, must not be loaded for that.
void tst_SongPlayer::songStoppedAtOnceIsNeverLoaded()
{
    QVERIFY(QFile::copy(SourceTree::path(u"/content/song/song2.ogg"),
                        m_dir.filePath(QStringLiteral("song/song2.ogg"))));
    QWidget host;
    host.resize(200, 100);
    AnimationSongPlayer songs(&host);
    auto *player = host.findChild<AnimationPlayer *>(QStringLiteral("songPlayer"));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    songs.load(m_song);
    QTRY_COMPARE(player->source(), m_dir.filePath(QStringLiteral("song/song1.ogg")));

    songs.load(m_dir.filePath(QStringLiteral("song/song2.swf")));
    songs.play();
    songs.stop();
    QVERIFY(!songs.isPlaying());
    // Queued after whatever the player queued: once it runs, the player has had its turn.
    bool turnPassed = false;
    QTimer::singleShot(0, &host, [&] { turnPassed = true; });
    QTRY_VERIFY(turnPassed);
    QCOMPARE(player->source(), m_dir.filePath(QStringLiteral("song/song1.ogg")));
    QVERIFY(!songs.isPlaying());
}

QTEST_MAIN(tst_SongPlayer)
#include "tst_songplayer.moc"
