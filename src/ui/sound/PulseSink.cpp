// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sound/PulseSink.h"

#include <pulse/simple.h>

namespace {

// The server's default buffer is two seconds: a pause or a seek would be heard that late.
constexpr pa_usec_t kBufferUs = 200 * 1000;

} // namespace

std::unique_ptr<PulseSink> PulseSink::open(int rate, int channels)
{
    if (rate <= 0 || channels <= 0 || channels > int(PA_CHANNELS_MAX))
        return nullptr;
    pa_sample_spec spec;
    spec.format = PA_SAMPLE_S16LE;
    spec.rate = quint32(rate);
    spec.channels = quint8(channels);
    pa_buffer_attr buffer;
    buffer.maxlength = quint32(-1);
    buffer.tlength = quint32(pa_usec_to_bytes(kBufferUs, &spec));
    buffer.prebuf = quint32(-1);
    buffer.minreq = quint32(-1);
    buffer.fragsize = quint32(-1);
    int error = 0;
    pa_simple *stream = pa_simple_new(nullptr, "Calvento 2004", PA_STREAM_PLAYBACK, nullptr, "Song",
                                      &spec, nullptr, &buffer, &error);
    if (!stream)
        return nullptr;
    return std::unique_ptr<PulseSink>(new PulseSink(stream, rate, channels));
}

PulseSink::PulseSink(pa_simple *stream, int rate, int channels)
    : m_stream(stream)
    , m_rate(rate)
    , m_channels(channels)
{
}

PulseSink::~PulseSink()
{
    pa_simple_free(m_stream);
}

bool PulseSink::write(const qint16 *samples, qint64 frames)
{
    int error = 0;
    return pa_simple_write(m_stream, samples, size_t(frames) * size_t(m_channels) * 2, &error) == 0;
}

void PulseSink::flush()
{
    int error = 0;
    pa_simple_flush(m_stream, &error);
}

void PulseSink::drain()
{
    int error = 0;
    pa_simple_drain(m_stream, &error);
}

qint64 PulseSink::queuedFrames() const
{
    int error = 0;
    const pa_usec_t latency = pa_simple_get_latency(m_stream, &error);
    if (latency == pa_usec_t(-1))
        return 0;
    return qint64(latency * pa_usec_t(m_rate) / 1000000);
}
