#pragma once

#include "core/tests/kind.h"

namespace Tests::Reasoning::Series {

// Four terms of a sequence to find the fifth of among five options: number sequences, numbers that
// follow a law, or first names given ages, never the same group twice in a row.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "824c7a67-bbc6-4276-a93a-9639c4d6bd63";

    Test() = default;
    ~Test() override = default;

    // Null, logged, without questions to share the time over, or when no generator of the group drawn
    // makes an accepted question within a bounded number of attempts.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Reasoning::Series
