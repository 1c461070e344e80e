// SPDX-License-Identifier: GPL-3.0-or-later
// A song decoded and written to a sink on a thread of its own. The calls and the listener stay
// on the thread that made the output; the song's thread only decodes, writes and reports.
#pragma once

#include "ui/SoundOutput.h"
#include "ui/sound/PcmSink.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class StreamSoundOutput
    : public QObject
    , public SoundOutput
{
    Q_OBJECT

public:
    // Opens a sink for a song's format, or gives null when there is no device for it.
    using SinkOpener = std::function<std::unique_ptr<PcmSink>(int rate, int channels)>;

    StreamSoundOutput(Listener listener, SinkOpener openSink);
    ~StreamSoundOutput() override;

    void setSource(const QString &file) override;
    void play() override;
    void pause() override;
    void stop() override;
    void setPosition(qint64 ms) override;
    qint64 position() const override { return m_positionMs.load(); }

private:
    void run();
    // Calls `report` on the output's thread unless another song has been set meanwhile.
    void post(quint64 song, std::function<void()> report);

    Listener m_listener;
    SinkOpener m_openSink;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    // Guarded by m_mutex; written by the output's thread, except m_playing, which the song's
    // thread clears at the end of the song and when the device fails.
    QString m_file;
    quint64 m_song = 0; // counts setSource calls
    bool m_playing = false;
    qint64 m_seekMs = -1;
    bool m_quit = false;

    std::atomic<qint64> m_positionMs{0};
    // A QThread rather than a bare thread: the thread that posts the reports is then one Qt
    // made, and cleans up, itself.
    std::unique_ptr<QThread> m_thread;
};
