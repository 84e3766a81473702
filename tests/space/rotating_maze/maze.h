#pragma once

#include <vector>

#include <QtGlobal>

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Space::RotatingMaze {

// The walls along the top and the left edge of one cell.
struct CellWalls
{
    bool topWall = false;
    bool leftWall = false;
};

struct Cell
{
    quint64 row = 0;
    quint64 column = 0;

    friend bool operator==(const Cell &, const Cell &) = default;
};

// A maze of rows × columns square cells in which every cell is reached from every other by exactly one
// way. The walls are kept for one more row and column than the cells, so that the bottom and right
// edges have records of their own.
class Maze final
{
public:
    // Outer walls all round, the inside divided at random; rows and columns at least 1.
    Maze(quint64 rows, quint64 columns, Core::Tests::RandomSource &random);

    quint64 rows() const;
    quint64 columns() const;
    // For rows 0 to rows() and columns 0 to columns().
    const CellWalls &walls(quint64 row, quint64 column) const;
    // The open neighbours of a cell, up, right, down and left.
    std::vector<Cell> neighbours(const Cell &cell) const;
    // A longest way through the maze: from each start cell in row-major order its longest way, the
    // first one found depth first over the neighbours; of those the first longest.
    std::vector<Cell> longestRoute() const;

private:
    CellWalls &at(quint64 row, quint64 column);
    void divide(
        Core::Tests::RandomSource &random, quint64 rowBegin, quint64 rowEnd, quint64 columnBegin, quint64 columnEnd);
    std::vector<Cell> longestFrom(const Cell &cell, const Cell &previous) const;

    const quint64 m_rows;
    const quint64 m_columns;
    std::vector<CellWalls> m_walls;
};

} // namespace Tests::Space::RotatingMaze
