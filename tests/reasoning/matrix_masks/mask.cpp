/*
 * Draws masks over a letter matrix, reads the letters under them and invents wrong readings that
 * resemble the true one. A mask keeps its cells sorted by column, and both the reading and the
 * cell numbers rely on that order. Wrong readings come from a loop of draw and reject: candidate
 * may return anything, even the true reading, and offeredReadings keeps only new strings.
 */
#include "tests/reasoning/matrix_masks/mask.h"

#include <algorithm>

#include "core/tests/random_source.h"

namespace Tests::Reasoning::MatrixMasks {

namespace {

// The letters next to the cell, above, below, left and right, inside the matrix.
QString neighbours(const QString &letters, quint32 size, quint64 row, quint64 column)
{
    // A corner gives two letters, an edge three and an inner cell four. Equal letters are kept, so
    // a frequent one is likelier to be picked.
    QString found;
    const auto at = [&letters, size](quint64 r, quint64 c) { return letters.at(qsizetype(r * size + c)); };
    if (row > 0)
        found += at(row - 1, column);
    if (row + 1 < size)
        found += at(row + 1, column);
    if (column > 0)
        found += at(row, column - 1);
    if (column + 1 < size)
        found += at(row, column + 1);
    return found;
}

QString candidate(Core::Tests::RandomSource &random, const QString &letters, const Mask &mask, const QString &reading)
{
    quint64 substitutions = 0;
    quint64 swapOdds = 0;
    // Nothing replaced and nothing swapped would be the reading itself.
    do {
        substitutions = random.uniformInt<quint64>(0, 2);
        swapOdds = random() % 100;
    } while (substitutions == 0 && swapOdds > 24);
    QString made = reading;
    for (quint64 i = 0; i < substitutions; ++i) {
        // The mask must have a cell: with none, size() - 1 would wrap round.
        const auto &[row, column] = mask.cells[random.uniformInt<std::size_t>(0, mask.cells.size() - 1)];
        QString around = neighbours(letters, mask.size, row, column);
        random.shuffle(around);
        // Every occurrence changes: with A replaced by C, "ABA" becomes "CBC". The letter sought
        // comes from the matrix, so a second pass may find it already gone and change nothing.
        made.replace(letters.at(qsizetype(row * mask.size + column)), around.front());
    }
    // A single letter has nothing to swap with.
    if (swapOdds <= 24 && made.size() >= 2) {
        const auto first = random.uniformInt<qsizetype>(0, made.size() - 1);
        // Drawing from one place fewer and stepping over first gives two different places: with
        // three letters and first = 1, a draw of 0 stays 0 and 1 becomes 2.
        const auto other = random.uniformInt<qsizetype>(0, made.size() - 2);
        std::swap(made[first], made[other < first ? other : other + 1]);
    }
    return made;
}

} // namespace

Mask makeMask(Core::Tests::RandomSource &random, quint32 size, quint32 count)
{
    Mask mask { size, {} };
    while (mask.cells.size() < count) {
        quint64 row = 0;
        quint64 column = 0;
        // Only the column must be new, rows may repeat. With count above size no free column would
        // be left and the loop would not end.
        do {
            row = random.uniformInt<quint64>(0, size - 1);
            column = random.uniformInt<quint64>(0, size - 1);
        } while (std::any_of(mask.cells.begin(), mask.cells.end(),
            [column](const std::pair<quint64, quint64> &cell) { return cell.second == column; }));
        mask.cells.emplace_back(row, column);
    }
    std::sort(mask.cells.begin(), mask.cells.end(), [](const auto &a, const auto &b) { return a.second < b.second; });
    return mask;
}

QString trueReading(const QString &letters, const Mask &mask)
{
    QString reading;
    for (const auto &[row, column] : mask.cells)
        reading += letters.at(qsizetype(row * mask.size + column));
    return reading;
}

std::optional<QStringList> offeredReadings(
    Core::Tests::RandomSource &random, const QString &letters, const Mask &mask, quint32 count)
{
    QStringList readings { trueReading(letters, mask) };
    int failed = 0;
    while (quint32(readings.size()) < count) {
        const QString made = candidate(random, letters, mask, readings.front());
        // This also drops candidates left unchanged, such as a swap of two equal letters.
        if (readings.contains(made)) {
            if (++failed == maximumFailedCandidates)
                return std::nullopt;
            continue;
        }
        readings.append(made);
        failed = 0;
    }
    return readings;
}

} // namespace Tests::Reasoning::MatrixMasks
