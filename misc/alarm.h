#pragma once

#include <chrono>

#include <QtGlobal>

namespace Misc {

// What a clock wakes: the callback given to the clock runs once an interval after start, or every
// interval for a repeating alarm, until the alarm is stopped or destroyed.
class Alarm
{
    Q_DISABLE_COPY_MOVE(Alarm)

public:
    virtual ~Alarm() = default;

    // Starts over from now, also when the alarm is running.
    virtual void start(std::chrono::milliseconds interval) = 0;
    virtual void stop() = 0;
    // A single-shot alarm is inactive again by the time its callback runs.
    virtual bool isActive() const = 0;

protected:
    Alarm() = default;
};

} // namespace Misc
