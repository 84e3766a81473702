#pragma once

#include "core/answers/checkable_answer.h"

namespace Core::Answers {

// A check box with a third, undecided state in which it starts and in which it is never right. To
// the scenes it is a CheckableAnswer; its check order plays no part in its verdict.
class TristateCheckableAnswer final : public CheckableAnswer
{
    Q_DISABLE_COPY_MOVE(TristateCheckableAnswer)

public:
    explicit TristateCheckableAnswer(Answer *childAnswer);
    ~TristateCheckableAnswer() override = default;

    bool tristate() const override;
    // Unchecked, partially checked, checked, and round again.
    void toggle() override;
    bool verified() const override;
};

} // namespace Core::Answers
