#pragma once

#include "core/tests/kind.h"

namespace Tests::Reasoning::AnalogicDials {

// A panel of the eight dashboard gauges with fresh readings, in a random order, and eight of their ten
// quantities to read, each among six printed values; up to three of the eight hold only wrong "0"
// values, to leave unticked. Reads no parameter: only the instance's time and count apply.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "31e45e80-71d2-4095-98e5-c70e0f32a993";
    static constexpr int askedQuantities = 8;
    static constexpr int choices = 6;

    Test() = default;
    ~Test() override = default;

    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Reasoning::AnalogicDials
