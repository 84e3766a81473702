/*
 * Makes each question from a newly drawn sequence whose length range depends only on how many
 * questions came before.
 */
#include "tests/attention/symbol_sequence_counting/test.h"

#include "core/tests/random_source.h"
#include "tests/attention/symbol_sequence_counting/question.h"

namespace Tests::Attention::SymbolSequenceCounting {

Core::Questions::Question *Test::generate(const Models::TestVariant *, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    // With 0 to 9 previous questions the range is 80 to 119; the eleventh question is the first
    // long one.
    const qsizetype length = previousQuestions.size() < 10 ? random.uniformInt(80, 119) : random.uniformInt(160, 199);
    return new Question(SymbolSequence::random(length, random));
}

} // namespace Tests::Attention::SymbolSequenceCounting
