#pragma once

#include "core/tests/kind.h"

namespace Tests::Attention::AlternatingNumbers {

// Alternating numbers: three-digit numbers over a grid, to click in one chain that alternates between
// even and odd numbers, each parity in increasing order.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "30b57001-89d9-47e4-a302-db40a2524447";
    // The grid's cells.
    static constexpr qint64 maximumNumberCount = 45;

    Test() = default;
    ~Test() override = default;

    // Null, logged, for a number_count of none or beyond the grid.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Attention::AlternatingNumbers
