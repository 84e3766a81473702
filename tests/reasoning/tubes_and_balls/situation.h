#pragma once

#include <memory>
#include <vector>

#include <QtGlobal>

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Reasoning::TubesAndBalls {

struct Tube
{
    quint32 capacity = 0;
    // Bottom first: the last ball is the one that can move.
    std::vector<quint32> balls;
};

// The tubes from left to right.
using Situation = std::vector<Tube>;

// A move and the situation it leads to; the first step of a sequence is the start, from, ball and to
// all 0. Situations are shared with the statements that show them and never change.
struct Step
{
    quint32 from = 0;
    quint32 ball = 0;
    quint32 to = 0;
    std::shared_ptr<const Situation> situation;
};

// Its length counts situations: one step more than it has moves.
using Path = std::vector<std::shared_ptr<const Step>>;

// Tube by tube the same balls in the same order; capacities are not compared.
bool sameBalls(const Situation &a, const Situation &b);

// The balls 1 to ballCount, with empty places up to the total capacity, shuffled and dealt into the
// tubes in order; with more balls than places, those shuffled past the last place are left out.
Situation randomSituation(const std::vector<quint32> &capacities, quint32 ballCount, Core::Tests::RandomSource &random);

// The path continued by the fewest moves that reach target without passing again through a situation
// of the path, when the whole is shorter than bound; empty when there is none. A move takes the top
// ball of a tube onto a tube that has room. Of several shortest ways the first in the order of the
// moves wins, a move coming before another when its source tube is lower, or its source the same and
// its destination lower. Breadth first, each situation reached once: the cost grows with the number
// of situations within reach, not with the number of ways to them: reachedCount, when given, receives
// how many were reached, the start included.
Path shortestPath(const Path &path, const Situation &target, quint32 bound, std::size_t *reachedCount = nullptr);

} // namespace Tests::Reasoning::TubesAndBalls
