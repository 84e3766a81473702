#pragma once

#include <optional>
#include <vector>

#include "tests/reasoning/series/item_generator.h"

namespace Tests::Reasoning::Series {

struct Option
{
    QString term;
    QString text;
};

// The answer and four distractors with texts different from each other's, the answer first; none when
// some generator of the group would also accept the shown terms followed by a distractor (the question
// would have two readings), or when the distractors do not come.
std::optional<std::vector<Option>> drawOptions(const ItemGenerator &generator, const ItemGenerator::List &group,
    const Terms &shown, const QString &answer, Core::Tests::RandomSource &random);

} // namespace Tests::Reasoning::Series
