#pragma once

#include "core/tests/kind.h"

namespace Tests::Reasoning::MentalCalculation {

// Calculations worked out in one's head, in one of four forms chosen by the variant's level: the
// result typed (1), a small equation system solved for its last variable (2), the narrowest interval
// holding the result chosen (3), every interval holding it checked (4).
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "49768020-d29e-415c-9448-d8a50c6c2fad";
    // Literals beyond these are no mental calculation, and keep every value and bound within 64 bits.
    static constexpr int largestLiteral = 10000;
    static constexpr int mostLiterals = 12;

    Test() = default;
    ~Test() override = default;

    // Null, logged, for a level other than 1 to 4, a literal count or range the calculations cannot be
    // made of, or an equation system whose checks no draw passes.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Reasoning::MentalCalculation
