// SPDX-License-Identifier: GPL-3.0-or-later
// A photo frame that fades a new photo in over the one before: 240 ticks, each blending the
// whole new photo over the frame at opacity tick/255, so the old picture melts away rather
// than being wiped. The players database and the referees tick every 20 ms, the player card
// every 10 ms.
#pragma once

#include "ui/AnimationClock.h"

#include <QImage>
#include <QWidget>

#include <chrono>
#include <memory>

class PhotoCrossFade : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSteps = 240;

    // Both pictures start white, the size of the frame.
    PhotoCrossFade(std::chrono::milliseconds interval, QSize frameSize, QWidget *parent = nullptr);
    ~PhotoCrossFade() override;

    // Shows the photo waiting to fade in at once, in full: where a new fade starts from.
    void settle();
    // Settles, takes photo (drawn unscaled from the top left on white) as the next one and
    // starts fading it in. A null photo is an empty white frame: a player without a photo must
    // not show the one before, which names another man.
    void fadeTo(const QImage &photo);
    // Takes photo as the next one without settling first: the opening fade over white.
    void fadeInOverFrame(const QImage &photo);
    void stop();

    // One tick of the fade, as the timer runs it.
    void step();

    bool isFading() const { return m_fading; }
    int counter() const { return m_counter; }
    std::chrono::milliseconds interval() const { return m_interval; }
    // What the frame shows now, and the photo it fades towards.
    const QImage &frame() const { return m_frame; }
    const QImage &next() const { return m_next; }

    QSize sizeHint() const override { return m_frame.size(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void take(const QImage &photo);
    void start();

    std::chrono::milliseconds m_interval;
    QImage m_frame;
    QImage m_next;
    int m_counter = kSteps;
    bool m_fading = false;
    std::unique_ptr<AnimationClock::Timer> m_timer;
};
