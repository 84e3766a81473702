#pragma once

#include <limits>

#include "core/tests/kind.h"

namespace Tests::Reasoning::VariableCalculation {

// A paced stream of sums, each to say whether its result equals the variable of the phase: A a number
// announced at the start, B the previous result, C the one before, any later letter the third back.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "eaaec89e-52df-4cd2-ab8b-966fe738b715";
    // Literals beyond these are no calculation to do in a few seconds, and keep every sum in an int.
    static constexpr int largestLiteral = 10000;
    static constexpr int mostLiterals = 12;
    // What a timer holds; a fade ending 256 ms before it fits in 32 bits too.
    static constexpr qint64 longestDurationMs = std::numeric_limits<qint32>::max();
    // Sums drawn for the question's calculation before the answer it was to have is given up.
    static constexpr int mostCalculationDraws = 1000;

    Test() = default;
    ~Test() override = default;

    // Null, logged, for no variables or fewer questions than variables, or a duration, literal count,
    // range or multiple out of bounds.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Reasoning::VariableCalculation
