/*
 * Reads a variant's rank difference and two durations, then makes the next question of a digit
 * n-back series by handing it the digits of the question before.
 */
#include "tests/attention/digit_n_back/test.h"

#include "tests/attention/common/series.h"
#include "tests/attention/common/variant_reading.h"
#include "tests/attention/digit_n_back/question.h"

using namespace Qt::StringLiterals;

namespace Tests::Attention::DigitNBack {

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    const auto n = rankDifference(variant);
    const auto digitMs = durationMs(variant, "digit_duration_ms"_L1);
    const auto answerMs = durationMs(variant, "answer_duration_ms"_L1);
    if (!n || !digitMs || !answerMs)
        return nullptr;

    const Question::Timing timing { *digitMs, *answerMs };
    // With no last question the series starts from an empty vector; otherwise the new question
    // receives the digits gathered so far.
    return continueSeries<Question>(previousQuestions, std::size_t(*n), [&](const Question *last) {
        return new Question(std::size_t(*n), timing, random, last ? last->digits() : std::vector<int>());
    });
}

} // namespace Tests::Attention::DigitNBack
