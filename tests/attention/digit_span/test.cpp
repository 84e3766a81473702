/*
 * Works out how many digits the next question shows from the number of questions already asked,
 * and makes no question when the variant's values don't fit together.
 */
#include "tests/attention/digit_span/test.h"

#include <algorithm>

#include <QDebug>

#include "models/test_variant.h"
#include "tests/attention/common/variant_reading.h"
#include "tests/attention/digit_span/question.h"

using namespace Qt::StringLiterals;

namespace Tests::Attention::DigitSpan {

quint32 Test::digitCount(quint32 minimum, quint32 maximum, quint32 questions, std::size_t previousCount)
{
    // Whole division, so the remainder goes to the longest count: for a range of 3 to 5 and 10
    // questions, step is 3 and the counts run 3 × 3, 3 × 4, 4 × 5. Fewer questions than counts
    // would make step 0 and the next line divide by it.
    const quint32 step = questions / (maximum + 1 - minimum);
    // The sum is taken in 64 bits so that it cannot wrap before it is capped at maximum.
    return quint32(std::min<quint64>(maximum, minimum + quint64(previousCount) / step));
}

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    const auto [minimum, maximum] = variant->parameterUIntPair("digit_count_range"_L1);
    const auto digitMs = durationMs(variant, "digit_duration_ms"_L1);
    const auto pauseMs = durationMs(variant, "pause_duration_ms"_L1);
    const auto answerMs = durationMs(variant, "answer_duration_ms"_L1);
    const quint32 questions = variant->questionsMaximum();
    // A range of no digit asks for the filler sign alone, answered by nothing typed.
    if (minimum > maximum || maximum > maximumDigitCount) {
        qWarning().nospace() << "The digit count range " << minimum << ";" << maximum << " is not within [0, "
                             << maximumDigitCount << "]: no question is made";
        return nullptr;
    }
    // Each count of the range is asked at least once.
    if (questions < maximum + 1 - minimum) {
        qWarning().nospace() << "The " << questions << " questions cannot ask each count of digits from " << minimum
                             << " to " << maximum << ": no question is made";
        return nullptr;
    }
    if (!digitMs || !pauseMs || !answerMs)
        return nullptr;
    // Relies on the checks above and their order: the range is tested first because the unsigned
    // difference maximum + 1 - minimum would wrap for a reversed one.
    const quint32 count = digitCount(minimum, maximum, questions, previousQuestions.size());
    return new Question(count, { *digitMs, *pauseMs, *answerMs }, random);
}

} // namespace Tests::Attention::DigitSpan
