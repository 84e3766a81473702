/*
 * Wraps an answer in a countdown. Timing calls go to HasTimedChild, which drives the countdown and
 * the child together, while display, verdict and completion are delegated to the child. With a
 * null child the wrapper still counts down, but it shows nothing, is never right and keeps its
 * completion in the base class.
 */
#include "core/answers/timed_answer.h"

#include <utility>

namespace Core::Answers {

TimedAnswer::TimedAnswer(Answer *childAnswer, qint64 allottedTime)
    : HasTimedChild(this, childAnswer, allottedTime)
{
    // HasChild relays the timing signals only, so the completion signal has to be relayed here.
    if (childAnswer)
        connect(childAnswer, &Answer::completedChanged, this, &Answer::completedChanged);
}

Answer *TimedAnswer::childAnswer() const
{
    // The downcast holds because the constructor takes an Answer and the pointer is const from
    // then on.
    return static_cast<Answer *>(child);
}

bool TimedAnswer::isTimed() const
{
    return true;
}

qint64 TimedAnswer::allottedTime() const
{
    return timer.interval();
}

qint64 TimedAnswer::elapsedTime() const
{
    return countdownElapsedTime();
}

qint64 TimedAnswer::remainingTime() const
{
    return countdownRemainingTime();
}

void TimedAnswer::start()
{
    startTimerAndChild();
}

void TimedAnswer::pause()
{
    pauseTimerAndChild();
}

void TimedAnswer::resume()
{
    resumeTimerAndChild();
}

QQuickItem *TimedAnswer::createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn) const
{
    return child ? child->createVisualItem(visualParent, std::move(setupContextFn)) : nullptr;
}

bool TimedAnswer::verified() const
{
    // Without an option nothing can be right.
    return childAnswer() && childAnswer()->verified();
}

void TimedAnswer::complete()
{
    if (Answer *answer = childAnswer())
        answer->complete();
    else
        Answer::complete();
}

bool TimedAnswer::completed() const
{
    const Answer *answer = childAnswer();
    return answer ? answer->completed() : Answer::completed();
}

} // namespace Core::Answers
