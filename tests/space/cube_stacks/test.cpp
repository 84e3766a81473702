/*
 * Makes one timed question of a series, giving each an equal part of the variant's total time.
 */
#include "tests/space/cube_stacks/test.h"

#include <QDebug>

#include "core/questions/timed_question.h"
#include "models/test_variant.h"
#include "tests/space/cube_stacks/question.h"

namespace Tests::Space::CubeStacks {

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    const quint32 questions = variant->questionsMaximum();
    if (questions == 0) {
        qWarning() << "No question to share the allotted time between: no question is made";
        return nullptr;
    }
    // With 10 questions and 3 already made, progress is 0.3; without the cast the integer division
    // would give 0. The check above keeps the divisor from being zero.
    const double progress = double(previousQuestions.size()) / questions;
    return new Core::Questions::TimedQuestion(
        new Question(random, progress), variant->effectiveAllottedTimeMs() / questions);
}

} // namespace Tests::Space::CubeStacks
