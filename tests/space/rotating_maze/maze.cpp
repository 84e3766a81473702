/*
 * Builds a random maze by recursive division and finds a longest way through it. The constructor
 * raises the outer walls and then divide() splits the inside, leaving the passages a tree.
 * longestRoute() relies on that: its search remembers just the cell it came from, and would not
 * end if the passages had a loop.
 */
#include "tests/space/rotating_maze/maze.h"

#include "core/tests/random_source.h"

namespace Tests::Space::RotatingMaze {

Maze::Maze(quint64 rows, quint64 columns, Core::Tests::RandomSource &random)
    : m_rows(rows)
    , m_columns(columns)
    , m_walls((rows + 1) * (columns + 1))
{
    for (quint64 r = 0; r < rows; ++r) {
        at(r, 0).leftWall = true;
        at(r, columns).leftWall = true;
    }
    for (quint64 c = 0; c < columns; ++c) {
        at(0, c).topWall = true;
        at(rows, c).topWall = true;
    }
    divide(random, 0, rows, 0, columns);
}

quint64 Maze::rows() const
{
    return m_rows;
}

quint64 Maze::columns() const
{
    return m_columns;
}

const CellWalls &Maze::walls(quint64 row, quint64 column) const
{
    // Stored row by row with one spare column: in a maze of 4 columns, row 1 starts at record 5.
    return m_walls[row * (m_columns + 1) + column];
}

CellWalls &Maze::at(quint64 row, quint64 column)
{
    return m_walls[row * (m_columns + 1) + column];
}

// A wall row and a wall column across the region, each piece of them opened at one cell but one piece,
// then the four quarters likewise; a strip of one row or column gets its wall opened again and stops.
void Maze::divide(
    Core::Tests::RandomSource &random, quint64 rowBegin, quint64 rowEnd, quint64 columnBegin, quint64 columnEnd)
{
    if (rowEnd <= rowBegin || columnEnd <= columnBegin)
        return;
    const quint64 height = rowEnd - rowBegin;
    const quint64 width = columnEnd - columnBegin;
    quint64 wallColumn = columnBegin;
    quint64 wallRow = rowBegin;
    if (width > 1) {
        // Leaves at least one column on either side: a region of columns 0 to 3 gets its wall at
        // 1, 2 or 3.
        wallColumn = columnBegin + 1 + random.uniformInt<quint64>(0, width - 2);
        for (quint64 r = rowBegin; r < rowEnd; ++r)
            at(r, wallColumn).leftWall = true;
    }
    if (height > 1) {
        wallRow = rowBegin + 1 + random.uniformInt<quint64>(0, height - 2);
        for (quint64 c = columnBegin; c < columnEnd; ++c)
            at(wallRow, c).topWall = true;
    }
    // Drawn for strips as well, which do not use it; drawing it later would change the maze made
    // from a given sequence.
    const auto closed = random.uniformInt<quint64>(0, 3);
    if (height <= 1) {
        if (width > 1)
            at(rowBegin + random.uniformInt<quint64>(0, height - 1), wallColumn).leftWall = false;
        return;
    }
    if (width <= 1) {
        at(wallRow, columnBegin + random.uniformInt<quint64>(0, width - 1)).topWall = false;
        return;
    }
    // Three openings join four quarters: one fewer would cut a part off, one more would make a
    // loop. closed picks the piece that stays whole, in the order above, below, left, right.
    const quint64 above = rowBegin + random.uniformInt<quint64>(0, wallRow - rowBegin - 1);
    at(above, wallColumn).leftWall = closed == 0;
    // With the wall above row 2 of rows 0 to 4, the opening falls in row 3 or 4; the row next to
    // the wall is used when there is no other.
    const quint64 below
        = wallRow == rowEnd - 1 ? wallRow : wallRow + 1 + random.uniformInt<quint64>(0, rowEnd - wallRow - 2);
    at(below, wallColumn).leftWall = closed == 1;
    const quint64 left = columnBegin + random.uniformInt<quint64>(0, wallColumn - columnBegin - 1);
    at(wallRow, left).topWall = closed == 2;
    const quint64 right = wallColumn == columnEnd - 1
        ? wallColumn
        : wallColumn + 1 + random.uniformInt<quint64>(0, columnEnd - wallColumn - 2);
    at(wallRow, right).topWall = closed == 3;
    // Later walls stand strictly inside a quarter, so they never fill an opening made here.
    divide(random, rowBegin, wallRow, columnBegin, wallColumn);
    divide(random, rowBegin, wallRow, wallColumn, columnEnd);
    divide(random, wallRow, rowEnd, columnBegin, wallColumn);
    divide(random, wallRow, rowEnd, wallColumn, columnEnd);
}

std::vector<Cell> Maze::neighbours(const Cell &cell) const
{
    std::vector<Cell> open;
    const auto [row, column] = cell;
    if (row > 0 && !walls(row, column).topWall)
        open.push_back({ row - 1, column });
    // No bound check is needed to the right or below, where the spare records hold the outer
    // walls.
    if (!walls(row, column + 1).leftWall)
        open.push_back({ row, column + 1 });
    if (!walls(row + 1, column).topWall)
        open.push_back({ row + 1, column });
    if (column > 0 && !walls(row, column).leftWall)
        open.push_back({ row, column - 1 });
    return open;
}

std::vector<Cell> Maze::longestFrom(const Cell &cell, const Cell &previous) const
{
    std::vector<Cell> longest;
    for (const Cell &next : neighbours(cell)) {
        // On the first call previous is the cell itself, which is not its own neighbour, so
        // nothing is skipped.
        if (next == previous)
            continue;
        std::vector<Cell> way = longestFrom(next, cell);
        if (way.size() > longest.size())
            longest = std::move(way);
    }
    longest.insert(longest.begin(), cell);
    return longest;
}

std::vector<Cell> Maze::longestRoute() const
{
    std::vector<Cell> route;
    for (quint64 r = 0; r < m_rows; ++r) {
        for (quint64 c = 0; c < m_columns; ++c) {
            std::vector<Cell> way = longestFrom({ r, c }, { r, c });
            if (way.size() > route.size())
                route = std::move(way);
        }
    }
    return route;
}

} // namespace Tests::Space::RotatingMaze
