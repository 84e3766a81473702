#pragma once

#include <vector>

#include "core/tests/kind.h"
#include "tests/attention/common/symbol_families.h"

namespace Tests::Attention::InterruptedSymbolCounting {

// Counting on a board of symbols, twice interrupted by a board of colour words; the first question
// of an instance selects the words written in their own colour, the next those written in another,
// and so on. The symbols are "x", "/" and "+", or, with similar_symbols, the look-alike pictures of
// the similar symbol counting. Each question runs its own phases, so the run lasts what they last.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "7c0ed21c-f230-4ec4-895b-997698391083";

    // The picture families of the test pack.
    Test();
    // The picture families of folder, one sub-folder of PNG files each.
    explicit Test(const QString &folder);
    ~Test() override = default;

    // The phases of every question, in 64 bits.
    std::optional<qint64> derivedDuration(const Models::TestVariant *variant) override;
    // Null, logged, in picture mode without a family.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;

private:
    const std::vector<SymbolFamily> m_families;
};

} // namespace Tests::Attention::InterruptedSymbolCounting
