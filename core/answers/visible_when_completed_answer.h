#pragma once

#include "core/answers/answer.h"

namespace Core::Answers {

// Shows its child's item only once the answer is completed: a correction that stays hidden while
// the candidate works. The wrapper has no meta-object of its own.
class VisibleWhenCompletedAnswer final : public Answer
{
    Q_DISABLE_COPY_MOVE(VisibleWhenCompletedAnswer)

public:
    explicit VisibleWhenCompletedAnswer(Answer *childAnswer);
    ~VisibleWhenCompletedAnswer() override = default;

    Answer *childAnswer() const;

    void start() override;
    void pause() override;
    void resume() override;

    QQuickItem *createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn = {}) const override;

    bool verified() const override;
    void complete() override;
    bool completed() const override;

private:
    Answer *const m_childAnswer;
};

} // namespace Core::Answers
