/*
 * Mirrors, turns and compares boards of stacks and lists the centres of their cubes, with each
 * operation returning a new value and leaving the board itself unchanged.
 */
#include "tests/space/cube_stacks/grid.h"

namespace Tests::Space::CubeStacks {

Grid Grid::mirrored(bool rowsReversed) const
{
    Grid result(rows, columns);
    for (quint64 row = 0; row < rows; ++row) {
        for (quint64 column = 0; column < columns; ++column)
            result.at(row, column) = rowsReversed ? at(rows - 1 - row, column) : at(row, columns - 1 - column);
    }
    return result;
}

Grid Grid::turned(int quarterTurns) const
{
    Grid result = *this;
    // Negative turns wrap round: −1 becomes 3 turns.
    for (int turn = 0; turn < ((quarterTurns % 4) + 4) % 4; ++turn) {
        // Reading from a copy keeps cells already overwritten in this turn from being read again.
        const Grid before = result;
        for (quint64 row = 0; row < rows; ++row) {
            for (quint64 column = 0; column < columns; ++column)
                result.at(row, column) = before.at(rows - 1 - column, row);
        }
    }
    return result;
}

bool Grid::isTurnOf(const Grid &other) const
{
    // turned() swaps the roles of rows and columns, so a board that is not square would be indexed
    // wrongly.
    if (rows != other.rows || columns != other.columns || rows != columns)
        return false;
    for (int turn = 0; turn < 4; ++turn) {
        if (other.turned(turn) == *this)
            return true;
    }
    return false;
}

std::vector<float> Grid::instanceOffsets() const
{
    std::vector<float> offsets;
    for (quint64 row = 0; row < rows; ++row) {
        for (quint64 column = 0; column < columns; ++column) {
            // A stack of 2 at row 1, column 0 gives (1.5, 0.5, 0.5) and (1.5, 1.5, 0.5); a height
            // of 0 gives nothing.
            for (int level = 0; level < at(row, column); ++level)
                offsets.insert(offsets.end(), { float(row) + 0.5f, float(level) + 0.5f, float(column) + 0.5f });
        }
    }
    return offsets;
}

} // namespace Tests::Space::CubeStacks
