// SPDX-License-Identifier: GPL-3.0-or-later
// A playback stream on the sound server, through its blocking "simple" API.
#pragma once

#include "ui/sound/PcmSink.h"

#include <memory>

struct pa_simple;

class PulseSink : public PcmSink
{
public:
    // Null when no server answers.
    static std::unique_ptr<PulseSink> open(int rate, int channels);
    ~PulseSink() override;

    bool write(const qint16 *samples, qint64 frames) override;
    void flush() override;
    void drain() override;
    qint64 queuedFrames() const override;

private:
    PulseSink(pa_simple *stream, int rate, int channels);

    pa_simple *m_stream;
    int m_rate;
    int m_channels;
};
