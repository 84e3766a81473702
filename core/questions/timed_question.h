#pragma once

#include "core/base/has_timed_child.h"
#include "core/questions/question.h"

namespace Core::Questions {

// Gives its inner question a countdown of its own and otherwise lets the inner question speak for
// itself. Navigation grants stay the wrapper's own: a generator grants them on the wrapper. Without
// an inner question the wrapper scores 0 of 0 and completes by itself.
class TimedQuestion : public Question, public Base::HasTimedChild
{
    Q_DISABLE_COPY_MOVE(TimedQuestion)

public:
    TimedQuestion(Question *innerQuestion, qint64 allottedTime);
    ~TimedQuestion() override = default;

    QQuickItem *createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn = {}) const override;

    bool isTimed() const override;
    qint64 allottedTime() const override;
    qint64 elapsedTime() const override;
    qint64 remainingTime() const override;
    void start() override;
    void pause() override;
    void resume() override;

    int score() const override;
    unsigned int maxScore() const override;
    void complete() override;
    void leave() override;
    bool completed() const override;
    SizingPolicy sizingPolicy() const override;
    void setSizingPolicy(SizingPolicy sizingPolicy) override;
    Question *innerQuestion() override;

protected:
    Question *inner() const;
};

} // namespace Core::Questions
