#pragma once

#include "core/answers/answer.h"
#include "core/base/has_timed_child.h"

namespace Core::Answers {

// An answer with a time budget of its own: when the countdown runs out, the child times out as if
// by itself. The wrapper has no meta-object and no item of its own; the scene shows the child.
class TimedAnswer final : public Answer, public Base::HasTimedChild
{
    Q_DISABLE_COPY_MOVE(TimedAnswer)

public:
    TimedAnswer(Answer *childAnswer, qint64 allottedTime);
    ~TimedAnswer() override = default;

    Answer *childAnswer() const;

    bool isTimed() const override;
    qint64 allottedTime() const override;
    qint64 elapsedTime() const override;
    qint64 remainingTime() const override;
    void start() override;
    void pause() override;
    void resume() override;

    QQuickItem *createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn = {}) const override;

    bool verified() const override;
    void complete() override;
    bool completed() const override;
};

} // namespace Core::Answers
