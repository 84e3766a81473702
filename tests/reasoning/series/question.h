#pragma once

#include "core/questions/statements_answers_question.h"

namespace Core::Statements {
class SpoilerStatement;
}

namespace Tests::Reasoning::Series {

// Four terms of a sequence and five options for the fifth, the rule behind a spoiler once completed.
// The group of its generator keeps the next question off that group.
class Question final : public Core::Questions::StatementsAnswersQuestion
{
    Q_DISABLE_COPY_MOVE(Question)

public:
    // The statement holds the explanation: the spoiler it shows once completed.
    Question(Core::Statements::Statement *statement, Core::Answers::Answer *answer, int group, int kind);
    ~Question() override = default;

    Core::Statements::SpoilerStatement *explanation() const;

    const int group;
    const int kind;
};

} // namespace Tests::Reasoning::Series
