#pragma once

#include "core/tests/kind.h"

namespace Tests::Attention::ColorNBack {

// Colour n-back: one coloured square a question, after the first n + 1, and whether it has the
// colour of the square n places back. The series lives in the questions, each copying the last one's
// and adding a colour, so any number of instances may run at once.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "d31b4ae3-5d21-49c3-867b-e62e241f3cb7";

    Test() = default;
    ~Test() override = default;

    // Null, logged, for a rank difference or a duration out of range, or when the last question is
    // not of this kind.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Attention::ColorNBack
