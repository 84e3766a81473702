/*
 * Runs a countdown beside a child and turns its end into the child's timeout, which HasChild
 * relays to the owner. Start, pause and resume reach the timer before the child.
 */
#include "core/base/has_timed_child.h"

#include <algorithm>

#include "core/base/timeable_visualizable.h"

namespace Core::Base {

HasTimedChild::HasTimedChild(TimeableVisualizable *owner, TimeableVisualizable *child, qint64 allottedTime)
    : HasChild(owner, child)
    , timer(allottedTime, false)
{
    // The allotted time of a holder never changes: nothing feeds allottedTimeChanged.
    QObject::connect(&timer, &Misc::Timer::elapsedTimeChanged, owner, &TimeableVisualizable::elapsedTimeChanged);
    QObject::connect(&timer, &Misc::Timer::remainingTimeChanged, owner, &TimeableVisualizable::remainingTimeChanged);
    QObject::connect(&timer, &Misc::Timer::timeout, &timer, [this, owner] {
        timer.pause();
        // Emitting on the child is enough, since the relay carries it to the owner; a second emit
        // on the owner would report the timeout twice. Without a child there is no relay.
        if (this->child)
            emit this->child->timeout();
        else
            emit owner->timeout();
    });
}

void HasTimedChild::startTimerAndChild()
{
    timer.startOrResume(Misc::Timer::Restart);
    if (child)
        child->start();
}

void HasTimedChild::pauseTimerAndChild()
{
    timer.pause();
    if (child)
        child->pause();
}

void HasTimedChild::resumeTimerAndChild()
{
    timer.resume();
    if (child)
        child->resume();
}

qint64 HasTimedChild::countdownRemainingTime() const
{
    // A zero-length countdown that never ran reports -1.
    return std::max<qint64>(0, timer.remainingTime());
}

qint64 HasTimedChild::countdownElapsedTime() const
{
    // Derived from the clamped remainder: 10000 ms allotted with 4000 left gives 6000, and a
    // remainder of -1 counts as nothing left.
    return timer.interval() - countdownRemainingTime();
}

} // namespace Core::Base
