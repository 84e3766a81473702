/*
 * Tests whether a grid, possibly still being filled, obeys each law along its rows or its columns,
 * and uses these tests to tell whether a puzzle has a single answer. Each law class reads only the
 * filled rows and columns and returns Broken as soon as a relation fails. LawBank expands the ids
 * and their parameter ranges into one shared list, which someLawFollows runs through; the
 * questions about other laws and about cells to blank are built on it. NoLaw calls back into that
 * same function, which therefore has to skip id 0.
 */
#include "tests/reasoning/dominoes/law.h"

#include <QCoreApplication>

#include "tests/reasoning/dominoes/grid.h"

namespace Tests::Reasoning::Dominoes {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

// Halves wrap after 6: 5 plus 4 is 9, which becomes 2.
int plus(int half, int n)
{
    return (half + n) % 7;
}

int minus(int half, int n)
{
    // The remainder of a negative number is negative in C++, so 7 is added instead: 1 minus 3 is
    // -2, which becomes 5. Once is enough while both values lie between 0 and 6.
    const int value = half - n;
    return value < 0 ? value + 7 : value;
}

// For laws whose relations have all held so far. It asks for the full 3 x 4 grid, so a single row
// of four that obeys such a law is still Undecided, where the mirror law would already answer
// Followed.
Law::Check holdsSoFar(const Grid &grid)
{
    return grid.complete() ? Law::Followed : Law::Undecided;
}

// Followed exactly when no other law is.
class NoLaw final : public Law
{
public:
    int id() const override { return 0; }
    QString description() const override { return translated("No law"); }
    Check checkRows(const Grid &grid) const override
    {
        // Only the direction being read counts: a grid whose columns follow a law can still pass
        // here by its rows. The answer is never Undecided, and a grid too small for any law counts
        // as Followed, so this result can turn to Broken as the grid fills.
        return someLawFollows(grid, &Law::checkRows) ? Broken : Followed;
    }
    Check checkColumns(const Grid &grid) const override
    {
        return someLawFollows(grid, &Law::checkColumns) ? Broken : Followed;
    }
};

// Rows read the same from either end; along a column, a double between a domino and its swapped copy.
// A single filled row or column decides it, the width or height being what matters.
class MirrorLaw final : public Law
{
public:
    int id() const override { return 1; }
    QString description() const override { return translated("Mirror the dominoes across the central axis."); }
    Check checkRows(const Grid &grid) const override
    {
        // Columns 1 and 2 are the first pair that can be compared, so two columns tell nothing
        // yet.
        if (grid.columnCount <= 2)
            return Undecided;
        // The column counter is signed because with four columns it has to go below 0 for the loop
        // to end.
        for (quint32 r = 0; r < grid.rowCount; ++r) {
            // Three columns compare the inner pair, four the outer pair too.
            for (int a = 1; a >= 4 - int(grid.columnCount); --a) {
                if (grid.cell(r, quint32(a)) != grid.cell(r, quint32(3 - a)))
                    return Broken;
            }
        }
        return grid.columnCount == Grid::columns ? Followed : Undecided;
    }
    Check checkColumns(const Grid &grid) const override
    {
        if (grid.rowCount <= 1)
            return Undecided;
        // The middle domino can rule a column out once two rows are filled; the outer two are
        // compared only when the third row is there. 2/5, 3/3, 5/2 passes.
        for (quint32 c = 0; c < grid.columnCount; ++c) {
            const Domino &middle = grid.cell(1, c);
            if (middle.top != middle.bottom)
                return Broken;
            if (grid.rowCount == Grid::rows
                && (grid.cell(2, c).bottom != grid.cell(0, c).top || grid.cell(0, c).bottom != grid.cell(2, c).top))
                return Broken;
        }
        return grid.rowCount == Grid::rows ? Followed : Undecided;
    }
};

// Each domino is the previous one with n added to (or taken from) each half, its halves swapped after
// that for the swapping laws.
class StepLaw : public Law
{
public:
    StepLaw(int id, bool adds, bool swaps)
        : m_id(id)
        , m_adds(adds)
        , m_swaps(swaps)
    { }

