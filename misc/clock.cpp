#include "misc/clock.h"

#include <atomic>

#include "misc/real_clock.h"

namespace Misc {

namespace {

// Atomic because countdowns may be made on any thread while a test installs its clock.
std::atomic<Clock *> installed = nullptr;

} // namespace

Clock &Clock::instance()
{
    static RealClock real;
    Clock *clock = installed.load();
    return clock ? *clock : real;
}

Clock *Clock::setInstance(Clock *clock)
{
    return installed.exchange(clock);
}

} // namespace Misc
