#include "tests/reasoning/dominoes/grid_search.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>

#include "core/tests/random_source.h"
#include "tests/reasoning/dominoes/reading_direction.h"

namespace Tests::Reasoning::Dominoes {

namespace {

// The lines and grids kept after each step: enough variety, and at most 256 x 256 grids a step.
constexpr std::size_t mostKept = 256;
static_assert(mostKept <= 256, "grids and lines are kept as 8-bit places");
constexpr int mostRotationDraws = 256;

template <typename T> void keepSome(std::vector<T> &items, Core::Tests::RandomSource &random)
{
    if (items.size() <= mostKept)
        return;
    random.shuffle(items.begin(), items.end());
    items.resize(mostKept);
}

Domino swapped(const Domino &domino)
{
    return { domino.bottom, domino.top };
}

// The laws but the no-law, and but except, that the grid does not break along check: the grids filled
// further from it can follow none of the others.
std::vector<const Law *> unbroken(const Grid &grid, LawCheck check, const Law *except = nullptr)
{
    std::vector<const Law *> laws;
    for (const LawPointer &law : LawBank::allLaws()) {
        if (law->id() != 0 && !(except && law->id() == except->id() && law->parameter == except->parameter)
            && (law.get()->*check)(grid) != Law::Broken)
            laws.push_back(law.get());
    }
    return laws;
}

bool someFollows(const std::vector<const Law *> &laws, const Grid &grid, LawCheck check)
{
    return mayBeFollowed(grid, check) && std::any_of(laws.cbegin(), laws.cend(), [&grid, check](const Law *law) {
        return (law->*check)(grid) == Law::Followed;
    });
}

std::optional<FoundGrid> withCandidates(const Grid &grid, const Law &law)
{
    if (isExplainedByAnotherLaw(grid, law))
        return std::nullopt;
    std::vector<Cell> candidates = missingCandidates(grid);
    if (candidates.empty())
        return std::nullopt;
    return FoundGrid { grid, std::move(candidates) };
}

// The complete lines that follow the law and no other, possibly many more than are kept.
std::vector<Grid> lines(const Law &law, const ReadingDirection &direction)
{
    std::vector<Grid> found;
    for (const Domino &domino : allDominoes())
        found.push_back(direction.appendDomino({}, domino));
    while (!found.empty() && !direction.isLineComplete(found.front())) {
        std::vector<Grid> longer;
        for (const Grid &line : found) {
            const std::vector<const Law *> others = unbroken(line, direction.along(), &law);
            for (const Domino &domino : allDominoes()) {
                Grid next = direction.appendDomino(line, domino);
                if ((law.*direction.along())(next) != Law::Broken && !someFollows(others, next, direction.along()))
                    longer.push_back(next);
            }
        }
        found = std::move(longer);
    }
    return found;
}

// The complete lines of a law and a direction come from no draw: they are found once per process, and each
// search takes a copy to draw from.
const std::vector<Grid> &completeLines(const Law &law, const ReadingDirection &direction)
{
    static std::mutex mutex;
    static std::map<std::tuple<int, int, int>, const std::vector<Grid>> found;
    const std::lock_guard lock(mutex);
    const std::tuple key(law.id(), law.parameter, direction.id());
    auto place = found.find(key);
    if (place == found.end())
        place = found.emplace(key, lines(law, direction)).first;
    // A map's elements stay where they are, and none is ever removed.
    return place->second;
}

} // namespace

std::optional<FoundGrid> rotationSearch(const Law &law, Core::Tests::RandomSource &random)
{
    for (int draw = 0; draw < mostRotationDraws; ++draw) {
        Grid grid;
        grid.rowCount = Grid::rows;
        grid.columnCount = Grid::columns;
        for (quint32 c = 0; c < Grid::columns; ++c) {
            const int bottom = random.uniformInt(0, 6);
            grid.cell(0, c) = { random.uniformInt(0, 6), bottom };
        }
        const int a = random.uniformInt(0, 6);
        const int b = random.uniformInt(0, 6);
        const int c = random.uniformInt(0, 6);
        const int d = random.uniformInt(0, 6);
        grid.cell(1, 0) = { b, a };
        grid.cell(1, 1) = { d, c };
        grid.cell(1, 2) = { c, d };
        grid.cell(1, 3) = { a, b };
        for (quint32 column = 0; column < Grid::columns; ++column)
            grid.cell(2, column) = swapped(grid.cell(0, Grid::columns - 1 - column));
        if (auto found = withCandidates(grid, law))
            return found;
    }
    return std::nullopt;
}

std::optional<FoundGrid> lineAndGridSearch(
    const Law &law, const ReadingDirection &direction, Core::Tests::RandomSource &random)
{
    std::vector<Grid> complete = completeLines(law, direction);
    if (complete.empty())
        return std::nullopt;
    keepSome(complete, random);
    std::vector<Grid> grids;
    for (const Grid &line : complete)
        grids.push_back(direction.appendLine({}, line));
    keepSome(grids, random);
    // The crosswise lines must follow no law, already while the grid grows.
    while (!grids.empty() && !direction.isGridComplete(grids.front())) {
        // Up to 256 x 256 grids, kept as the places of their grid and line until they are cut down: small
        // enough for the shuffle to stay in the cache. Before the last line no crosswise line is long
        // enough to follow a law.
        const bool decides = mayBeFollowed(direction.appendLine(grids.front(), complete.front()), direction.across());
        std::vector<std::pair<quint8, quint8>> larger;
        larger.reserve(grids.size() * complete.size());
        for (std::size_t g = 0; g < grids.size(); ++g) {
            // A law that the grid already breaks stays broken whatever line comes: with none left, every line
            // is kept untried. Otherwise each line is tried in the place of the one before.
            const std::vector<const Law *> laws
                = decides ? unbroken(grids[g], direction.across()) : std::vector<const Law *> {};
            Grid trial = direction.appendLine(grids[g], complete.front());
            for (std::size_t l = 0; l < complete.size(); ++l) {
                if (!laws.empty())
                    direction.replaceLastLine(trial, complete[l]);
                if (laws.empty() || !someFollows(laws, trial, direction.across()))
                    larger.emplace_back(quint8(g), quint8(l));
            }
        }
        keepSome(larger, random);
        std::vector<Grid> kept;
        for (const auto &[g, l] : larger)
            kept.push_back(direction.appendLine(grids[g], complete[l]));
        grids = std::move(kept);
    }
    while (!grids.empty()) {
        const auto index = random.uniformInt<std::size_t>(0, grids.size() - 1);
        const Grid grid = grids[index];
        grids.erase(grids.begin() + std::ptrdiff_t(index));
        if (auto found = withCandidates(grid, law))
            return found;
    }
    return std::nullopt;
}

} // namespace Tests::Reasoning::Dominoes
