/*
 * Chooses between the two kinds of question by a flag of the variant: the syllogism between memory
 * pages, or the syllogism alone. Earlier questions are not looked at, so a syllogism can come up
 * again.
 */
#include "tests/reasoning/logical_deduction/test.h"

#include "models/test_variant.h"
#include "tests/reasoning/logical_deduction/memory_question.h"
#include "tests/reasoning/logical_deduction/syllogism.h"

using namespace Qt::StringLiterals;

namespace Tests::Reasoning::LogicalDeduction {

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &)
{
    if (variant->boolParameter("memorize_matrix_question"_L1))
        return new MemoryQuestion(random);
    return makeSyllogismQuestion(random);
}

} // namespace Tests::Reasoning::LogicalDeduction
