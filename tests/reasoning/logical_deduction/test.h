#pragma once

#include "core/tests/kind.h"

namespace Tests::Reasoning::LogicalDeduction {

// Syllogisms over made-up words: two premises, and the conclusion that follows to choose among the
// four forms, or "No answer is correct" when the right one is not shown.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "f9f79679-c818-46dc-b835-dcbe56c7f6ec";

    Test() = default;
    ~Test() override = default;

    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Reasoning::LogicalDeduction
