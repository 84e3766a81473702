#pragma once

#include "core/tests/kind.h"

namespace Tests::Attention::DigitNBack {

// Digit n-back: one digit from 1 to 9 a question, after the first n + 1, and whether it is the digit
// shown n places back. The series lives in the questions, as in the colour n-back.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "451ba950-e746-4882-b622-b831780ba4cd";

    Test() = default;
    ~Test() override = default;

    // Null, logged, for a rank difference or a duration out of range, or when the last question is
    // not of this kind.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Attention::DigitNBack
