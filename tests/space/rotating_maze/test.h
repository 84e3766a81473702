#pragma once

#include "core/tests/kind.h"

namespace Tests::Space::RotatingMaze {

// Rotating maze: a ball to steer with the arrow keys along the longest route of a maze that turns at
// "rotation_speed_deg_per_s" in its disc, "maze_row_count" by "maze_column_count" cells.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "4b2f28e8-157e-4494-b000-d1060b5540b3";
    // Beyond 20 cells the disc no longer fits the screen, and the route search, from every cell, grows
    // with the square of the cells.
    static constexpr qint64 mostCells = 20;

    Test() = default;
    ~Test() override = default;

    // Null, logged, for a side outside 1 to mostCells or a speed beyond 32 bits.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Space::RotatingMaze
