#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Reasoning::MatrixMasks {

// A matrix of the letter matrix's size, empty but for a few numbered cells: cell i, numbered i + 1, is
// the i-th letter of the mask's reading. No two cells share a column; they go from left to right.
struct Mask
{
    quint32 size = 0;
    // (row, column).
    std::vector<std::pair<quint64, quint64>> cells;
};

// A mask of count cells of an N x N matrix; count is at most size.
Mask makeMask(Core::Tests::RandomSource &random, quint32 size, quint32 count);

// The letters of the row-major letter matrix under the mask's cells, in their order.
QString trueReading(const QString &letters, const Mask &mask);

// Near misses drawn in turn, without repeats and unlike the true reading, which comes first: readings
// with up to two letters replaced everywhere by a neighbour's letter of the matrix, some with two
// letters swapped. The matrix is at least 2 x 2. None when that many distinct strings are not found
// within maximumFailedCandidates candidates in a row.
std::optional<QStringList> offeredReadings(
    Core::Tests::RandomSource &random, const QString &letters, const Mask &mask, quint32 count);

// Candidates equal to the true reading or to one offered before, in a row: the near misses of a
// reading, however few, come up in far fewer.
constexpr int maximumFailedCandidates = 10000;

} // namespace Tests::Reasoning::MatrixMasks
