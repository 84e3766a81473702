/*
 * Continues a letter n-back series by handing the letters of the last question to a new one, with
 * n and the choice of letter pool read from the variant.
 */
#include "tests/attention/letter_comparison/test.h"

#include "models/test_variant.h"
#include "tests/attention/common/series.h"
#include "tests/attention/common/variant_reading.h"
#include "tests/attention/letter_comparison/question.h"

using namespace Qt::StringLiterals;

namespace Tests::Attention::LetterComparison {

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    const auto n = rankDifference(variant);
    const bool similarLetters = variant->boolParameter("similar_sound_letters"_L1);
    if (!n)
        return nullptr;
    // Without a last question the series passed on is empty, which makes the question draw its own
    // n opening letters.
    return continueSeries<Question>(previousQuestions, std::size_t(*n), [&](const Question *last) {
        return new Question(std::size_t(*n), similarLetters, random, last ? last->letters() : QString());
    });
}

} // namespace Tests::Attention::LetterComparison
