#pragma once

#include <limits>

#include "core/tests/kind.h"

namespace Tests::Attention::SustainedAttention {

// Sustained attention: four characters to memorise, then board questions of four dials, each
// searched for another of the characters, which counts as present only in its colour. A board
// question scores when every dial is marked rightly present or absent. A question of the instance
// takes its share of the variant's time: the memorising time, and the rest shared by the boards.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "a37fe120-ba2b-4203-930b-63827927ccf0";

    // Beyond these, no board fits a screen and no practice lasts.
    static constexpr qint64 maximumBoardQuestions = 100;
    static constexpr qint64 maximumBoardSide = 12;
    // What a timer holds.
    static constexpr qint64 maximumMemorizeSeconds = std::numeric_limits<qint32>::max() / 1000;

    Test() = default;
    ~Test() override = default;

    // Null, logged, for counts or sizes out of range, or times that leave a board less than no time;
    // a memorising or a board of no time ends at once.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Attention::SustainedAttention
