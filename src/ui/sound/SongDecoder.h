// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a song file (Ogg Vorbis, MP3, WAV and the other formats libsndfile knows) as
// interleaved 16-bit samples.
#pragma once

#include <QString>

#include <vector>

struct sf_private_tag;

class SongDecoder
{
public:
    SongDecoder() = default;
    ~SongDecoder();
    SongDecoder(const SongDecoder &) = delete;
    SongDecoder &operator=(const SongDecoder &) = delete;

    // False, with nothing open, when the file is missing or not a song.
    bool open(const QString &file);
    void close();
    bool isOpen() const { return m_file != nullptr; }

    int rate() const { return m_rate; }
    int channels() const { return m_channels; }
    // -1 when the file does not say.
    qint64 durationMs() const;

    // Up to `frames` frames into `samples`; 0 at the end, -1 on a damaged file.
    qint64 read(std::vector<qint16> &samples, qint64 frames);
    // Moves to the frame, clamped to the song; returns where reading goes on.
    qint64 seek(qint64 frame);

private:
    sf_private_tag *m_file = nullptr;
    int m_rate = 0;
    int m_channels = 0;
    qint64 m_frames = -1;
    qint64 m_at = 0;
};
