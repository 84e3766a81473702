#pragma once

#include <vector>

#include <QtGlobal>

namespace Tests::Space::CubeStacks {

// A board of stacks of unit cubes: the height of each cell's stack, row by row.
struct Grid
{
    Grid() = default;
    Grid(quint64 rows, quint64 columns)
        : cells(std::size_t(rows * columns), 0)
        , rows(rows)
        , columns(columns)
    { }

    int &at(quint64 row, quint64 column) { return cells[std::size_t(row * columns + column)]; }
    int at(quint64 row, quint64 column) const { return cells[std::size_t(row * columns + column)]; }

    // The board with its rows in reverse order, or each row reversed.
    Grid mirrored(bool rowsReversed) const;
    // The square board turned by quarter turns: once, cell (r, c) takes (n − 1 − c, r).
    Grid turned(int quarterTurns) const;
    // Whether some quarter turn of other, the same size, is this board.
    bool isTurnOf(const Grid &other) const;
    // Three floats per cube, (row + 0.5, level + 0.5, column + 0.5), stacks row by row from the bottom.
    std::vector<float> instanceOffsets() const;

    bool operator==(const Grid &other) const = default;

    std::vector<int> cells;
    quint64 rows = 0;
    quint64 columns = 0;
};

} // namespace Tests::Space::CubeStacks
