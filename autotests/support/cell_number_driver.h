#pragma once

#include "support/answer_driver.h"

namespace TestSupport {

// Cell numbers typed beside symbols: answers whose scene calls setInput(symbol, text) for each of the
// six entries of "inputs". The right placement is not shown before completion, so rightly the
// candidate tries the placements in turn until the answer is verified; wrongly, it types 1 everywhere,
// which uses a number twice.
class CellNumberDriver final : public AnswerDriver
{
public:
    bool drives(Core::Answers::Answer *answer) const override;
    void answerRightly(const QList<Core::Answers::Answer *> &answers) const override;
    bool answerWrongly(const QList<Core::Answers::Answer *> &answers) const override;
};

} // namespace TestSupport
