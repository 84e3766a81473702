#include "core/statements/timed_statement.h"

#include <utility>

namespace Core::Statements {

TimedStatement::TimedStatement(Statement *statement, qint64 allottedTime)
    : HasTimedChild(this, statement, allottedTime)
{ }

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
    startTimerAndChild();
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
