// SPDX-License-Identifier: GPL-3.0-or-later
// The ALSA default device, for machines without a sound server.
#pragma once

#include "ui/sound/PcmSink.h"

#include <memory>

struct _snd_pcm;

class AlsaSink : public PcmSink
{
public:
    // Null when the device cannot be opened with this format.
    static std::unique_ptr<AlsaSink> open(int rate, int channels);
    ~AlsaSink() override;

    bool write(const qint16 *samples, qint64 frames) override;
    void flush() override;
    void drain() override;
    qint64 queuedFrames() const override;

private:
    explicit AlsaSink(_snd_pcm *pcm, int channels);

    _snd_pcm *m_pcm;
    int m_channels;
};
