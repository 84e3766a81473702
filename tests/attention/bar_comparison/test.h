#pragma once

#include "core/tests/kind.h"

namespace Tests::Attention::BarComparison {

// Bar comparison: two bars, the left one a whole tenth of the right one, and the candidate sets the
// ratio of the left to the right on a control; right within 0.075. No parameter, no timer: the
// candidate may go on at once.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "f0a5bc6d-9bd1-4dc1-adef-b1726d873917";

    Test() = default;
    ~Test() override = default;

    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Attention::BarComparison
