#pragma once

#include <optional>
#include <vector>

#include "tests/reasoning/dominoes/grid.h"
#include "tests/reasoning/dominoes/law.h"

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Reasoning::Dominoes {

class ReadingDirection;

// A complete grid that follows its law and no other, with the cells that can be blanked in it.
struct FoundGrid
{
    Grid grid;
    std::vector<Cell> candidates;
};

// A grid turned by 180° onto itself, in up to 256 draws; nothing when none passes.
std::optional<FoundGrid> rotationSearch(const Law &law, Core::Tests::RandomSource &random);

// A grid whose lines, read in the direction, follow the law and no other law, while the crosswise
// lines follow no law at all; nothing when none is found.
std::optional<FoundGrid> lineAndGridSearch(
    const Law &law, const ReadingDirection &direction, Core::Tests::RandomSource &random);

} // namespace Tests::Reasoning::Dominoes
