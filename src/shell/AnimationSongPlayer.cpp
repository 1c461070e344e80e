// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AnimationSongPlayer.h"

#include "ui/AnimationPlayer.h"

#include <QEvent>
#include <QTimer>

AnimationSongPlayer::AnimationSongPlayer(QWidget *host)
    : QObject(host)
    , m_player(new AnimationPlayer(host))
{
    m_player->setObjectName(QStringLiteral("songPlayer"));
    m_player->setGeometry(0, 0, 0, 0);
    m_player->hide();
    host->installEventFilter(this);
}

bool AnimationSongPlayer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_ready) {
        watched->removeEventFilter(this);
        // Queued: the painted window reaches the screen before the media framework starts.
        QTimer::singleShot(0, this, &AnimationSongPlayer::becomeReady);
    }
    return QObject::eventFilter(watched, event);
}

void AnimationSongPlayer::becomeReady()
{
    m_ready = true;
    if (m_wantPlaying && !m_path.isEmpty())
        loadNow();
}

void AnimationSongPlayer::loadSoon()
{
    if (m_loadPending)
        return;
    m_loadPending = true;
    QTimer::singleShot(0, this, [this] {
        m_loadPending = false;
        if (m_wantPlaying && !m_loaded && !m_path.isEmpty())
            loadNow();
    });
}

void AnimationSongPlayer::loadNow()
{
    if (!m_player)
        return;
    m_player->setLoop(m_loop);
    m_player->load(m_path); // plays by itself
    m_loaded = true;
}

void AnimationSongPlayer::load(const QString &fullPath)
{
    m_path = fullPath;
    m_loaded = false;
    m_wantPlaying = true;
    if (m_ready)
        loadSoon();
}

void AnimationSongPlayer::play()
{
    m_wantPlaying = true;
    if (!m_ready || !m_player)
        return;
    if (!m_loaded)
        loadSoon();
    else
        m_player->play();
}

void AnimationSongPlayer::stop()
{
    m_wantPlaying = false;
    if (m_ready && m_loaded && m_player)
        m_player->stop();
}

void AnimationSongPlayer::rewind()
{
    // A song loaded later starts from its beginning anyway.
    if (m_ready && m_loaded && m_player)
        m_player->rewind();
}

bool AnimationSongPlayer::isPlaying() const
{
    if (!m_ready || !m_loaded)
        return m_wantPlaying && !m_path.isEmpty();
    return m_loaded && m_player && m_player->isPlaying();
}

void AnimationSongPlayer::setLoop(bool loop)
{
    m_loop = loop;
    if (m_ready && m_player)
        m_player->setLoop(loop);
}
