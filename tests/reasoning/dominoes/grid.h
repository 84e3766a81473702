#pragma once

#include <array>
#include <vector>

#include <QtGlobal>

namespace Tests::Reasoning::Dominoes {

// Halves count 0 to 6; both at -1 mark an empty cell.
struct Domino
{
    int top = -1;
    int bottom = -1;

    friend bool operator==(const Domino &, const Domino &) = default;
};

// The 3 x 4 grid of the question, or one line of it (one row or one column), as filled so far. Cell
// (r, c) always lies at r x 4 + c, however many columns are filled.
struct Grid
{
    static constexpr quint32 rows = 3;
    static constexpr quint32 columns = 4;

    quint32 rowCount = 0;
    quint32 columnCount = 0;
    std::array<Domino, rows * columns> cells {};

    Domino &cell(quint32 row, quint32 column) { return cells[row * columns + column]; }
    const Domino &cell(quint32 row, quint32 column) const { return cells[row * columns + column]; }
    bool complete() const { return rowCount == rows && columnCount == columns; }
};

// The 49 dominoes, top 0 to 6 and within each top bottom 0 to 6.
const std::vector<Domino> &allDominoes();

} // namespace Tests::Reasoning::Dominoes
