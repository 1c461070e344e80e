// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AudioBackend.h"

#include "ui/SoundModule.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <limits>

namespace {

bool skip(QFile &file, qint64 bytes)
{
    return bytes == 0 || file.skip(bytes) == bytes;
}

} // namespace

AudioBackend::AudioBackend()
    : m_clock(AnimationClock::timer([this] { reachEnd(); }))
{
}

AudioBackend::~AudioBackend()
{
    if (m_output)
        m_output->stop();
}

bool AudioBackend::open(const QString &file)
{
    if (!QFileInfo(file).isFile())
        return false;
    m_file = file;
    m_playing = false;
    m_silent = false;
    m_offset = 0;
    m_clock->stop();
    // Known up front, the length lets the song run on the clock if the sound device fails
    // before the player has measured it.
    if (file.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive))
        m_duration = wavDuration(file);
    else if (file.endsWith(QLatin1String(".ogg"), Qt::CaseInsensitive))
        m_duration = oggDuration(file);
    else
        m_duration = -1;

    if (!m_outputAsked) {
        m_outputAsked = true;
        m_output = SoundModule::createOutput(
            {[this] { onEnded(); }, [this](SoundOutput::Failure failure) { onFailed(failure); },
             [this](qint64 duration) { m_duration = duration; }});
    }
    if (!m_output) {
        // No media framework at all: as a machine without a sound device.
        if (m_duration <= 0)
            return false;
        m_silent = true;
        return true;
    }
    m_output->setSource(file);
    return true;
}

void AudioBackend::play()
{
    if (m_file.isEmpty() || m_playing)
        return;
    m_playing = true;
    if (m_silent) {
        if (m_offset >= m_duration)
            m_offset = 0;
        startClock();
    } else {
        m_output->play();
    }
}

void AudioBackend::stop()
{
    if (!m_playing)
        return;
    if (m_silent) {
        m_offset = silentPosition();
        m_clock->stop();
        m_playing = false;
    } else {
        m_playing = false;
        m_output->pause();
    }
}

void AudioBackend::rewind()
{
    if (m_file.isEmpty())
        return;
    if (m_silent) {
        m_offset = 0;
        if (m_playing)
            startClock();
    } else {
        m_output->setPosition(0);
    }
}

void AudioBackend::onEnded()
{
    // An end that races a stop must not start the song again.
    if (!m_silent && m_playing)
        reachEnd();
}

void AudioBackend::onFailed(SoundOutput::Failure failure)
{
    if (m_silent)
        return;
    // The device failing with a song whose length is known: keep the song's time. Anything else
    // cannot be played and ends at once.
    if (failure == SoundOutput::Failure::Device && m_duration > 0) {
        goSilent();
        return;
    }
    const bool wasPlaying = m_playing;
    m_playing = false;
    m_file.clear();
    if (wasPlaying)
        Q_EMIT finished();
}

void AudioBackend::goSilent()
{
    if (m_silent || m_file.isEmpty())
        return;
    if (m_duration <= 0) {
        onFailed(SoundOutput::Failure::Media);
        return;
    }
    m_offset = m_output ? std::clamp<qint64>(m_output->position(), 0, m_duration) : 0;
    m_silent = true;
    if (m_output)
        m_output->stop();
    if (m_playing)
        startClock();
}

qint64 AudioBackend::silentPosition() const
{
    if (!m_playing)
        return m_offset;
    return std::min(m_offset + m_clock->elapsed(), m_duration);
}

void AudioBackend::startClock()
{
    m_clock->start(int(std::clamp<qint64>(m_duration - m_offset, 0, INT_MAX)));
}

void AudioBackend::reachEnd()
{
    if (m_silent)
        m_offset = m_duration;
    if (m_loop) {
        if (m_silent) {
            m_offset = 0;
            startClock();
        } else {
            m_output->setPosition(0);
            m_output->play();
        }
        return;
    }
    m_playing = false;
    Q_EMIT finished();
}

qint64 AudioBackend::wavDuration(const QString &file)
{
    QFile wav(file);
    if (!wav.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray head = wav.read(12);
    if (head.size() != 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return -1;
    quint32 byteRate = 0;
    // Chunks follow one another; only "fmt " and "data" matter.
    for (int chunks = 0; chunks < 64; ++chunks) {
        const QByteArray chunk = wav.read(8);
        if (chunk.size() != 8)
            return -1;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            if (size < 16)
                return -1;
            const QByteArray format = wav.read(16);
            if (format.size() != 16)
                return -1;
            byteRate = qFromLittleEndian<quint32>(format.constData() + 8);
            if (!skip(wav, qint64(size) - 16 + (size & 1)))
                return -1;
        } else if (chunk.startsWith("data")) {
            if (byteRate == 0)
                return -1;
            const qint64 bytes = std::min<qint64>(size, wav.size() - wav.pos());
            return bytes * 1000 / byteRate;
        } else if (!skip(wav, qint64(size) + (size & 1))) {
            return -1;
        }
    }
    return -1;
}

qint64 AudioBackend::oggDuration(const QString &file)
{
    QFile ogg(file);
    if (!ogg.open(QIODevice::ReadOnly))
        return -1;
    // The first page holds the Vorbis identification header with the sample rate.
    const QByteArray first = ogg.read(28 + 255 + 30);
    if (first.size() < 28 || !first.startsWith("OggS"))
        return -1;
    const int segments = quint8(first[26]);
    const qsizetype body = 27 + segments;
    if (first.size() < body + 16 || first.mid(body, 7) != QByteArray("\x01vorbis", 7))
        return -1;
    const quint32 rate = qFromLittleEndian<quint32>(first.constData() + body + 12);
    if (rate == 0)
        return -1;

    // The last page's granule position is the number of samples.
    const qint64 tail = std::min<qint64>(ogg.size(), 65536);
    if (!ogg.seek(ogg.size() - tail))
        return -1;
    const QByteArray end = ogg.read(tail);
    const qsizetype page = end.lastIndexOf("OggS");
    if (page < 0 || end.size() < page + 14)
        return -1;
    const qint64 samples = qFromLittleEndian<qint64>(end.constData() + page + 6);
    if (samples <= 0 || samples > std::numeric_limits<qint64>::max() / 1000)
        return -1;
    return samples * 1000 / rate;
}
