/*
 * Wraps a question with a countdown and forwards scoring, completion, leaving and sizing to it.
 * Starting, pausing and resuming go through the HasTimedChild helpers, which act on timer and
 * child together. Without an inner question the calls fall back to the base class or to 0. The
 * grants are not forwarded here, so allowGoingToNext() on the wrapper sets the wrapper's own flag.
 */
#include "core/questions/timed_question.h"

#include <utility>

namespace Core::Questions {

TimedQuestion::TimedQuestion(Question *innerQuestion, qint64 allottedTime)
    : Question(0)
    , HasTimedChild(this, innerQuestion, allottedTime)
{
    // completed() reads the inner question's state, so the wrapper has to announce that question's
    // changes as its own.
    if (innerQuestion)
        connect(innerQuestion, &Question::completedChanged, this, &Question::completedChanged);
}

QQuickItem *TimedQuestion::createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn) const
{
    // The inner question builds the item, so with Question::createVisualItem() the scene's context
    // property "question" is the inner question, not this wrapper. The result is null without one.
    return inner() ? inner()->createVisualItem(visualParent, std::move(setupContextFn)) : nullptr;
}

bool TimedQuestion::isTimed() const
{
    return true;
}

qint64 TimedQuestion::allottedTime() const
{
    return timer.interval();
}

qint64 TimedQuestion::elapsedTime() const
{
    return countdownElapsedTime();
}

qint64 TimedQuestion::remainingTime() const
{
    return countdownRemainingTime();
}

void TimedQuestion::start()
{
    startTimerAndChild();
}

void TimedQuestion::pause()
{
    pauseTimerAndChild();
}

void TimedQuestion::resume()
{
    resumeTimerAndChild();
}

int TimedQuestion::score() const
{
    return inner() ? inner()->score() : 0;
}

unsigned int TimedQuestion::maxScore() const
{
    return inner() ? inner()->maxScore() : 0;
}

void TimedQuestion::complete()
{
    if (inner())
        inner()->complete();
    else
        Question::complete();
}

void TimedQuestion::leave()
{
    // The inner question's completeOnLeave decides here; the wrapper's own value counts only when
    // there is no inner question.
    if (inner())
        inner()->leave();
    else
        Question::leave();
}

bool TimedQuestion::completed() const
{
    return inner() ? inner()->completed() : Question::completed();
}

Question::SizingPolicy TimedQuestion::sizingPolicy() const
{
    return inner() ? inner()->sizingPolicy() : Question::sizingPolicy();
}

void TimedQuestion::setSizingPolicy(SizingPolicy sizingPolicy)
{
    if (inner())
        inner()->setSizingPolicy(sizingPolicy);
    else
        Question::setSizingPolicy(sizingPolicy);
}

Question *TimedQuestion::innerQuestion()
{
    // Unwraps one level only, and gives null when the wrapper was built without an inner question.
    return inner();
}

Question *TimedQuestion::inner() const
{
    // The holder's child is the inner question given to the constructor.
    return static_cast<Question *>(child);
}

} // namespace Core::Questions
