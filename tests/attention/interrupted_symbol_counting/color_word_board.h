#pragma once

#include <QColor>
#include <QString>

namespace Core::Answers {
class CompositeAnswer;
}
namespace Core::Tests {
class RandomSource;
}

namespace Tests::Attention::InterruptedSymbolCounting {

// Names of colours each written in a colour, its own or another; the candidate selects the words
// written in their own colour, or in every other question those written in another one.
namespace ColorWordBoard {

constexpr int colorCount = 6;

QString colorName(int color);
QColor colorValue(int color);

// rows × columns words of colors of the six colours, as check boxes (multiple choice), each right
// when it is a word to select. colors is 2 to min(6, rows × columns): each board colour is the name of
// one of its first cells, all matching but the last two, which are crossed; of the other cells about
// half the board match, the rest do not; then the cells are shuffled.
Core::Answers::CompositeAnswer *make(
    int rows, int columns, int colors, bool selectMatching, Core::Tests::RandomSource &random);

// 0 to 25: the share of words to select that are checked minus the share of the others that are,
// times 25, rounded half away from zero, never below 0.
int score(const Core::Answers::CompositeAnswer *board);

} // namespace ColorWordBoard

} // namespace Tests::Attention::InterruptedSymbolCounting
