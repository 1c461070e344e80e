// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sound/MediaSoundOutput.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

MediaSoundOutput::MediaSoundOutput(Listener listener)
    : m_listener(std::move(listener))
{
    // GStreamer tries a JACK sink among the others; without this, a machine with the JACK
    // library and no JACK server blocks here while the library tries to start one.
    if (!qEnvironmentVariableIsSet("JACK_NO_START_SERVER"))
        qputenv("JACK_NO_START_SERVER", "1");
    m_player = new QMediaPlayer(this);
    // Without an output the player refuses to run at all; with one it runs even when the
    // machine has no sound device.
    m_output = new QAudioOutput(m_player);
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::EndOfMedia && m_listener.ended)
                    m_listener.ended();
                if (status == QMediaPlayer::InvalidMedia &&
                    m_player->error() == QMediaPlayer::NoError && m_listener.failed)
                    m_listener.failed(Failure::Media);
            });
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error, const QString &) {
                if (m_listener.failed)
                    m_listener.failed(error == QMediaPlayer::ResourceError ? Failure::Device
                                                                           : Failure::Media);
            });
    connect(m_player, &QMediaPlayer::durationChanged, this, [this](qint64 duration) {
        if (duration > 0 && m_listener.durationFound)
            m_listener.durationFound(duration);
    });
}

MediaSoundOutput::~MediaSoundOutput()
{
    // Whatever the player still says while it goes down is nobody's business.
    m_player->disconnect(this);
    m_player->stop();
}

void MediaSoundOutput::setSource(const QString &file)
{
    m_player->setSource(QUrl::fromLocalFile(file));
}

void MediaSoundOutput::play()
{
    m_player->play();
}

void MediaSoundOutput::pause()
{
    m_player->pause();
}

void MediaSoundOutput::stop()
{
    m_player->stop();
}

void MediaSoundOutput::setPosition(qint64 ms)
{
    m_player->setPosition(ms);
}

qint64 MediaSoundOutput::position() const
{
    return m_player->position();
}
