#pragma once

#include "core/tests/kind.h"

namespace Tests::Reasoning::FalseEquations {

// A grid of three-literal equations, about half of them false by 1 to 3 either way, to tick the false
// ones of, in a time shared out evenly over the run's questions.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "dcee532a-1675-4474-a40e-9e8217208fff";
    // More than a screen holds.
    static constexpr int mostRows = 12;
    static constexpr int mostColumns = 6;

    Test() = default;
    ~Test() override = default;

    // Null, logged, for a grid of a negative size or beyond mostRows x mostColumns, or no questions to
    // share the time over.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Reasoning::FalseEquations
