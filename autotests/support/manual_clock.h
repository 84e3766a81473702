#pragma once

#include <chrono>
#include <vector>

#include "misc/clock.h"

namespace TestSupport {

// A clock that stands still until the test moves it, installed for its lifetime in place of the
// clock installed before it (the real one, unless a test nests clocks). Nothing of it runs on real
// time. What is made while it is installed must be destroyed before it.
class ManualClock final : public Misc::Clock
{
    Q_DISABLE_COPY_MOVE(ManualClock)

public:
    ManualClock();
    ~ManualClock() override;

    TimePoint now() const override;
    std::unique_ptr<Misc::Alarm> createAlarm(Qt::TimerType type, bool repeating, std::function<void()> onDue) override;

    // Moves time forward by duration and fires on the way, each at its due time, every alarm that
    // falls due, also those that the callbacks start: in order of due time, and of starting where
    // that is equal. Before each firing, the events posted so far are delivered, as the event loop
    // does between two timer events, so a queued reaction to an alarm runs at the alarm's time. A
    // repeating alarm with a zero interval fires once an advance, as a Qt timer fires once a pass of
    // the event loop. Not to be called from a callback.
    void advance(std::chrono::nanoseconds duration);
    // The time advanced since the clock was made, in whole milliseconds.
    std::chrono::milliseconds elapsed() const;

private:
    class ManualAlarm;

    // The active alarm due first by target, or null.
    ManualAlarm *nextDue(TimePoint target) const;

    Misc::Clock *const m_previous;
    TimePoint m_now;
    std::vector<ManualAlarm *> m_alarms;
    // Orders the alarms due at the same time by their starting.
    quint64 m_starts = 0;
    quint64 m_advances = 0;
};

} // namespace TestSupport
