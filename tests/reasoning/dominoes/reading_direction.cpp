/*
 * Lets a grid be built by rows or by columns with the same calls: what one reading does to rows,
 * the other does to columns. A line grows domino by domino with a check along it, then joins the
 * grid, which is checked across its lines. The classes hold no state. The append methods work on a
 * copy and return it, so the caller's shorter grid stays usable, while replaceLastLine changes the
 * caller's grid.
 */
#include "tests/reasoning/dominoes/reading_direction.h"

namespace Tests::Reasoning::Dominoes {

int HorizontalReading::id() const
{
    return 0;
}

Grid HorizontalReading::appendLine(Grid grid, const Grid &line) const
{
    Q_ASSERT(grid.rowCount < Grid::rows);
    if (grid.columnCount == 0)
        grid.columnCount = line.columnCount;
    // The grid's width bounds the copy, so each later line must be as long as the first.
    for (quint32 c = 0; c < grid.columnCount; ++c)
        grid.cell(grid.rowCount, c) = line.cell(0, c);
    ++grid.rowCount;
    return grid;
}

void HorizontalReading::replaceLastLine(Grid &grid, const Grid &line) const
{
    Q_ASSERT(grid.rowCount > 0);
    for (quint32 c = 0; c < grid.columnCount; ++c)
        grid.cell(grid.rowCount - 1, c) = line.cell(0, c);
}

LawCheck HorizontalReading::across() const
{
    // Rows are the lines here, so dominoes at the same place in successive lines share a column.
    return &Law::checkColumns;
}

bool HorizontalReading::isGridComplete(const Grid &grid) const
{
    return grid.rowCount == Grid::rows;
}

Grid HorizontalReading::appendDomino(Grid line, const Domino &domino) const
{
    Q_ASSERT(line.columnCount < Grid::columns);
    if (line.rowCount == 0)
        line.rowCount = 1;
    // The domino goes in at the old count, then the count grows: the third domino lands in column
    // 2.
    line.cell(0, line.columnCount++) = domino;
    return line;
}

LawCheck HorizontalReading::along() const
{
    return &Law::checkRows;
}

bool HorizontalReading::isLineComplete(const Grid &line) const
{
    return line.columnCount == Grid::columns;
}

int VerticalReading::id() const
{
    return 1;
}

Grid VerticalReading::appendLine(Grid grid, const Grid &line) const
{
    Q_ASSERT(grid.columnCount < Grid::columns);
    if (grid.rowCount == 0)
        grid.rowCount = line.rowCount;
    for (quint32 r = 0; r < grid.rowCount; ++r)
        grid.cell(r, grid.columnCount) = line.cell(r, 0);
    ++grid.columnCount;
    return grid;
}

void VerticalReading::replaceLastLine(Grid &grid, const Grid &line) const
{
    Q_ASSERT(grid.columnCount > 0);
    // The counts stay as they are, so the grid can take one trial line after another.
    for (quint32 r = 0; r < grid.rowCount; ++r)
        grid.cell(r, grid.columnCount - 1) = line.cell(r, 0);
}

LawCheck VerticalReading::across() const
{
    return &Law::checkRows;
}

bool VerticalReading::isGridComplete(const Grid &grid) const
{
    return grid.columnCount == Grid::columns;
}

Grid VerticalReading::appendDomino(Grid line, const Domino &domino) const
{
    Q_ASSERT(line.rowCount < Grid::rows);
    if (line.columnCount == 0)
        line.columnCount = 1;
    line.cell(line.rowCount++, 0) = domino;
    return line;
}

LawCheck VerticalReading::along() const
{
    return &Law::checkColumns;
}

bool VerticalReading::isLineComplete(const Grid &line) const
{
    return line.rowCount == Grid::rows;
}

} // namespace Tests::Reasoning::Dominoes
