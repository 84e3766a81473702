#pragma once

#include "core/tests/kind.h"

namespace Tests::Reasoning::NumericDials {

// Six round dials in a triangle of three rows, each an instrument's name and a signed number, and
// three sentences relating two of them by their numbers or their places, one to three of them true,
// to tick the true ones of. Reads no parameter: only the instance's time and count apply.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "51018b12-f4a5-4c1b-94b3-8c882be93ef6";
    static constexpr int sentences = 3;
    static constexpr int mostValue = 2000;

    Test() = default;
    ~Test() override = default;

    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Reasoning::NumericDials
