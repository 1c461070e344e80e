// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sound/AlsaSink.h"

#include <alsa/asoundlib.h>

#include <cerrno>

namespace {

constexpr unsigned kBufferUs = 200 * 1000;

// A machine without a sound card is normal here: the song then runs silent, so the library's
// own complaints on standard error are not wanted.
void quiet(const char *, int, const char *, int, const char *, ...) {}

} // namespace

std::unique_ptr<AlsaSink> AlsaSink::open(int rate, int channels)
{
    if (rate <= 0 || channels <= 0)
        return nullptr;
    snd_lib_error_set_handler(quiet);
    snd_pcm_t *pcm = nullptr;
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0)
        return nullptr;
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED,
                           unsigned(channels), unsigned(rate), 1, kBufferUs) < 0) {
        snd_pcm_close(pcm);
        return nullptr;
    }
    return std::unique_ptr<AlsaSink>(new AlsaSink(pcm, channels));
}

AlsaSink::AlsaSink(snd_pcm_t *pcm, int channels)
    : m_pcm(pcm)
    , m_channels(channels)
{
}

AlsaSink::~AlsaSink()
{
    snd_pcm_close(m_pcm);
}

bool AlsaSink::write(const qint16 *samples, qint64 frames)
{
    while (frames > 0) {
        snd_pcm_sframes_t done = snd_pcm_writei(m_pcm, samples, snd_pcm_uframes_t(frames));
        if (done == -EAGAIN)
            continue;
        if (done < 0) {
            // An underrun or a suspend is mended in place; anything else is a lost device.
            if (snd_pcm_recover(m_pcm, int(done), 1) < 0)
                return false;
            continue;
        }
        samples += done * m_channels;
        frames -= done;
    }
    return true;
}

void AlsaSink::flush()
{
    snd_pcm_drop(m_pcm);
    snd_pcm_prepare(m_pcm);
}

void AlsaSink::drain()
{
    snd_pcm_drain(m_pcm);
    snd_pcm_prepare(m_pcm);
}

qint64 AlsaSink::queuedFrames() const
{
    snd_pcm_sframes_t delay = 0;
    if (snd_pcm_delay(m_pcm, &delay) < 0 || delay < 0)
        return 0;
    return delay;
}
