#pragma once

#include "core/tests/kind.h"

namespace Tests::Reasoning::Dominoes {

// Grids of dominoes whose lines follow a law, one domino to find. No law is used twice in the same
// reading direction, nor the rotation law twice in an instance, so an instance holds at most 14
// questions.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "c21e96f5-d4c8-4643-9134-f335b6758614";

    Test() = default;
    ~Test() override = default;

    // Null, logged, once the earlier questions have used every law in both directions, for a variant
    // of no question to share its time over, or for a negative time.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Reasoning::Dominoes