    int id() const override { return m_id; }
    // The range decides which laws coincide. Adding 2 and subtracting 5 are the same step modulo
    // 7, so a grid that follows one is also explained by the other; adding 1 would need
    // subtracting 6, which is outside the range. With 0, adding and subtracting are the same.
    std::pair<int, int> parameterRange() const override { return { 0, 5 }; }
    QString description() const override
    {
        // Indexed by id - 2, so the order has to match the flags that create passes for ids 2 to
        // 5.
        static const char *const texts[] = {
            QT_TRANSLATE_NOOP("QObject", "Add %1 to each half, with values cycling from 0 to 6."),
            QT_TRANSLATE_NOOP("QObject", "Subtract %1 from each half, with values cycling from 0 to 6."),
            QT_TRANSLATE_NOOP(
                "QObject", "Add %1 to each half, then swap the top and bottom values. Values cycle from 0 to 6."),
            QT_TRANSLATE_NOOP("QObject",
                "Subtract %1 from each half, then swap the top and bottom values. Values cycle from 0 to 6."),
        };
        return translated(texts[m_id - 2]).arg(parameter);
    }
    Check checkRows(const Grid &grid) const override
    {
        if (grid.rowCount == 0)
            return Undecided;
        for (quint32 r = 0; r < grid.rowCount; ++r) {
            // Written as c + 1 < columnCount because the counts are unsigned: columnCount - 1
            // would wrap to a huge number for an empty grid.
            for (quint32 c = 0; c + 1 < grid.columnCount; ++c) {
                if (!follows(grid.cell(r, c), grid.cell(r, c + 1)))
                    return Broken;
            }
        }
        return holdsSoFar(grid);
    }
    Check checkColumns(const Grid &grid) const override
    {
        if (grid.columnCount == 0)
            return Undecided;
        for (quint32 c = 0; c < grid.columnCount; ++c) {
            for (quint32 r = 0; r + 1 < grid.rowCount; ++r) {
                if (!follows(grid.cell(r, c), grid.cell(r + 1, c)))
                    return Broken;
            }
        }
        return holdsSoFar(grid);
    }

    // Whether half value b follows half value a.
    bool step(int a, int b) const { return b == (m_adds ? plus(a, parameter) : minus(a, parameter)); }

private:
    bool follows(const Domino &previous, const Domino &next) const
    {
        // When swapping, the new top comes from the old bottom and the new bottom from the old
        // top. Subtracting 3 with a swap takes 2/5 to 2/6: 5 - 3 is 2, and 2 - 3 wraps to 6.
        return m_swaps ? step(previous.bottom, next.top) && step(previous.top, next.bottom)
                       : step(previous.top, next.top) && step(previous.bottom, next.bottom);
    }

