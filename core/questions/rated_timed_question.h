#pragma once

#include "core/questions/timed_question.h"

namespace Core::Questions {

// A timed question that turns the time the user did not need into score. Its navigation grants are
// those of its inner question.
class RatedTimedQuestion final : public TimedQuestion, public Misc::RegisteredInQml<RatedTimedQuestion>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RatedTimedQuestion)

public:
    // An answer given within minimumTime of the start earns the full speed bonus; later answers earn
    // a bonus that falls linearly to 0 at the end of the allotted time.
    RatedTimedQuestion(Question *innerQuestion, qint64 allottedTime, qint64 minimumTime);
    ~RatedTimedQuestion() override = default;

    int score() const override;
    // The allotted time minus the minimum time; 0 when the minimum is longer than the allotted time.
    unsigned int maxScore() const override;
    bool userCanGoToPrevious() const override;
    bool userCanGoToNext() const override;

    // With M the maximum score: half of M for the answer itself plus up to half of M for speed, both
    // in proportion to the inner score; no speed bonus once the time has run out. 0 when the inner
    // maximum is 0.
    static int rate(qint64 allottedTime, qint64 minimumTime, qint64 remainingTime, bool expired, int innerScore,
        unsigned int innerMaxScore);

private:
    const qint64 m_minimumTime;
};

} // namespace Core::Questions
