#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <QString>

namespace Tests::Reasoning::Dominoes {

struct Grid;

// A rule that every line of a grid follows, read along its rows or along its columns; arithmetic on
// halves cycles from 0 to 6. The searches rely on two properties of every law but the no-law: rows
// are followed only by a grid of 4 columns and columns only by a grid of 3 rows, and a law broken by
// a grid stays broken however the grid is filled further.
class Law
{
public:
    enum Check {
        // Some relation of the law is broken.
        Broken = 0,
        // Nothing is broken and the grid is filled enough to tell: the law holds.
        Followed = 1,
        // Nothing is broken so far, but the grid is not filled enough to tell.
        Undecided = 2,
    };

    Law() = default;
    Law(const Law &) = delete;
    Law &operator=(const Law &) = delete;
    virtual ~Law() = default;

    // 0 to 8, one per class.
    virtual int id() const = 0;
    // Both ends included; (-1, -1) for a law without parameter.
    virtual std::pair<int, int> parameterRange() const { return { -1, -1 }; }
    virtual QString description() const = 0;
    // The law along every row, left to right.
    virtual Check checkRows(const Grid &grid) const = 0;
    // The law along every column, top to bottom.
    virtual Check checkColumns(const Grid &grid) const = 0;

    // -1 until set.
    int parameter = -1;
};

using LawPointer = std::unique_ptr<Law>;

// The laws by id, in the order in which they are visited: 8, 1, 0, 7, 6, 5, 4, 3, 2.
class LawBank final
{
public:
    static const std::vector<int> &ids();
    // One new law per value of the id's parameter range, ascending; a single one, without parameter,
    // for a law that has none. Empty for an unknown id.
    static std::vector<LawPointer> lawsOfId(int id);
    // Every law of every id, in visiting order: 31 laws.
    static const std::vector<LawPointer> &allLaws();
};

using LawCheck = Law::Check (Law::*)(const Grid &) const;

// Whether any law could be followed by the grid along what check reads: whether it has its 4 columns
// for the rows, its 3 rows for the columns.
bool mayBeFollowed(const Grid &grid, LawCheck check);

// Whether the grid follows some law along what check reads (its rows or its columns), the no-law
// aside and, when given, except too (the same id with the same parameter).
bool someLawFollows(const Grid &grid, LawCheck check, const Law *except = nullptr);

// Whether a law other than law (in id or parameter), the no-law aside, is followed by the grid along
// its rows or its columns.
bool isExplainedByAnotherLaw(const Grid &grid, const Law &law);

struct Cell
{
    quint32 row = 0;
    quint32 column = 0;

    friend bool operator==(const Cell &, const Cell &) = default;
};

// The cells, row by row, for which exactly one domino makes the grid follow some law (the no-law
// aside) along its rows or its columns: the cells that can be blanked without making the answer
// ambiguous.
std::vector<Cell> missingCandidates(const Grid &grid);

} // namespace Tests::Reasoning::Dominoes
