#pragma once

#include "support/answer_driver.h"

namespace TestSupport {

// Typed inputs: answers with the properties "trueAnswers" and a writable "userInput", which the scene
// writes. Rightly, types the first accepted answer; wrongly, a text that is not accepted.
class TypedInputDriver final : public AnswerDriver
{
public:
    bool drives(Core::Answers::Answer *answer) const override;
    void answerRightly(const QList<Core::Answers::Answer *> &answers) const override;
    bool answerWrongly(const QList<Core::Answers::Answer *> &answers) const override;
    // Clicks each answer's field and types in it.
    bool answerOnScreen(
        const AnswerScreen &screen, const QList<Core::Answers::Answer *> &answers, bool rightly) const override;
};

} // namespace TestSupport
