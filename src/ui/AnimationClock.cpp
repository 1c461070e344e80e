// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AnimationClock.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

class QtTimer final : public AnimationClock::Timer
{
public:
    explicit QtTimer(std::function<void()> timeout)
    {
        m_timer.setSingleShot(true);
        // Qt keeps the connected function alive while it runs, even if it deletes this timer.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(timeout));
    }

    void start(int ms) override
    {
        m_started.start();
        m_timer.start(ms);
    }
    void stop() override { m_timer.stop(); }
    qint64 elapsed() const override { return m_started.isValid() ? m_started.elapsed() : 0; }

private:
    QTimer m_timer;
    QElapsedTimer m_started;
};

AnimationClock *&installed()
{
    static AnimationClock *clock = nullptr;
    return clock;
}

} // namespace

std::unique_ptr<AnimationClock::Timer> AnimationClock::timer(std::function<void()> timeout)
{
    if (AnimationClock *clock = installed())
        return clock->createTimer(std::move(timeout));
    return std::make_unique<QtTimer>(std::move(timeout));
}

void AnimationClock::install(AnimationClock *clock)
{
    installed() = clock;
}
