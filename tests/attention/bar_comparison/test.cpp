/*
 * Draws the right bar's length in hundredths and the left bar's share of it in tenths, then hands
 * both to a new question.
 */
#include "tests/attention/bar_comparison/test.h"

#include "core/tests/random_source.h"
#include "tests/attention/bar_comparison/bars.h"

namespace Tests::Attention::BarComparison {

Core::Questions::Question *Test::generate(
    const Models::TestVariant *, Core::Tests::RandomSource &random, const std::vector<Core::Questions::Question *> &)
{
    // Both ends can be drawn: 0 gives 0.4 and 60 gives 1.0. With 35 and a ratio draw of 2, the
    // bars are 0.75 and 0.225.
    const double value = (40 + random.uniformInt(0, 60)) / 100.0;
    const double ratio = (1 + random.uniformInt(0, 8)) / 10.0;
    return new Question(value, ratio);
}

} // namespace Tests::Attention::BarComparison
