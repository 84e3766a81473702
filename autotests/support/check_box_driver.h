#pragma once

#include "support/answer_driver.h"

namespace TestSupport {

// Check boxes (Core::Answers::CheckableAnswer): ticks exactly the right options, in their expected
// order where one is expected; wrongly, ticks the first wrong option alone, or none when every option
// is right.
class CheckBoxDriver final : public AnswerDriver
{
public:
    bool drives(Core::Answers::Answer *answer) const override;
    void answerRightly(const QList<Core::Answers::Answer *> &answers) const override;
    bool answerWrongly(const QList<Core::Answers::Answer *> &answers) const override;
    // Clicks the options' items.
    bool answerOnScreen(
        const AnswerScreen &screen, const QList<Core::Answers::Answer *> &answers, bool rightly) const override;
};

} // namespace TestSupport
