// SPDX-License-Identifier: GPL-3.0-or-later
// Animated pictures (GIF, WebP) on a timeline of their own: frames are decoded one at a time as
// they come due, so a long animation never sits in memory whole.
#pragma once

#include "ui/AnimationBackend.h"
#include "ui/AnimationClock.h"

#include <QImageReader>

#include <memory>

class PictureBackend : public AnimationBackend
{
    Q_OBJECT

public:
    PictureBackend();

    bool open(const QString &file) override;
    void play() override;
    void stop() override;
    void rewind() override;
    bool isPlaying() const override { return m_playing; }
    void setLoop(bool loop) override { m_loop = loop; }
    QImage currentFrame() const override { return m_frame; }

    // Frames that ask for less are shown this long, as browsers do.
    static constexpr int ShortestDelay = 20;
    static constexpr int DefaultDelay = 100;

private:
    bool restart();
    bool readFrame();
    void advance();

    QString m_file;
    std::unique_ptr<QImageReader> m_reader;
    QImage m_frame;
    int m_delay = DefaultDelay;
    int m_framesInPass = 0;
    std::unique_ptr<AnimationClock::Timer> m_timer;
    bool m_playing = false;
    bool m_loop = true;
    bool m_atEnd = false;
};