    const int m_id;
    const bool m_adds;
    const bool m_swaps;
};

// Along a row, the third domino keeps the first one's top and takes n from its bottom, and the fourth
// adds n to both halves of the second one. No column can follow it.
class InterleavedLaw final : public Law
{
public:
    int id() const override { return 6; }
    std::pair<int, int> parameterRange() const override { return { 1, 3 }; }
    QString description() const override
    {
        return translated("Use two interleaved sequences. From the first to the third domino, keep the top value and "
                          "subtract %1 from the bottom. From the second to the fourth, add %1 to each half. Values "
                          "cycle from 0 to 6.")
            .arg(parameter);
    }
    Check checkRows(const Grid &grid) const override
    {
        // The third domino is the first one tied to another, so a wrong row is already rejected at
        // three columns, before the fourth is tried.
        if (grid.columnCount < 3 || grid.rowCount == 0)
            return Undecided;
        for (quint32 r = 0; r < grid.rowCount; ++r) {
            const Domino &first = grid.cell(r, 0);
            const Domino &third = grid.cell(r, 2);
            if (third.top != first.top || third.bottom != minus(first.bottom, parameter))
                return Broken;
            // With n = 2, the row 4/1, 6/0, 4/6, 1/2 passes: 1 - 2 wraps to 6 in the third domino,
            // and 6 + 2 wraps to 1 in the fourth.
            if (grid.columnCount == Grid::columns) {
                const Domino &second = grid.cell(r, 1);
                const Domino &fourth = grid.cell(r, 3);
                if (fourth.top != plus(second.top, parameter) || fourth.bottom != plus(second.bottom, parameter))
                    return Broken;
            }
        }
        return holdsSoFar(grid);
    }
    Check checkColumns(const Grid &) const override { return Broken; }
};

// Each domino is the sum of the two before it, half by half.
class SumOfPreviousTwoLaw final : public Law
{
public:
    int id() const override { return 7; }
    QString description() const override
    {
        return translated("Each domino is the sum of the previous two, half by half, with values cycling from 0 to 6.");
    }
    Check checkRows(const Grid &grid) const override
    {
        if (grid.columnCount < 3)
            return Undecided;
        for (quint32 r = 0; r < grid.rowCount; ++r) {
            // A full row holds two overlapping triples, a full column just one. After 3/5 and 6/4
            // come 2/2 and then 1/6, the last from 6 + 2 and 4 + 2.
            for (quint32 c = 0; c + 2 < grid.columnCount; ++c) {
                if (!isSum(grid.cell(r, c), grid.cell(r, c + 1), grid.cell(r, c + 2)))
                    return Broken;
            }
        }
        return holdsSoFar(grid);
    }
    Check checkColumns(const Grid &grid) const override
    {
        if (grid.rowCount < 3)
            return Undecided;
        for (quint32 c = 0; c < grid.columnCount; ++c) {
            for (quint32 r = 0; r + 2 < grid.rowCount; ++r) {
                if (!isSum(grid.cell(r, c), grid.cell(r + 1, c), grid.cell(r + 2, c)))
                    return Broken;
            }
        }
        return holdsSoFar(grid);
    }

private:
    static bool isSum(const Domino &a, const Domino &b, const Domino &sum)
    {
        return sum.top == plus(a.top, b.top) && sum.bottom == plus(a.bottom, b.bottom);
    }
};

// The whole grid turned by 180°: each domino is the opposite one with its halves swapped. Only a
// complete grid tells, whichever way it is read.
class RotationLaw final : public Law
{
public:
    int id() const override { return 8; }
    QString description() const override
    {
        return translated("Rotate the grid by 180°. Each domino matches the opposite domino with its halves swapped.");
    }
    Check checkRows(const Grid &grid) const override { return check(grid); }
    Check checkColumns(const Grid &grid) const override { return check(grid); }

private:
    static Check check(const Grid &grid)
    {
        if (!grid.complete())
            return Undecided;
        const auto last = grid.cells.size() - 1;
        // Cell k faces cell 11 - k, so the first six cells cover all the pairs: cell 1, at row 0
        // and column 1, is compared with cell 10, at row 2 and column 2.
        for (std::size_t k = 0; k < grid.cells.size() / 2; ++k) {
            if (grid.cells[k].top != grid.cells[last - k].bottom || grid.cells[k].bottom != grid.cells[last - k].top)
                return Broken;
        }
        return Followed;
    }
};

LawPointer create(int id)
{
    switch (id) {
    case 0:
        return std::make_unique<NoLaw>();
    case 1:
        return std::make_unique<MirrorLaw>();
    case 2:
    case 3:
    case 4:
    case 5:
        // Even ids add and odd ones subtract; 4 and 5 also swap.
        return std::make_unique<StepLaw>(id, id % 2 == 0, id >= 4);
    case 6:
        return std::make_unique<InterleavedLaw>();
    case 7:
        return std::make_unique<SumOfPreviousTwoLaw>();
    case 8:
        return std::make_unique<RotationLaw>();
    default:
        return nullptr;
    }
}

bool followsSomeLaw(const Grid &grid, const Law *except)
{
    return someLawFollows(grid, &Law::checkRows, except) || someLawFollows(grid, &Law::checkColumns, except);
}

} // namespace

