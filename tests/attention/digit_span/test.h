#pragma once

#include "core/tests/kind.h"

namespace Tests::Attention::DigitSpan {

// Digit span: random digits shown one at a time between filler signs, then typed back from the last
// to the first. The count of digits grows from the range's lower to its upper bound in equal steps
// over the instance's questions.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "106b2af6-70f8-4b5e-80ca-31903345a0c5";
    // More digits than anybody holds in mind.
    static constexpr quint32 maximumDigitCount = 40;

    Test() = default;
    ~Test() override = default;

    // The count of digits of the question after previousCount others: each count from minimum on for
    // step questions, step being the questions shared out evenly over the counts, then maximum. The
    // range must hold at least one count and questions at least one question per count.
    static quint32 digitCount(quint32 minimum, quint32 maximum, quint32 questions, std::size_t previousCount);

    // Null, logged, when the range is empty or goes beyond maximumDigitCount, when there are fewer
    // questions than counts in it, or for a duration out of range.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Attention::DigitSpan
