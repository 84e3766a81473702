#pragma once

#include <vector>

#include "core/tests/kind.h"

namespace Tests::Reasoning::TubesAndBalls {

// Tubes and balls: the fewest moves, one top ball at a time onto a tube with room, that turn one
// situation of numbered balls in tubes into another, chosen among the counts of "move_count".
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "a0fa3d47-1dec-4942-883e-3a06f387be18";
    // What a situation shows side by side with the other, and the numbers a ball has room for.
    static constexpr std::size_t mostTubes = 6;
    static constexpr qint64 mostBalls = 99;
    // A row of choices from 0 to the most.
    static constexpr quint32 mostMoves = 15;
    // Situations one search may reach, and the situations the searches of one draw may reach before
    // it is given up: a few milliseconds of work either way.
    static constexpr quint64 mostSituations = 10000;
    static constexpr quint64 searchBudget = 5000;

    Test() = default;
    ~Test() override = default;

    // How many situations the balls may make in tubes of these capacities: with more balls than
    // places, those of one set of balls. Capped just above mostSituations.
    static quint64 situationCount(const std::vector<quint32> &capacities, qint64 ballCount);

    // Null, logged, for no tube or more than mostTubes, tubes all of capacity 0 or holding more balls
    // than they show, a ball count below 0 or above mostBalls, a move range reversed or beyond
    // mostMoves, moves asked for where no ball can move, more than mostSituations situations, no
    // questions to share the time over, and a draw that finds no pair within the budget.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Reasoning::TubesAndBalls
