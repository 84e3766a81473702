/*
 * Turns a variant's parameters into the next colour question. The parameters are checked first,
 * then continueSeries decides whether the lambda starts a series or extends the one held by the
 * last question, whose colours and family are handed on.
 */
#include "tests/attention/color_n_back/test.h"

#include "core/tests/random_source.h"
#include "models/test_variant.h"
#include "tests/attention/color_n_back/question.h"
#include "tests/attention/common/series.h"
#include "tests/attention/common/variant_reading.h"

using namespace Qt::StringLiterals;

namespace Tests::Attention::ColorNBack {

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    const auto n = rankDifference(variant);
    const auto colorMs = durationMs(variant, "color_duration_ms"_L1);
    const auto answerMs = durationMs(variant, "answer_duration_ms"_L1);
    const bool similarColors = variant->boolParameter("similar_sound_colors"_L1);
    // Tested only after all three reads, so that each value out of range gets its own warning. The
    // test is for a missing value, not for zero: a duration of 0 passes.
    if (!n || !colorMs || !answerMs)
        return nullptr;

    const Question::Timing timing { *colorMs, *answerMs };
    return continueSeries<Question>(previousQuestions, std::size_t(*n), [&](const Question *last) {
        // The pair of the series is drawn once, before its first colours.
        const int family = last ? last->family() : random.uniformInt(0, 6);
        // The family is passed on even when similarColors is off; the question then stores it
        // without drawing from it.
        return new Question(
            std::size_t(*n), timing, similarColors, random, last ? last->colors() : std::vector<QColor>(), family);
    });
}

} // namespace Tests::Attention::ColorNBack
