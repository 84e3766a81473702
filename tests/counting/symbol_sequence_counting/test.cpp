/*
 * Makes each question from a newly drawn sequence, the number of previous questions alone deciding
 * between the short and the long range of lengths.
 */
#include "tests/counting/symbol_sequence_counting/test.h"

#include "core/tests/random_source.h"
#include "tests/counting/symbol_sequence_counting/question.h"

namespace Tests::Counting::SymbolSequenceCounting {

Core::Questions::Question *Test::generate(const Models::TestVariant *, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    // Nine previous questions still give 80 to 119 symbols; ten give 160 to 199.
    const qsizetype length = previousQuestions.size() < 10 ? random.uniformInt(80, 119) : random.uniformInt(160, 199);
    return new Question(SymbolSequence::random(length, random));
}

} // namespace Tests::Counting::SymbolSequenceCounting
