// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sound/StreamSoundOutput.h"

#include "ui/sound/SongDecoder.h"

#include <algorithm>
#include <vector>

namespace {

// Frames per write: short enough that a pause or a seek is heard at once.
constexpr qint64 kChunkFrames = 2048;

} // namespace

StreamSoundOutput::StreamSoundOutput(Listener listener, SinkOpener openSink)
    : m_listener(std::move(listener))
    , m_openSink(std::move(openSink))
    , m_thread(QThread::create([this] { run(); }))
{
    m_thread->start();
}

StreamSoundOutput::~StreamSoundOutput()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    m_thread->wait();
}

void StreamSoundOutput::setSource(const QString &file)
{
    {
        std::lock_guard lock(m_mutex);
        m_file = file;
        ++m_song;
        m_playing = false;
        m_seekMs = -1;
    }
    m_positionMs = 0;
    m_wake.notify_all();
}

void StreamSoundOutput::play()
{
    {
        std::lock_guard lock(m_mutex);
        m_playing = true;
    }
    m_wake.notify_all();
}

void StreamSoundOutput::pause()
{
    {
        std::lock_guard lock(m_mutex);
        m_playing = false;
    }
    m_wake.notify_all();
}

void StreamSoundOutput::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_playing = false;
        m_seekMs = 0;
    }
    m_positionMs = 0;
    m_wake.notify_all();
}

void StreamSoundOutput::setPosition(qint64 ms)
{
    {
        std::lock_guard lock(m_mutex);
        m_seekMs = std::max<qint64>(ms, 0);
    }
    m_wake.notify_all();
}

void StreamSoundOutput::post(quint64 song, std::function<void()> report)
{
    QMetaObject::invokeMethod(
        this,
        [this, song, report = std::move(report)] {
            quint64 current = 0;
            {
                std::lock_guard lock(m_mutex);
                current = m_song;
            }
            if (song == current)
                report();
        },
        Qt::QueuedConnection);
}

void StreamSoundOutput::run()
{
    SongDecoder decoder;
    std::unique_ptr<PcmSink> sink;
    int sinkRate = 0;
    int sinkChannels = 0;
    bool queued = false; // the sink holds samples not yet heard
    std::vector<qint16> samples;

    quint64 song = 0; // the song the decoder holds
    bool playable = false;
    bool atEnd = false;
    qint64 frame = 0; // the next frame the decoder gives

    const auto msOf = [&](qint64 frames) { return frames * 1000 / std::max(decoder.rate(), 1); };
    const auto heard = [&] {
        return std::max<qint64>(frame - (sink && queued ? sink->queuedFrames() : 0), 0);
    };
    const auto dropQueued = [&] {
        if (sink && queued)
            sink->flush();
        queued = false;
    };

    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] {
            return m_quit || m_song != song || m_seekMs >= 0 || (m_playing && playable && !atEnd) ||
                   (!m_playing && sink);
        });
        if (m_quit)
            break;

        if (m_song != song) {
            song = m_song;
            const QString file = m_file;
            lock.unlock();
            dropQueued();
            playable = decoder.open(file);
            atEnd = false;
            frame = 0;
            m_positionMs = 0;
            const qint64 duration = decoder.durationMs();
            if (!playable) {
                post(song, [this] {
                    if (m_listener.failed)
                        m_listener.failed(Failure::Media);
                });
            } else if (duration > 0) {
                post(song, [this, duration] {
                    if (m_listener.durationFound)
                        m_listener.durationFound(duration);
                });
            }
            lock.lock();
            continue;
        }

        if (m_seekMs >= 0) {
            const qint64 ms = m_seekMs;
            m_seekMs = -1;
            lock.unlock();
            dropQueued();
            if (playable) {
                frame = decoder.seek(ms * decoder.rate() / 1000);
                atEnd = false;
                m_positionMs = msOf(frame);
            }
            lock.lock();
            continue;
        }

        if (!m_playing) {
            // Paused: what the sink still holds is dropped, and the song goes on later from
            // what was heard. The device is let go while nothing plays.
            lock.unlock();
            if (queued) {
                const qint64 at = heard();
                dropQueued();
                frame = decoder.seek(at);
                m_positionMs = msOf(frame);
            }
            sink.reset();
            lock.lock();
            continue;
        }

        lock.unlock();
        if (!sink || sinkRate != decoder.rate() || sinkChannels != decoder.channels()) {
            queued = false;
            sink.reset();
            sink = m_openSink ? m_openSink(decoder.rate(), decoder.channels()) : nullptr;
            sinkRate = decoder.rate();
            sinkChannels = decoder.channels();
        }
        bool deviceLost = !sink;
        qint64 got = 0;
        if (!deviceLost) {
            got = decoder.read(samples, kChunkFrames);
            if (got > 0) {
                if (sink->write(samples.data(), got)) {
                    queued = true;
                    frame += got;
                    m_positionMs = msOf(heard());
                } else {
                    deviceLost = true;
                    frame = decoder.seek(frame);
                }
            } else if (got == 0 && queued) {
                sink->drain();
                queued = false;
            }
        }
        if (deviceLost) {
            sink.reset();
            queued = false;
        }
        lock.lock();

        if (deviceLost) {
            if (m_song == song)
                m_playing = false;
            post(song, [this] {
                if (m_listener.failed)
                    m_listener.failed(Failure::Device);
            });
        } else if (got < 0) {
            playable = false;
            if (m_song == song)
                m_playing = false;
            post(song, [this] {
                if (m_listener.failed)
                    m_listener.failed(Failure::Media);
            });
        } else if (got == 0) {
            atEnd = true;
            m_positionMs = msOf(frame);
            // A seek asked for meanwhile wins over the end.
            if (m_song == song && m_seekMs < 0) {
                m_playing = false;
                post(song, [this] {
                    if (m_listener.ended)
                        m_listener.ended();
                });
            }
        }
    }
    lock.unlock();
    dropQueued();
}
