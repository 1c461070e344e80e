// SPDX-License-Identifier: GPL-3.0-or-later
// The time the backends keep: when a picture's next frame is due, how long a silent song has run.
// The program runs on Qt's timers; a test installs a clock it moves by hand, so frames come due
// exactly when their delays say, however loaded the machine is.
#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

class AnimationClock
{
public:
    // A one-shot timer on some clock.
    class Timer
    {
    public:
        virtual ~Timer() = default;
        // Calls back once, ms from now; a pending call is dropped.
        virtual void start(int ms) = 0;
        virtual void stop() = 0;
        // Milliseconds since the last start.
        virtual qint64 elapsed() const = 0;
    };

    AnimationClock() = default;
    virtual ~AnimationClock() = default;
    Q_DISABLE_COPY_MOVE(AnimationClock)

    virtual std::unique_ptr<Timer> createTimer(std::function<void()> timeout) = 0;

    // A timer on the installed clock, or on Qt's timers when none is installed.
    static std::unique_ptr<Timer> timer(std::function<void()> timeout);
    // Backends made from now on keep time by clock; null goes back to Qt's timers. For tests.
    static void install(AnimationClock *clock);
};
