#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include <Qt>

namespace Misc {

class Alarm;

// The time the countdowns run on: a monotonic now and alarms that fire on it. One clock serves the
// whole process; it is the real clock unless another is installed, as tests do to move time by hand.
class Clock
{
    Q_DISABLE_COPY_MOVE(Clock)

public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~Clock() = default;

    virtual TimePoint now() const = 0;
    // The callback runs on the thread that created the alarm. The type is the accuracy asked of an
    // alarm on real time.
    virtual std::unique_ptr<Alarm> createAlarm(Qt::TimerType type, bool repeating, std::function<void()> onDue) = 0;

    // The installed clock, or the real one.
    static Clock &instance();
    // Installs clock, or the real clock for null, and returns the clock installed before (null for
    // the real one). The installer keeps ownership and installs another before destroying it; what
    // was made on a clock keeps it, so it must not outlive it.
    static Clock *setInstance(Clock *clock);

protected:
    Clock() = default;
};

} // namespace Misc
