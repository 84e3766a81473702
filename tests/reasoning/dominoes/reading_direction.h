#pragma once

#include "tests/reasoning/dominoes/grid.h"
#include "tests/reasoning/dominoes/law.h"

namespace Tests::Reasoning::Dominoes {

// How the lines of a grid are read: horizontally, each of the 3 rows of 4 dominoes from left to
// right; vertically, each of the 4 columns of 3 from top to bottom. A line is a grid of one row or
// one column.
class ReadingDirection
{
public:
    ReadingDirection() = default;
    ReadingDirection(const ReadingDirection &) = delete;
    ReadingDirection &operator=(const ReadingDirection &) = delete;
    virtual ~ReadingDirection() = default;

    // 0 horizontally, 1 vertically.
    virtual int id() const = 0;
    // The grid with the line added after its last line; an empty grid takes the line's length.
    virtual Grid appendLine(Grid grid, const Grid &line) const = 0;
    // Puts the line in place of the grid's last line, in place: a search tries many lines after one grid.
    virtual void replaceLastLine(Grid &grid, const Grid &line) const = 0;
    // The check across the lines, and along them.
    virtual LawCheck across() const = 0;
    virtual bool isGridComplete(const Grid &grid) const = 0;
    virtual Grid appendDomino(Grid line, const Domino &domino) const = 0;
    virtual LawCheck along() const = 0;
    virtual bool isLineComplete(const Grid &line) const = 0;
};

class HorizontalReading final : public ReadingDirection
{
public:
    int id() const override;
    Grid appendLine(Grid grid, const Grid &line) const override;
    void replaceLastLine(Grid &grid, const Grid &line) const override;
    LawCheck across() const override;
    bool isGridComplete(const Grid &grid) const override;
    Grid appendDomino(Grid line, const Domino &domino) const override;
    LawCheck along() const override;
    bool isLineComplete(const Grid &line) const override;
};

class VerticalReading final : public ReadingDirection
{
public:
    int id() const override;
    Grid appendLine(Grid grid, const Grid &line) const override;
    void replaceLastLine(Grid &grid, const Grid &line) const override;
    LawCheck across() const override;
    bool isGridComplete(const Grid &grid) const override;
    Grid appendDomino(Grid line, const Domino &domino) const override;
    LawCheck along() const override;
    bool isLineComplete(const Grid &line) const override;
};

} // namespace Tests::Reasoning::Dominoes
