#pragma once

#include "core/questions/statements_answers_question.h"
#include "core/tests/question_file_test.h"

namespace Core::Tests {

// A question of a question-bank kind: its record, and the scores of a right, a wrong and a missing
// answer, which a kind's customizeQuestion may change. It has no meta-object of its own: to QML it
// is a statements-and-answers question, shown by that class's scene.
class QuestionFileTest::Question final : public Core::Questions::StatementsAnswersQuestion
{
    Q_DISABLE_COPY_MOVE(Question)

public:
    explicit Question(Record record);
    ~Question() override = default;

    // points when the answer group is right, wrongScore when a wrong box is ticked, unansweredScore
    // when nothing is.
    int score() const override;
    // points; 0 when a kind made them negative.
    unsigned int maxScore() const override;

    const Record record;
    int wrongScore = 0;
    int unansweredScore = 0;
    int points = 1;
};

} // namespace Core::Tests
