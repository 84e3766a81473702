#pragma once

#include "core/tests/kind.h"

namespace Tests::Attention::SymbolSequenceCounting {

// A long row of "x", "/" and "+": the candidate types the count of the "x", each worth -1 after a
// "/" and +1 again after a "+". The first ten questions of an instance are short, the others long.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "2fae7325-9512-443b-8d5b-0d2419d20e91";
    static constexpr qsizetype symbolsPerLine = 40;

    Test() = default;
    ~Test() override = default;

    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Attention::SymbolSequenceCounting
