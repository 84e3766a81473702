#pragma once

#include "core/tests/kind.h"

namespace Tests::Reasoning::GeneralEfficiency {

// General efficiency: three items that follow a hidden law, three that break it, and six options to
// tick those that follow it. No other law of the family reads the six examples while judging an option
// otherwise. Each family serves at most as many questions as it has laws in one instance.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "573e221a-5f6b-4c13-809c-83889f406488";

    Test() = default;
    ~Test() override = default;

    // Each law of the three families once at most: the longest run there can be.
    static int totalQuestions();

    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Reasoning::GeneralEfficiency
