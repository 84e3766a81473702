#include "tests/reasoning/tubes_and_balls/situation.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <unordered_set>

#include "core/tests/random_source.h"

namespace Tests::Reasoning::TubesAndBalls {

namespace {

// A situation as what the search hashes and compares: tube by tube, the number of balls followed by
// the balls.
using Key = std::u32string;

Key keyOf(const Situation &situation)
{
    Key key;
    for (const Tube &tube : situation) {
        key.push_back(char32_t(tube.balls.size()));
        for (const quint32 ball : tube.balls)
            key.push_back(char32_t(ball));
    }
    return key;
}

// Where each tube's count lies in a key.
void findTubeStarts(const Key &key, std::vector<std::size_t> &starts)
{
    starts.clear();
    for (std::size_t at = 0; at < key.size(); at += key[at] + 1)
        starts.push_back(at);
}

// Into moved, whose storage is reused from one move to the next.
void moveBall(const Key &key, const std::vector<std::size_t> &starts, quint32 from, quint32 to, Key &moved)
{
    moved = key;
    const std::size_t top = starts[from] + key[starts[from]];
    const char32_t ball = moved[top];
    moved.erase(top, 1);
    --moved[starts[from]];
    // The tubes after the source have moved one place back.
    const std::size_t toStart = starts[to] - (to > from ? 1 : 0);
    moved.insert(toStart + moved[toStart] + 1, 1, ball);
    ++moved[toStart];
}

std::shared_ptr<const Step> movedStep(const Step &previous, quint32 from, quint32 to)
{
    auto situation = std::make_shared<Situation>(*previous.situation);
    const quint32 ball = (*situation)[from].balls.back();
    (*situation)[from].balls.pop_back();
    (*situation)[to].balls.push_back(ball);
    return std::make_shared<const Step>(Step { from, ball, to, std::move(situation) });
}

// A situation reached by the search, and the move from the one it was reached from.
struct Reached
{
    const Key *key = nullptr;
    std::size_t previous = 0;
    quint32 from = 0;
    quint32 to = 0;
};

// The path followed by the moves that lead to the last situation reached.
Path continued(const Path &path, const std::vector<Reached> &reached)
{
    std::vector<const Reached *> moves;
    for (std::size_t at = reached.size() - 1; at != 0; at = reached[at].previous)
        moves.push_back(&reached[at]);
    Path result = path;
    for (auto move = moves.crbegin(); move != moves.crend(); ++move)
        result.push_back(movedStep(*result.back(), (*move)->from, (*move)->to));
    return result;
}

} // namespace

bool sameBalls(const Situation &a, const Situation &b)
{
    return std::equal(
        a.cbegin(), a.cend(), b.cbegin(), b.cend(), [](const Tube &x, const Tube &y) { return x.balls == y.balls; });
}

Situation randomSituation(const std::vector<quint32> &capacities, quint32 ballCount, Core::Tests::RandomSource &random)
{
    const quint32 total = std::accumulate(capacities.cbegin(), capacities.cend(), quint32(0));
    std::vector<quint32> places(std::max(ballCount, total), 0);
    std::iota(places.begin(), places.begin() + ballCount, quint32(1));
    random.shuffle(places);
    Situation situation;
    auto place = places.cbegin();
    for (const quint32 capacity : capacities) {
        Tube tube { capacity, {} };
        for (quint32 i = 0; i < capacity; ++i, ++place) {
            if (*place != 0)
                tube.balls.push_back(*place);
        }
        situation.push_back(std::move(tube));
    }
    return situation;
}

Path shortestPath(const Path &path, const Situation &target, quint32 bound, std::size_t *reachedCount)
{
    if (reachedCount)
        *reachedCount = 1;
    if (path.empty() || path.size() >= bound)
        return {};
    const Situation &current = *path.back()->situation;
    if (sameBalls(current, target))
        return path;
    // The path with as many more moves stays shorter than the bound.
    const std::size_t mostMoves = bound - 1 - path.size();
    const Key goal = keyOf(target);
    // The keys stay where the set first put them, for the situations reached to point at.
    std::unordered_set<Key> seen;
    for (const auto &step : path)
        seen.insert(keyOf(*step->situation));
    // In the order they are reached, which is the order of their first shortest ways: the first way to
    // reach a situation is the one the depth-first order of the moves meets first among the shortest.
    std::vector<Reached> reached { { &*seen.find(keyOf(current)) } };
    std::vector<std::size_t> starts;
    Key next;
    std::size_t depthEnd = 1;
    std::size_t depth = 0;
    for (std::size_t at = 0; at < reached.size(); ++at) {
        if (at == depthEnd) {
            ++depth;
            depthEnd = reached.size();
        }
        if (depth == mostMoves)
            break;
        const Key &key = *reached[at].key;
        findTubeStarts(key, starts);
        const auto tubes = quint32(starts.size());
        for (quint32 from = 0; from < tubes; ++from) {
            if (key[starts[from]] == 0)
                continue;
            for (quint32 to = 0; to < tubes; ++to) {
                if (to == from || key[starts[to]] >= current[to].capacity)
                    continue;
                moveBall(key, starts, from, to, next);
                if (seen.contains(next))
                    continue;
                reached.push_back({ &*seen.insert(next).first, at, from, to });
                if (reachedCount)
                    *reachedCount = reached.size();
                if (next == goal)
                    return continued(path, reached);
            }
        }
    }
    return {};
}

} // namespace Tests::Reasoning::TubesAndBalls
