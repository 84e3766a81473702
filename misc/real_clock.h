#pragma once

#include "misc/clock.h"

namespace Misc {

// The system's monotonic time, with Qt timers as alarms: an alarm is exactly as punctual as a bare
// QTimer of its type.
class RealClock final : public Clock
{
    Q_DISABLE_COPY_MOVE(RealClock)

public:
    RealClock() = default;
    ~RealClock() override = default;

    TimePoint now() const override;
    std::unique_ptr<Alarm> createAlarm(Qt::TimerType type, bool repeating, std::function<void()> onDue) override;
};

} // namespace Misc
