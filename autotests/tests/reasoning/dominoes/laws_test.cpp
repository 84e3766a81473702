// The domino laws on hand-written grids: what each check tells of complete, broken and undecided
// grids, the bank's laws, and which cells of a grid can be blanked.
#include <QTest>

#include "core/tests/random_source.h"
#include "tests/reasoning/dominoes/reading_direction.h"
#include "support/unexpected_warnings.h"
#include "grid_text.h"

using namespace Qt::StringLiterals;
using namespace Tests::Reasoning::Dominoes;
using DominoChecks::gridOf;
using DominoChecks::lawOf;

// Lets the verdicts be stored as a data column and fetched back. It has to stand at global scope,
// ahead of the first table using the type.
Q_DECLARE_METATYPE(Law::Check)

namespace {

// Every row follows the law named; the columns follow none.
const QString added3 = u"5/2 1/5 4/1 0/4 | 0/0 3/3 6/6 2/2 | 1/3 4/6 0/2 3/5"_s;
const QString subtracted3 = u"1/6 5/3 2/0 6/4 | 0/0 4/4 1/1 5/5 | 3/2 0/6 4/3 1/0"_s;
// From 1/2, adding 1 gives 2/3, which is swapped to 3/2; the next step gives 4/3, swapped to 3/4.
const QString addedThenSwapped1 = u"1/2 3/2 3/4 5/4 | 0/0 1/1 2/2 3/3 | 6/1 2/0 1/3 4/2"_s;
const QString interleaved2 = u"3/5 1/1 3/3 3/3 | 0/0 6/2 0/5 1/4 | 4/1 2/2 4/6 4/4"_s;
const QString summed = u"1/2 3/4 4/6 0/3 | 0/0 1/1 1/1 2/2 | 5/6 6/5 4/4 3/2"_s;
const QString mirroredRows = u"1/2 3/4 3/4 1/2 | 0/0 5/6 5/6 0/0 | 2/1 4/4 4/4 2/1"_s;
// Here it is the columns that mirror and the rows that follow nothing. Down a column the ends swap
// their halves around a double, as in 0/5, 1/1, 5/0.
const QString mirroredColumns = u"1/2 0/5 6/6 3/4 | 3/3 1/1 2/2 0/0 | 2/1 5/0 6/6 4/3"_s;
// The cell (r, c) holds the swapped domino of (2 - r, 3 - c): 1/2 in the first corner answers 2/1
// in the last.
const QString rotated = u"1/2 3/4 5/6 0/1 | 2/3 4/5 5/4 3/2 | 1/0 6/5 4/3 2/1"_s;

// Cells as (row, column), row by row.
using Cells = QList<std::pair<quint32, quint32>>;

} // namespace

class LawsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void checksGrids_data()
    {
        // The same grid is checked along its rows and along its columns. Undecided means that
        // nothing contradicts the law yet but the grid is too small to establish it; Broken means
        // a contradiction, or a direction the law cannot take.
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("parameter");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<Law::Check>("rows");
        QTest::addColumn<Law::Check>("columns");
        // Adding 3 to 5 cycles to 1.
        QTest::newRow("add 3, complete") << 2 << 3 << added3 << Law::Followed << Law::Broken;
        // A full row that agrees is still undecided for an addition, unlike for the mirror below.
        QTest::newRow("add 3, one row") << 2 << 3 << u"5/5 1/1 4/4 0/0"_s << Law::Undecided << Law::Undecided;
        QTest::newRow("add 3, broken") << 2 << 3 << u"5/5 1/1 4/4 0/1"_s << Law::Broken << Law::Undecided;
        // Taking 3 from 1 cycles to 5.
        QTest::newRow("subtract 3, complete") << 3 << 3 << subtracted3 << Law::Followed << Law::Broken;
        QTest::newRow("add then swap 1") << 4 << 1 << addedThenSwapped1 << Law::Followed << Law::Broken;
        // From 1/2 a plain addition expects 2/3, so the swapped 3/2 breaks it at the second
        // domino.
        QTest::newRow("add 1 on swapped halves") << 2 << 1 << addedThenSwapped1 << Law::Broken << Law::Broken;
        // 1/2 less 1 is 0/1, swapped to 1/0; then 0/6 is swapped to 6/0, and 5/6 to 6/5. The next
        // entry spoils the last half.
        QTest::newRow("subtract then swap 1, one row")
            << 5 << 1 << u"1/2 1/0 6/0 6/5"_s << Law::Undecided << Law::Undecided;
        QTest::newRow("subtract then swap 1, broken")
            << 5 << 1 << u"1/2 1/0 6/0 6/6"_s << Law::Broken << Law::Undecided;
        QTest::newRow("interleaved 2, complete") << 6 << 2 << interleaved2 << Law::Followed << Law::Broken;
        // The interleaved law is for rows alone: its column check answers Broken whatever the
        // grid, even for the empty one below.
        QTest::newRow("interleaved, three dominoes") << 6 << 2 << u"3/5 1/1 3/3"_s << Law::Undecided << Law::Broken;
        QTest::newRow("interleaved, empty grid") << 6 << 1 << QString() << Law::Undecided << Law::Broken;
        QTest::newRow("sum, complete") << 7 << -1 << summed << Law::Followed << Law::Broken;
        QTest::newRow("sum, one column") << 7 << -1 << u"1/2 | 3/4 | 4/6"_s << Law::Undecided << Law::Undecided;
        // Three dominoes are enough for a contradiction: the bottom halves 2 + 4 make 6, not 5.
        QTest::newRow("sum, broken") << 7 << -1 << u"1/2 3/4 4/5"_s << Law::Broken << Law::Undecided;
        // A single palindromic row is enough for the mirror.
        QTest::newRow("mirror, one row") << 1 << -1 << u"1/2 3/4 3/4 1/2"_s << Law::Followed << Law::Undecided;
        // The inner pair already matches, but the first domino still waits for the fourth.
        QTest::newRow("mirror, three dominoes") << 1 << -1 << u"1/2 3/4 3/4"_s << Law::Undecided << Law::Undecided;
        QTest::newRow("mirror, inner pair swapped") << 1 << -1 << u"1/2 3/4 4/3"_s << Law::Broken << Law::Undecided;
        QTest::newRow("mirror, rows") << 1 << -1 << mirroredRows << Law::Followed << Law::Broken;
        // And a single column of a double between swapped ends.
        QTest::newRow("mirror, one column") << 1 << -1 << u"1/2 | 3/3 | 2/1"_s << Law::Undecided << Law::Followed;
        // The middle of three is its own opposite, so swapping it must change nothing: 3/4 cannot
        // stand there, while 3/3 can.
        QTest::newRow("mirror, no double") << 1 << -1 << u"1/2 | 3/4 | 2/1"_s << Law::Undecided << Law::Broken;
        QTest::newRow("mirror, two rows") << 1 << -1 << u"1/2 | 3/3"_s << Law::Undecided << Law::Undecided;
        QTest::newRow("mirror, columns") << 1 << -1 << mirroredColumns << Law::Broken << Law::Followed;
        QTest::newRow("rotation, complete") << 8 << -1 << rotated << Law::Followed << Law::Followed;
        // The middle row faces itself and already agrees, 2/3 with 3/2 and 4/5 with 5/4. The top
        // row has nothing to face until the third row comes.
        QTest::newRow("rotation, two rows")
            << 8 << -1 << u"1/2 3/4 5/6 0/1 | 2/3 4/5 5/4 3/2"_s << Law::Undecided << Law::Undecided;
        QTest::newRow("rotation, last swapped back")
            << 8 << -1 << u"1/2 3/4 5/6 0/1 | 2/3 4/5 5/4 3/2 | 1/0 6/5 4/3 1/2"_s << Law::Broken << Law::Broken;
        // The law with id 0 turns the question round: it is followed when no other law fits the
        // lines, and broken when one does.
        QTest::newRow("no law, rows added") << 0 << -1 << added3 << Law::Broken << Law::Followed;
        QTest::newRow("no law, columns mirrored") << 0 << -1 << mirroredColumns << Law::Followed << Law::Broken;
    }

    void checksGrids()
    {
        QFETCH(int, id);
        QFETCH(int, parameter);
        QFETCH(QString, grid);
        QFETCH(Law::Check, rows);
        QFETCH(Law::Check, columns);
        // An id and parameter absent from the bank give a null law, so the test stops before using
        // it.
        const LawPointer law = lawOf(id, parameter);
        QVERIFY(law);
        QCOMPARE(law->checkRows(gridOf(grid)), rows);
        QCOMPARE(law->checkColumns(gridOf(grid)), columns);
    }

    // What the searches skip relies on it: a law broken by a grid stays broken as the grid is filled
    // further, and rows are followed only with 4 columns, columns only with 3 rows. Over the grids of
    // the table and random ones, each cut to every shape.
    void brokenLawsStayBroken()
    {
        std::vector<Grid> grids;
        for (const QString &text :
            { added3, subtracted3, addedThenSwapped1, interleaved2, summed, mirroredRows, mirroredColumns, rotated })
            grids.push_back(gridOf(text));
        Core::Tests::RandomSource random(17);
        // The eight grids above are taken in turn, 25 times each, and get up to two random
        // changes. Staying close to a law makes many of them agree on small shapes and break
        // later. The grid is copied so that the original stays intact for the next turns.
        for (int i = 0; i < 200; ++i) {
            Grid grid = grids[std::size_t(i) % 8];
            for (int changes = random.uniformInt(0, 2); changes > 0; --changes)
                grid.cells[random.uniformInt<std::size_t>(0, 11)]
                    = { random.uniformInt(0, 6), random.uniformInt(0, 6) };
            grids.push_back(grid);
        }
        // Changes the counts alone: the dominoes outside the shape stay in the cells. Cutting the
        // same grid to a larger shape therefore extends the smaller one, and a check that looked
        // beyond the counts would be misled.
        const auto cut = [](Grid grid, quint32 rows, quint32 columns) {
            grid.rowCount = rows;
            grid.columnCount = columns;
            return grid;
        };
        for (const Grid &grid : grids) {
            for (const LawPointer &law : LawBank::allLaws()) {
                // The absence of a law does not last in the same way: a mirrored first row can be
                // joined by one that does not mirror, so a grid that broke this law may stop
                // breaking it.
                if (law->id() == 0)
                    continue;
                for (const LawCheck check : { &Law::checkRows, &Law::checkColumns }) {
                    // Both counts start at 0 and include the full size, which makes 4 × 5 = 20
                    // shapes, those without any domino among them.
                    for (quint32 rows = 0; rows <= Grid::rows; ++rows) {
                        for (quint32 columns = 0; columns <= Grid::columns; ++columns) {
                            const Grid smaller = cut(grid, rows, columns);
                            const Law::Check result = (law.get()->*check)(smaller);
                            // The implication goes one way: a followed law needs a shape that
                            // allows it, but such a shape promises nothing about the law.
                            QVERIFY(result != Law::Followed || mayBeFollowed(smaller, check));
                            if (result != Law::Broken)
                                continue;
                            // Both sizes grow independently from the current shape, so adding
                            // rows, adding columns and adding both are all covered.
                            for (quint32 moreRows = rows; moreRows <= Grid::rows; ++moreRows) {
                                for (quint32 moreColumns = columns; moreColumns <= Grid::columns; ++moreColumns)
                                    QCOMPARE((law.get()->*check)(cut(grid, moreRows, moreColumns)), Law::Broken);
                            }
                        }
                    }
                }
            }
        }
    }

    // The search tries many lines after one grid in the place of the last one: the grid must be the one
    // that appending the line would make, in either direction.
    void replacingTheLastLineAppendsIt()
    {
        const Grid grid = gridOf(added3);
        const HorizontalReading horizontal;
        const VerticalReading vertical;
        for (const ReadingDirection *direction :
            { static_cast<const ReadingDirection *>(&horizontal), static_cast<const ReadingDirection *>(&vertical) }) {
            // The horizontal reading has id 0; its lines are rows of 4 dominoes, and those of the
            // vertical reading are columns of 3.
            const bool rows = direction->id() == 0;
            Grid lines[3];
            for (quint32 k = 0; k < 3; ++k) {
                // The lines are built one domino at a time from empty grids, as row k or column k
                // of the sample according to the direction.
                for (quint32 i = 0; i < (rows ? Grid::columns : Grid::rows); ++i)
                    lines[k] = direction->appendDomino(lines[k], rows ? grid.cell(k, i) : grid.cell(i, k));
            }
            // Both results share the first line. One then gets the second line and has it replaced
            // by the third, while the other gets the third directly.
            const Grid start = direction->appendLine({}, lines[0]);
            Grid trial = direction->appendLine(start, lines[1]);
            direction->replaceLastLine(trial, lines[2]);
            const Grid appended = direction->appendLine(start, lines[2]);
            QCOMPARE(trial.rowCount, appended.rowCount);
            QCOMPARE(trial.columnCount, appended.columnCount);
            // The whole storage is compared, not just the cells within the counts, so anything
            // left behind by the replaced line would show.
            QVERIFY(trial.cells == appended.cells);
        }
    }

    void bankHoldsEveryLawOnce()
    {
        QList<std::pair<int, int>> laws;
        for (const LawPointer &law : LawBank::allLaws())
            laws.append({ law->id(), law->parameter });
        // The order is part of the expectation, since the lists are compared element by element: 7
        // entries here, then 4 ids with 6 parameters each, 31 laws in all.
        QList<std::pair<int, int>> expected { { 8, -1 }, { 1, -1 }, { 0, -1 }, { 7, -1 }, { 6, 1 }, { 6, 2 },
            { 6, 3 } };
        for (int id = 5; id >= 2; --id) {
            for (int parameter = 0; parameter <= 5; ++parameter)
                expected.append({ id, parameter });
        }
        QCOMPARE(laws, expected);
        // An unknown id gives an empty list, which the lookup helper turns into a null law.
        QVERIFY(LawBank::lawsOfId(9).empty());
    }

    void describesLaws()
    {
        // The description has no line break at its end, so the explanation adds its own before the
        // working.
        QCOMPARE(lawOf(3, 4)->description(), u"Subtract 4 from each half, with values cycling from 0 to 6."_s);
        QCOMPARE(lawOf(6, 2)->description(),
            u"Use two interleaved sequences. From the first to the third domino, keep the top value and subtract 2 "
            "from the bottom. From the second to the fourth, add 2 to each half. Values cycle from 0 to 6."_s);
    }

    void findsOtherExplanations_data()
    {
        // Tells whether a law other than the given one also accounts for the grid. Modulo 7,
        // adding p is subtracting 7 - p; with parameters up to 5, adding 1 has no such twin, as it
        // would need subtracting 6.
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("parameter");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<bool>("explained");
        // Adding 0 is subtracting 0, and adding 3 subtracting 4.
        QTest::newRow("add 0") << 2 << 0 << u"1/2 1/2 1/2 1/2 | 3/4 3/4 3/4 3/4 | 5/6 5/6 5/6 5/6"_s << true;
        QTest::newRow("add 3") << 2 << 3 << added3 << true;
        QTest::newRow("subtract 3") << 3 << 3 << subtracted3 << true;
        QTest::newRow("add then swap 1") << 4 << 1 << addedThenSwapped1 << false;
        QTest::newRow("interleaved 2") << 6 << 2 << interleaved2 << false;
        QTest::newRow("rotation") << 8 << -1 << rotated << false;
        // The same id with another parameter counts as another law: the grid steps by 2, so it is
        // explained by a law that is not the one passed.
        QTest::newRow("interleaved 1 on its 2") << 6 << 1 << interleaved2 << true;
    }

    void findsOtherExplanations()
    {
        QFETCH(int, id);
        QFETCH(int, parameter);
        QFETCH(QString, grid);
        QFETCH(bool, explained);
        QCOMPARE(isExplainedByAnotherLaw(gridOf(grid), *lawOf(id, parameter)), explained);
    }

    void findsTheCellsToBlank_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<Cells>("cells");
        // In a palindrome each domino is given by the one facing it, so any of the four can be
        // hidden.
        QTest::newRow("mirrored row") << u"1/2 3/4 3/4 1/2"_s << Cells { { 0, 0 }, { 0, 1 }, { 0, 2 }, { 0, 3 } };
        // Any double completes the middle of the column.
        QTest::newRow("mirrored column") << u"1/2 | 3/3 | 2/1"_s << Cells { { 0, 0 }, { 2, 0 } };
        QTest::newRow("no law") << u"1/2 3/4 5/6 0/0"_s << Cells {};
        // All 12 cells qualify, the first of a row included, because an addition can be undone
        // from the next domino.
        QTest::newRow("added rows") << added3
                                    << Cells { { 0, 0 }, { 0, 1 }, { 0, 2 }, { 0, 3 }, { 1, 0 }, { 1, 1 }, { 1, 2 },
                                           { 1, 3 }, { 2, 0 }, { 2, 1 }, { 2, 2 }, { 2, 3 } };
    }

    void findsTheCellsToBlank()
    {
        QFETCH(QString, grid);
        QFETCH(Cells, cells);
        Cells found;
        for (const Cell &cell : missingCandidates(gridOf(grid)))
            found.append({ cell.row, cell.column });
        // The order counts as well: the cells must come row by row, as in the table.
        QCOMPARE(found, cells);
    }
};

QTEST_GUILESS_MAIN(LawsTest)
#include "laws_test.moc"
