#include "tests/reasoning/logical_deduction/test.h"

#include "tests/reasoning/logical_deduction/syllogism.h"

namespace Tests::Reasoning::LogicalDeduction {

Core::Questions::Question *Test::generate(
    const Models::TestVariant *, Core::Tests::RandomSource &random, const std::vector<Core::Questions::Question *> &)
{
    return makeSyllogismQuestion(random);
}

} // namespace Tests::Reasoning::LogicalDeduction
