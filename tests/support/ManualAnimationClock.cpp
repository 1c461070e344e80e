// SPDX-License-Identifier: GPL-3.0-or-later
#include "ManualAnimationClock.h"

#include <utility>

class ManualAnimationClock::Timer final : public AnimationClock::Timer
{
public:
    Timer(ManualAnimationClock *clock, std::function<void()> timeout)
        : m_clock(clock)
        , m_timeout(std::move(timeout))
    {
        m_clock->m_timers.append(this);
    }
    ~Timer() override
    {
        if (m_clock)
            m_clock->m_timers.removeOne(this);
    }

    void start(int ms) override
    {
        if (!m_clock)
            return;
        m_started = m_clock->m_now;
        m_due = m_started + qMax(ms, 0);
        m_order = ++m_clock->m_starts;
    }
    void stop() override { m_due = -1; }
    qint64 elapsed() const override { return m_clock ? m_clock->m_now - m_started : 0; }

    ManualAnimationClock *m_clock;
    std::function<void()> m_timeout;
    qint64 m_started = 0;
    qint64 m_due = -1;   // none pending
    quint64 m_order = 0; // timers due together fire in the order they were started
};

ManualAnimationClock::ManualAnimationClock()
{
    AnimationClock::install(this);
}

ManualAnimationClock::~ManualAnimationClock()
{
    AnimationClock::install(nullptr);
    for (Timer *timer : std::as_const(m_timers))
        timer->m_clock = nullptr;
}

void ManualAnimationClock::advance(qint64 ms)
{
    const qint64 target = m_now + ms;
    for (int fired = 0;; ++fired) {
        Timer *next = nullptr;
        for (Timer *timer : std::as_const(m_timers)) {
            if (timer->m_due < 0 || timer->m_due > target)
                continue;
            if (!next ||
                std::pair(timer->m_due, timer->m_order) < std::pair(next->m_due, next->m_order))
                next = timer;
        }
        if (!next)
            break;
        if (fired == 100000)
            qFatal("timers keep firing without the clock moving");
        m_now = next->m_due;
        next->m_due = -1;
        // A copy: the call may delete the timer.
        const std::function<void()> timeout = next->m_timeout;
        timeout();
    }
    m_now = target;
}

std::unique_ptr<AnimationClock::Timer>
ManualAnimationClock::createTimer(std::function<void()> timeout)
{
    return std::make_unique<Timer>(this, std::move(timeout));
}
