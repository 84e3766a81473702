#pragma once

#include "misc/clock.h"
#include "misc/installable.h"

namespace Core::Statements {

class TimedStatement;

// Told when a timed statement's countdown says that the statement shows (its start) and that it hides
// (its timeout, by the countdown or a skip), at the time of the clock that the countdowns run on: what
// the screen is asked to show on time, for whoever measures how late it does. Every timed statement of
// every kind goes through here; a pause or a resume is neither. Nothing is told while none is installed.
class TimedStatementObserver : public Misc::Installable<TimedStatementObserver>
{
    Q_DISABLE_COPY_MOVE(TimedStatementObserver)

public:
    enum class Change { Onset, Offset };

    virtual ~TimedStatementObserver() = default;

    virtual void timedStatementChanged(const TimedStatement *statement, Change change, Misc::Clock::TimePoint at) = 0;

protected:
    TimedStatementObserver() = default;
};

} // namespace Core::Statements
