// SPDX-License-Identifier: GPL-3.0-or-later
// An animation clock moved by hand. Timers fire in the order they come due, each seeing the
// clock at its own due time, so a chain of frames lands exactly where its delays put it.
// Installed for its lifetime; make it before the players that should run on it.
#pragma once

#include "ui/AnimationClock.h"

#include <QList>

class ManualAnimationClock final : public AnimationClock
{
public:
    ManualAnimationClock();
    ~ManualAnimationClock() override;

    qint64 now() const { return m_now; }

    // Moves time on by ms, firing every timer that comes due on the way.
    void advance(qint64 ms);

    std::unique_ptr<AnimationClock::Timer> createTimer(std::function<void()> timeout) override;

private:
    class Timer;

    QList<Timer *> m_timers;
    qint64 m_now = 0;
    quint64 m_starts = 0;
};
