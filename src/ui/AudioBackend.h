// SPDX-License-Identifier: GPL-3.0-or-later
// Songs (Ogg Vorbis, MP3, WAV) through the sound module (SoundOutput.h). When no sound can be
// played at all (no sound device, no module), the song's length is still kept on a clock, so
// callers see it end as usual.
#pragma once

#include "ui/AnimationBackend.h"
#include "ui/AnimationClock.h"
#include "ui/SoundOutput.h"

#include <memory>

class AudioBackend : public AnimationBackend
{
    Q_OBJECT

public:
    AudioBackend();
    ~AudioBackend() override;

    bool open(const QString &file) override;
    void play() override;
    void stop() override;
    void rewind() override;
    bool isPlaying() const override { return m_playing; }
    void setLoop(bool loop) override { m_loop = loop; }

    // True once the song runs on the clock instead of the sound device.
    bool isSilent() const { return m_silent; }
    // Sends the song to the clock at once, as a failing sound device does.
    void goSilent();

    // The length of a PCM WAV file from its header, or -1.
    static qint64 wavDuration(const QString &file);
    // The length of an Ogg Vorbis file from its first and last pages, or -1.
    static qint64 oggDuration(const QString &file);

private:
    void onEnded();
    void onFailed(SoundOutput::Failure failure);
    void reachEnd();
    qint64 silentPosition() const;
    void startClock();

    QString m_file;
    std::unique_ptr<SoundOutput> m_output; // made on the first song, from the sound module
    bool m_outputAsked = false;
    bool m_playing = false;
    bool m_loop = true;

    bool m_silent = false;
    qint64 m_duration = -1;
    qint64 m_offset = 0; // ms of the song played on the clock before the current run
    std::unique_ptr<AnimationClock::Timer> m_clock; // its elapsed time is the current run
};
