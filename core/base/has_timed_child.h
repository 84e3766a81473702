#pragma once

#include "core/base/has_child.h"
#include "misc/timer.h"

namespace Core::Base {

// A HasChild with a single-shot countdown of the wrapper's allotted time. When the countdown runs
// out, the child's timeout is emitted, so that the wrapper's budget ends the child exactly as if it
// had timed out by itself; the wrapper's own timeout follows through the forwarding.
struct HasTimedChild : HasChild
{
    Q_DISABLE_COPY_MOVE(HasTimedChild)

    HasTimedChild(TimeableVisualizable *owner, TimeableVisualizable *child, qint64 allottedTime);
    ~HasTimedChild() = default;

    // The timing shared by the timed wrappers: the countdown first, then the child.
    void startTimerAndChild();
    void pauseTimerAndChild();
    void resumeTimerAndChild();
    // The countdown's live value while it runs, else the time left at the last pause; never negative.
    qint64 countdownRemainingTime() const;
    qint64 countdownElapsedTime() const;

    Misc::Timer timer;
};

} // namespace Core::Base
