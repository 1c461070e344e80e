// SPDX-License-Identifier: GPL-3.0-or-later
// A song through Qt Multimedia: a media player with an audio output.
#pragma once

#include "ui/SoundOutput.h"

#include <QObject>

class QAudioOutput;
class QMediaPlayer;

class MediaSoundOutput
    : public QObject
    , public SoundOutput
{
    Q_OBJECT

public:
    explicit MediaSoundOutput(Listener listener);
    ~MediaSoundOutput() override;

    void setSource(const QString &file) override;
    void play() override;
    void pause() override;
    void stop() override;
    void setPosition(qint64 ms) override;
    qint64 position() const override;

private:
    Listener m_listener;
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
};
