// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sound/SongDecoder.h"

#include <QFile>

#include <sndfile.h>

#include <algorithm>
#include <limits>

SongDecoder::~SongDecoder()
{
    close();
}

bool SongDecoder::open(const QString &file)
{
    close();
    SF_INFO info{};
    SNDFILE *handle = sf_open(QFile::encodeName(file).constData(), SFM_READ, &info);
    if (!handle)
        return false;
    if (info.samplerate <= 0 || info.channels <= 0) {
        sf_close(handle);
        return false;
    }
    m_file = handle;
    m_rate = info.samplerate;
    m_channels = info.channels;
    // Streams of unknown length say so with the largest count.
    m_frames = info.frames >= 0 && info.frames < std::numeric_limits<sf_count_t>::max() / 1000
                   ? info.frames
                   : -1;
    m_at = 0;
    return true;
}

void SongDecoder::close()
{
    if (m_file)
        sf_close(m_file);
    m_file = nullptr;
    m_rate = 0;
    m_channels = 0;
    m_frames = -1;
    m_at = 0;
}

qint64 SongDecoder::durationMs() const
{
    return m_file && m_frames >= 0 ? m_frames * 1000 / m_rate : -1;
}

qint64 SongDecoder::read(std::vector<qint16> &samples, qint64 frames)
{
    if (!m_file || frames <= 0)
        return 0;
    samples.resize(size_t(frames) * size_t(m_channels));
    const sf_count_t got = sf_readf_short(m_file, samples.data(), frames);
    if (got <= 0)
        return sf_error(m_file) == SF_ERR_NO_ERROR ? 0 : -1;
    m_at += got;
    return got;
}

qint64 SongDecoder::seek(qint64 frame)
{
    if (!m_file)
        return 0;
    frame = std::max<qint64>(frame, 0);
    if (m_frames >= 0)
        frame = std::min(frame, m_frames);
    const sf_count_t at = sf_seek(m_file, frame, SEEK_SET);
    if (at >= 0)
        m_at = at;
    return m_at;
}
