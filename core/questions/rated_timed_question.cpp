/*
 * Scores a timed question by how much of its countdown is left. score() gathers the interval, the
 * remaining time and the inner question's score and hands them to the static rate(), which works
 * on its arguments alone. rate() and maxScore() both take the maximum from ratedMaximum(), so the
 * two must keep using it to stay on the same scale.
 */
#include "core/questions/rated_timed_question.h"

#include <algorithm>
#include <limits>

namespace Core::Questions {

namespace {

qint64 ratedMaximum(qint64 allottedTime, qint64 minimumTime)
{
    // Clamped to 32 bits first so that the difference cannot overflow; a minimum beyond the allotted
    // time leaves nothing to rate.
    constexpr qint64 lowest = std::numeric_limits<int>::min();
    constexpr qint64 highest = std::numeric_limits<int>::max();
    const qint64 difference = std::clamp(allottedTime, lowest, highest) - std::clamp(minimumTime, lowest, highest);
    return std::clamp<qint64>(difference, 0, highest);
}

} // namespace

RatedTimedQuestion::RatedTimedQuestion(Question *innerQuestion, qint64 allottedTime, qint64 minimumTime)
    : TimedQuestion(innerQuestion, allottedTime)
    , m_minimumTime(minimumTime)
{
    if (!innerQuestion)
        return;
    // The overrides below read the grants from the inner question, so its change signals have to
    // be passed on; otherwise QML bindings on the wrapper would keep old values.
    connect(innerQuestion, &Question::userCanGoToPreviousChanged, this, &Question::userCanGoToPreviousChanged);
    connect(innerQuestion, &Question::userCanGoToNextChanged, this, &Question::userCanGoToNextChanged);
}

int RatedTimedQuestion::score() const
{
    if (!inner())
        return 0;
    return rate(timer.interval(), m_minimumTime, countdownRemainingTime(), timer.hasExpired(), inner()->score(),
        inner()->maxScore());
}

unsigned int RatedTimedQuestion::maxScore() const
{
    return static_cast<unsigned int>(ratedMaximum(timer.interval(), m_minimumTime));
}

bool RatedTimedQuestion::userCanGoToPrevious() const
{
    return inner() && inner()->userCanGoToPrevious();
}

bool RatedTimedQuestion::userCanGoToNext() const
{
    return inner() && inner()->userCanGoToNext();
}

int RatedTimedQuestion::rate(qint64 allottedTime, qint64 minimumTime, qint64 remainingTime, bool expired,
    int innerScore, unsigned int innerMaxScore)
{
    // Keeps the division below from dividing by zero.
    if (innerMaxScore == 0)
        return 0;
    const qint64 maximum = ratedMaximum(allottedTime, minimumTime);
    // With 60000 allotted and a minimum of 10000, the maximum is 50000. With 30000 left, an inner
    // score of 1 of 1 gives (50000 + 30000) * 1 / 1 / 2 = 40000; with 55000 left the bonus is
    // clamped to 50000 and the result is the full 50000.
    const qint64 bonus = expired ? 0 : std::clamp<qint64>(remainingTime, 0, maximum);
    // At most (2^32 - 2) * 2^31 in magnitude: the product fits in 64 bits.
    const qint64 rated = (maximum + bonus) * innerScore / static_cast<qint64>(innerMaxScore) / 2;
    return static_cast<int>(
        std::clamp<qint64>(rated, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace Core::Questions
