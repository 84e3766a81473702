#pragma once

#include "core/questions/statements_answers_question.h"

namespace Tests::Reasoning::MentalCalculation {

// A calculation shown by the kind's scene, which the candidate may come back to and change until the
// run ends: leaving it does not complete it.
class Question final : public Core::Questions::StatementsAnswersQuestion
{
    Q_DISABLE_COPY_MOVE(Question)

public:
    Question(Core::Statements::Statement *statement, Core::Answers::Answer *answer);
    ~Question() override = default;

    QUrl qmlUrl() const override;
};

} // namespace Tests::Reasoning::MentalCalculation
