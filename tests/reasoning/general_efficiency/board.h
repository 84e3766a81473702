#pragma once

#include <optional>
#include <vector>

#include "tests/reasoning/laws/law.h"

namespace Tests::Reasoning::GeneralEfficiency {

using Items = std::vector<Laws::ItemPointer>;

// The items of one board: three that follow the law, three that break it, and six options, of which
// those that follow come first. No two items of a board are equal.
struct Board
{
    int parameter = -1;
    // How many of the answer items, the first ones, follow the law.
    int following = 0;
    Items lawExamples;
    Items antiExamples;
    Items answerItems;
};

// Tries per tile before the board is given up.
inline constexpr int tileTries = 100000;

// One board for the law with a parameter drawn from its range; none when some tile found no fitting
// item within its tries, when the law's domain cannot give items that both follow and break it, or
// when another law reads the board otherwise. The law is left with the drawn parameter.
std::optional<Board> drawBoard(Laws::Law &law, int lawType, Core::Tests::RandomSource &random);

// Whether another law of the family (or, for words, a letter law) follows every law example and no
// anti example, but judges some answer item otherwise than the law of the type and parameter.
bool findRivalLaw(int family, int lawType, int parameter, const Items &lawExamples, const Items &antiExamples,
    const Items &answerItems);

} // namespace Tests::Reasoning::GeneralEfficiency
