#include "core/statements/timed_statement.h"

#include <utility>

#include "core/statements/timed_statement_observer.h"

namespace Core::Statements {

namespace {

void tell(const TimedStatement *statement, TimedStatementObserver::Change change, Misc::Clock::TimePoint at)
{
    if (TimedStatementObserver *observer = TimedStatementObserver::installed())
        observer->timedStatementChanged(statement, change, at);
}

} // namespace

TimedStatement::TimedStatement(Statement *statement, qint64 allottedTime)
    : HasTimedChild(this, statement, allottedTime)
{
    // Connected before anyone else can connect: the time is taken before a sequence moves on to its next phase.
    // A countdown that ran out ended the statement at its deadline, however late the event loop came to it;
    // a skip ends it when it comes.
    connect(this, &TimeableVisualizable::timeout, this, [this] {
        const bool ranOut = timer.hasExpired() && !timer.isRunning();
        tell(this, TimedStatementObserver::Change::Offset,
            ranOut ? timer.lastDeadline() : Misc::Clock::instance().now());
    });
}

Statement *TimedStatement::childStatement() const
{
    // The holder's child is the statement given to the constructor.
    return static_cast<Statement *>(child);
}

bool TimedStatement::isTimed() const
{
    return true;
}

qint64 TimedStatement::allottedTime() const
{
    return timer.interval();
}

qint64 TimedStatement::elapsedTime() const
{
    return countdownElapsedTime();
}

qint64 TimedStatement::remainingTime() const
{
    return countdownRemainingTime();
}

void TimedStatement::start()
{
    // The time the countdown counts from, before the child's start runs.
    const Misc::Clock::TimePoint at = Misc::Clock::instance().now();
    startTimerAndChild();
    tell(this, TimedStatementObserver::Change::Onset, at);
}

void TimedStatement::pause()
{
    pauseTimerAndChild();
}

void TimedStatement::resume()
{
    resumeTimerAndChild();
}

QQuickItem *TimedStatement::createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn) const
{
    return child ? child->createVisualItem(visualParent, std::move(setupContextFn)) : nullptr;
}

} // namespace Core::Statements
