#pragma once

#include "core/tests/kind.h"

namespace Tests::Space::HandAngle {

// Two hands O and A from one centre, and eight small dials, each a direction of its numbers and an
// angle, to tick every dial whose turn brings hand O onto hand A: one to four of them are right.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "f9950c5d-6864-400b-ae82-43fcafc06f04";
    static constexpr int answerCount = 8;

    Test() = default;
    ~Test() override = default;

    // Reads no parameter: every variant gives a question.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Space::HandAngle