const std::vector<int> &LawBank::ids()
{
    // allLaws keeps this order. For someLawFollows it changes only how soon a match is found, not
    // the answer.
    static const std::vector<int> visitingOrder { 8, 1, 0, 7, 6, 5, 4, 3, 2 };
    return visitingOrder;
}

std::vector<LawPointer> LawBank::lawsOfId(int id)
{
    std::vector<LawPointer> laws;
    LawPointer first = create(id);
    if (!first)
        return laws;
    // The first law is made to learn the range. A negative lower end means no parameter, and then
    // that law itself is the result; otherwise it is dropped and each value gets its own object.
    const auto [lowest, highest] = first->parameterRange();
    if (lowest < 0) {
        laws.push_back(std::move(first));
        return laws;
    }
    for (int value = lowest; value <= highest; ++value) {
        LawPointer law = create(id);
        law->parameter = value;
        laws.push_back(std::move(law));
    }
    return laws;
}

const std::vector<LawPointer> &LawBank::allLaws()
{
    // Filled once and never changed, so raw pointers to these laws, such as those the grid search
    // collects, stay valid. The laws are shared: setting a parameter on one would change it for
    // every user. Ids 2 to 5 give 6 laws each, id 6 gives 3 and the other four 1 each, 31 in all.
    static const std::vector<LawPointer> all = [] {
        std::vector<LawPointer> laws;
        for (int id : ids()) {
            for (LawPointer &law : lawsOfId(id))
                laws.push_back(std::move(law));
        }
        return laws;
    }();
    return all;
}

bool mayBeFollowed(const Grid &grid, LawCheck check)
{
    // A check other than checkRows is taken to read the columns.
    return check == &Law::checkRows ? grid.columnCount == Grid::columns : grid.rowCount == Grid::rows;
}

bool someLawFollows(const Grid &grid, LawCheck check, const Law *except)
{
    if (!mayBeFollowed(grid, check))
        return false;
    for (const LawPointer &law : LawBank::allLaws()) {
        // The exception is matched by id and parameter, not by address, because the caller's law
        // may be a separate object made by lawsOfId.
        if (law->id() == 0 || (except && law->id() == except->id() && law->parameter == except->parameter))
            continue;
        if ((law.get()->*check)(grid) == Law::Followed)
            return true;
    }
    return false;
}

bool isExplainedByAnotherLaw(const Grid &grid, const Law &law)
{
    // The law is left out in both directions, so a grid that follows it along its rows and its
    // columns alike is not reported.
    return followsSomeLaw(grid, &law);
}

std::vector<Cell> missingCandidates(const Grid &grid)
{
    std::vector<Cell> candidates;
    for (quint32 r = 0; r < grid.rowCount; ++r) {
        for (quint32 c = 0; c < grid.columnCount; ++c) {
            // A fresh copy for each cell, so that only the cell under test differs from the grid.
            Grid trial = grid;
            int fitting = 0;
            for (const Domino &domino : allDominoes()) {
                trial.cell(r, c) = domino;
                // Dominoes are counted, not laws: one that satisfies several laws counts once, and
                // a second fitting domino ends the search. If the grid already follows a law, its
                // own domino always fits, so a count of 1 means that the answer is the domino
                // taken away.
                if (followsSomeLaw(trial, nullptr) && ++fitting > 1)
                    break;
            }
            if (fitting == 1)
                candidates.push_back({ r, c });
        }
    }
    return candidates;
}

} // namespace Tests::Reasoning::Dominoes
