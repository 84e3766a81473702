/*
 * Chains each question to the last one, whose rule it takes over, and wraps it with its times;
 * nothing is made ahead because the last answer must be known first.
 */
#include "tests/reasoning/shape_properties/test.h"

#include <QDebug>

#include "core/questions/rated_timed_question.h"
#include "tests/reasoning/shape_properties/question.h"

namespace Tests::Reasoning::ShapeProperties {

int Test::canGenerateAhead() const
{
    return 0;
}

Core::Questions::Question *Test::generate(const Models::TestVariant *, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    const Question *previous = nullptr;
    if (!previousQuestions.empty()) {
        previous = dynamic_cast<const Question *>(previousQuestions.back()->innerQuestion());
        if (!previous) {
            qWarning() << "The rule to continue is not a shape properties question's: no question is made";
            return nullptr;
        }
    }
    auto *question = new Question(random, previous);
    const qint64 minimum = question->minimumTime();
    // The first question gets 13000 ms with a minimum of 10500, a later one 3000 with a minimum of
    // 500.
    return new Core::Questions::RatedTimedQuestion(question, minimum + answerTime, minimum);
}

} // namespace Tests::Reasoning::ShapeProperties
