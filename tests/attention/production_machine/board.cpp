/*
 * Holds the arrows and the critical zone of one board as two flat arrays with the same cell
 * numbering. The zone is set by the constructor and then only read, while the arrows change by
 * moving, entering and clearing. Coordinates are not checked, so callers must stay within the 41
 * columns and 6 rows.
 */
#include "tests/attention/production_machine/board.h"

namespace Tests::Attention::ProductionMachine {

Board::Board(int upperFirst, int upperLast, int lowerFirst, int lowerLast)
    : m_arrows(std::size_t(columns * rows), false)
    , m_zone(std::size_t(columns * rows), false)
{
    for (int row = 0; row < rows; ++row) {
        const int first = row < 3 ? upperFirst : lowerFirst;
        const int last = row < 3 ? upperLast : lowerLast;
        for (int column = first; column <= last; ++column)
            m_zone[cell(column, row)] = true;
    }
}

std::size_t Board::cell(int column, int row)
{
    return std::size_t(row * columns + column);
}

bool Board::arrow(int column, int row) const
{
    return m_arrows[cell(column, row)];
}

bool Board::inZone(int column, int row) const
{
    return m_zone[cell(column, row)];
}

bool Board::blue(int row)
{
    return row % 2 == 0;
}

int Board::entryColumn(int row)
{
    return blue(row) ? columns - 2 : 1;
}

int Board::move()
{
    int left = 0;
    for (int row = 0; row < rows; ++row) {
        // The exit end is the entry end of the other direction.
        const int step = blue(row) ? -1 : 1;
        // Only the parity of the line counts here, so row + 1 is fine even for the last line.
        const int exit = entryColumn(row + 1);
        left += arrow(exit, row) ? 1 : 0;
        for (int column = exit; column != entryColumn(row); column -= step)
            m_arrows[cell(column, row)] = m_arrows[cell(column - step, row)];
        m_arrows[cell(entryColumn(row), row)] = false;
    }
    return left;
}

// An arrow already in the entry cell would merge with the new one; move() leaves that cell empty.
void Board::putArrow(int row)
{
    m_arrows[cell(entryColumn(row), row)] = true;
}

void Board::clearLine(int row)
{
    for (int column = 0; column < columns; ++column)
        m_arrows[cell(column, row)] = false;
}

unsigned int Board::zoneCount(bool blueOnly) const
{
    unsigned int count = 0;
    for (int row = 0; row < rows; row += blueOnly ? 2 : 1)
        for (int column = 0; column < columns; ++column)
            count += arrow(column, row) && inZone(column, row) ? 1 : 0;
    return count;
}

unsigned int Board::arrowCount() const
{
    unsigned int count = 0;
    for (const bool present : m_arrows)
        count += present ? 1 : 0;
    return count;
}

} // namespace Tests::Attention::ProductionMachine
