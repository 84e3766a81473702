/*
 * Reads a variant into a set of usable values, field by field: each starts at its default and is
 * replaced only by a positive value, clamped into its range.
 */
#include "tests/attention/interrupted_symbol_counting/parameters.h"

#include <algorithm>
#include <limits>

#include "models/test_variant.h"
#include "tests/attention/interrupted_symbol_counting/color_word_board.h"

using namespace Qt::StringLiterals;

namespace Tests::Attention::InterruptedSymbolCounting {

namespace {

// Read as 64 bits, so that a value past 32 bits is not wrapped into one within them.
template <typename T>
void readWithin(const Models::TestVariant *variant, QLatin1StringView name, qint64 lowest, qint64 highest, T &field)
{
    const qint64 value = variant->longParameter(name);
    // A counting_rows of 50 becomes 20 and one of 1 becomes 2, while 0 leaves the default of 10.
    if (value > 0 && value <= std::numeric_limits<qint32>::max())
        field = T(std::clamp(value, lowest, highest));
}

} // namespace

Parameters Parameters::read(const Models::TestVariant *variant)
{
    Parameters parameters;
    parameters.similarSymbols = variant->boolParameter("similar_symbols"_L1);
    readWithin(variant, "counting_duration_ms"_L1, 1, 300'000, parameters.countingDurationMs);
    readWithin(variant, "distraction_duration_ms"_L1, 1, 60'000, parameters.distractionDurationMs);
    readWithin(variant, "answer_duration_ms"_L1, 1, 60'000, parameters.answerDurationMs);
    readWithin(variant, "counting_rows"_L1, 2, 20, parameters.countingRows);
    readWithin(variant, "counting_columns"_L1, 2, 30, parameters.countingColumns);
    // The distraction board's size must be read before its colours, whose upper bound is computed
    // from it: a 2 × 2 board allows at most 4. The default of 3 colours fits even that smallest
    // board.
    readWithin(variant, "distraction_rows"_L1, 2, 6, parameters.distractionRows);
    readWithin(variant, "distraction_columns"_L1, 2, 4, parameters.distractionColumns);
    // A board shows each of its colours as a word at least once.
    readWithin(variant, "distraction_colors"_L1, 2,
        std::min(ColorWordBoard::colorCount, parameters.distractionRows * parameters.distractionColumns),
        parameters.distractionColors);
    return parameters;
}

qint64 Parameters::questionDurationMs() const
{
    // The defaults give 3 × 20000 + 2 × 10000 + 10000 = 90000 ms.
    return 3 * countingDurationMs + 2 * distractionDurationMs + answerDurationMs;
}

} // namespace Tests::Attention::InterruptedSymbolCounting
