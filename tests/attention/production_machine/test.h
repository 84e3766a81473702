#pragma once

#include "core/tests/kind.h"

namespace Tests::Attention::ProductionMachine {

// Watching two machine boards that arrows cross, and clearing their lines so that the critical zones
// never hold more arrows than the variant's limits; each question times itself for 38 seconds.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "28153513-a280-4f4a-8a6f-89aac08a009f";

    Test() = default;
    ~Test() override = default;

    // Null, logged, for a variant of no question, which has no time for one.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Attention::ProductionMachine
