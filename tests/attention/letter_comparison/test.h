#pragma once

#include "core/tests/kind.h"

namespace Tests::Attention::LetterComparison {

// Letter n-back: one letter a question, in upper or lower case, after the first n + 1, and whether it
// is the letter shown n places back whatever its case. Letters show for 1250 ms and the answers for
// 2000 ms. The series lives in the questions, as in the colour n-back.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "c2e12539-4a6c-49d4-a915-0657144c332b";

    Test() = default;
    ~Test() override = default;

    // Null, logged, for a rank difference out of range, or when the last question is not of this kind.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Attention::LetterComparison
