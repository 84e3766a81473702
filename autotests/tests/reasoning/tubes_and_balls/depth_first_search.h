#pragma once

#include <algorithm>
#include <memory>
#include <optional>

#include "tests/reasoning/tubes_and_balls/situation.h"

// The first of the shortest ways as a depth-first search finds it, move by move in order and with a
// bound that shrinks to the best length found: what the kind's breadth-first search must agree with.
namespace TubesChecks {

using Tests::Reasoning::TubesAndBalls::Path;
using Tests::Reasoning::TubesAndBalls::sameBalls;
using Tests::Reasoning::TubesAndBalls::Situation;
using Tests::Reasoning::TubesAndBalls::Step;

// At least bound steps when no way shorter than bound exists.
inline Path depthFirstPath(const Path &path, const Situation &target, std::size_t bound)
{
    const Situation &current = *path.back()->situation;
    if (path.size() >= bound || sameBalls(current, target))
        return path;
    Path best(bound);
    for (quint32 i = 0; i < current.size(); ++i) {
        if (current[i].balls.empty())
            continue;
        for (quint32 k = 0; k < current.size(); ++k) {
            if (k == i || (path.back()->from == k && path.back()->to == i)
                || current[k].balls.size() >= current[k].capacity)
                continue;
            auto next = std::make_shared<Situation>(current);
            const quint32 ball = (*next)[i].balls.back();
            (*next)[i].balls.pop_back();
            (*next)[k].balls.push_back(ball);
            if (std::any_of(path.cbegin(), path.cend(),
                    [&next](const auto &step) { return sameBalls(*step->situation, *next); }))
                continue;
            Path longer = path;
            longer.push_back(std::make_shared<const Step>(Step { i, ball, k, std::move(next) }));
            Path result = depthFirstPath(longer, target, best.size());
            if (result.size() < best.size())
                best = std::move(result);
        }
    }
    return best;
}

// The fewest moves when fewer than bound - 1 reach the target.
inline std::optional<std::size_t> depthFirstMoves(const Situation &start, const Situation &target, std::size_t bound)
{
    const Path path = depthFirstPath(
        { std::make_shared<const Step>(Step { 0, 0, 0, std::make_shared<const Situation>(start) }) }, target, bound);
    if (path.size() >= bound)
        return std::nullopt;
    return path.size() - 1;
}

} // namespace TubesChecks
