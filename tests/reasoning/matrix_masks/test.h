#pragma once

#include "core/tests/kind.h"

namespace Tests::Reasoning::MatrixMasks {

// Matrix masks: a square matrix of letters and masks of the same size with a few numbered cells, to
// read the letters under each mask's numbers in order among near misses.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "38253020-cb8d-455b-9af3-a177c4d96e78";
    // Beyond these the matrices and the strings leave the screen.
    static constexpr qint64 maximumMatrixSize = 12;
    static constexpr qint64 maximumMaskCount = 4;
    static constexpr qint64 maximumAnswerCount = 8;

    Test() = default;
    ~Test() override = default;

    // Null, logged, for a matrix below 2 or beyond maximumMatrixSize, no mask or a mask count beyond
    // maximumMaskCount, more numbered cells than columns, no string or more than maximumAnswerCount a
    // mask, several strings of no letter, or more strings than the near misses of a reading give.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Reasoning::MatrixMasks
