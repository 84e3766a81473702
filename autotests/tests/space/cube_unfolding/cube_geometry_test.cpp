/*
 * Checks the geometry behind the cube unfolding puzzle without drawing anything: the table of cube
 * rotations, the folding of six flat cells into faces, the list of nets and the test of a
 * placement against the views. The helpers turn vectors, frames and cells into short texts and
 * back, so that expected values can be read in the tables and a failure prints something legible.
 * Most tests start from the cross net or from its puzzle. The later ones rely on the order fixed
 * by the earlier ones, as views are given as plain numbers.
 */
#include "tests/space/cube_unfolding/cube_geometry.h"

#include <QTest>

#include "support/unexpected_warnings.h"
#include "tests/space/cube_unfolding/puzzle.h"

using namespace Qt::StringLiterals;
using namespace Tests::Space::CubeUnfolding;

namespace {

// The cross: one square on top of a row of three, two more below the middle one.
constexpr Cells cross { { { 1, 0 }, { 0, 1 }, { 1, 1 }, { 2, 1 }, { 1, 2 }, { 1, 3 } } };

// Expects a vector along one axis with a single component of 1 or -1. The sum of the components
// then is the sign: { 0, -1, 0 } gives -1 and so "-y".
QString axis(const Vector &w)
{
    const QString sign = w.x + w.y + w.z > 0 ? u"+"_s : u"-"_s;
    return sign + (w.x ? u"x"_s : w.y ? u"y"_s : u"z"_s);
}

QString frameText(const FaceFrame &frame)
{
    return axis(frame.u) + u" "_s + axis(frame.v) + u" "_s + axis(frame.n);
}

QString cellsText(const Cells &cells)
{
    return QString::fromStdString(canonicalKey(cells));
}

// The reverse of cellsText, for keys such as "1,0;0,1;" with x before y. The empty piece after the
// last semicolon is skipped, and cells past the sixth are ignored to stay within the array.
Cells cellsOf(const QString &key)
{
    Cells cells;
    const QStringList parts = key.split(u';', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size() && i < 6; ++i)
        cells[std::size_t(i)] = { parts[i].section(u',', 0, 0).toInt(), parts[i].section(u',', 1, 1).toInt() };
    return cells;
}

// All six symbols get the same symmetry, so a row of the table decides by one number whether
// turned symbols count as equal. The arrangement is not set here: the tests pass their own to
// firstUnmatchedView.
Puzzle crossPuzzle(QList<int> views, int symmetryStep)
{
    Puzzle puzzle;
    puzzle.cells = cross;
    puzzle.views = std::move(views);
    for (Symbol &symbol : puzzle.symbols)
        symbol.symmetryStep = symmetryStep;
    return puzzle;
}

} // namespace

class CubeGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void listsTheRotationsInAxisOrder()
    {
        // Six directions for the first axis times four for the second give 24 rows. The third axis
        // is the cross product of the first two, which keeps reflections out: +y and +x give -z.
        const QStringList expected { u"+x +y +z"_s, u"+x -y -z"_s, u"+x +z -y"_s, u"+x -z +y"_s, u"-x +y -z"_s,
            u"-x -y +z"_s, u"-x +z +y"_s, u"-x -z -y"_s, u"+y +x -z"_s, u"+y -x +z"_s, u"+y +z +x"_s, u"+y -z -x"_s,
            u"-y +x +z"_s, u"-y -x -z"_s, u"-y +z -x"_s, u"-y -z +x"_s, u"+z +x +y"_s, u"+z -x -y"_s, u"+z +y -x"_s,
            u"+z -y +x"_s, u"-z +x -y"_s, u"-z -x +y"_s, u"-z +y +x"_s, u"-z -y -x"_s };
        QStringList table;
        for (const Rotation &rotation : cubeRotations())
            table.append(axis(rotation.a) + u" "_s + axis(rotation.b) + u" "_s + axis(rotation.c));
        QCOMPARE(table, expected);
    }

    void turnsFramesByQuarterTurns_data()
    {
        QTest::addColumn<int>("quarterTurns");
        QTest::addColumn<QString>("frame");
        // A quarter turn replaces u by v and v by -u while the normal stays, and four turns lead
        // back to the start, so 5 acts like 1.
        QTest::newRow("none") << 0 << u"+x +y +z"_s;
        QTest::newRow("one") << 1 << u"+y -x +z"_s;
        QTest::newRow("two") << 2 << u"-x -y +z"_s;
        QTest::newRow("three") << 3 << u"-y +x +z"_s;
        QTest::newRow("five counts as one") << 5 << u"+y -x +z"_s;
    }

    void turnsFramesByQuarterTurns()
    {
        QFETCH(int, quarterTurns);
        QFETCH(QString, frame);
        QCOMPARE(frameText(turned({ { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 } }, quarterTurns)), frame);
    }

    void foldsTheCross()
    {
        const auto frames = foldNet(cross);
        QVERIFY(frames);
        QStringList texts;
        for (const FaceFrame &frame : *frames)
            texts.append(frameText(frame));
        // The frames follow the order of the cells, and their normals are +z, -x, +y, +x, -z and
        // -y, one for each side of the cube. Cells two steps apart in a straight line end up
        // opposite, as cells 1 and 3 do with -x and +x.
        QCOMPARE(texts,
            QStringList({ u"+x +y +z"_s, u"+y -z -x"_s, u"+x -z +y"_s, u"-y -z +x"_s, u"+x -y -z"_s, u"+x +z -y"_s }));
    }

    void rejectsWhatDoesNotFold_data()
    {
        QTest::addColumn<QString>("cells");
        // Four cells in a line already close a ring, so a fifth lands on the first; the last row
        // fails for the same reason. In a 2 x 2 block four squares meet at one point, where a cube
        // corner has room for three.
        QTest::newRow("straight line") << u"0,0;1,0;2,0;3,0;4,0;5,0;"_s;
        QTest::newRow("2 x 2 block") << u"0,0;1,0;0,1;1,1;2,1;3,1;"_s;
        QTest::newRow("two equal cells") << u"1,0;0,1;1,1;2,1;1,2;1,2;"_s;
        QTest::newRow("disconnected") << u"0,0;1,0;2,0;4,0;5,0;6,0;"_s;
        QTest::newRow("faces overlap") << u"0,0;1,0;2,0;3,0;4,0;4,1;"_s;
    }

    void rejectsWhatDoesNotFold()
    {
        QFETCH(QString, cells);
        QVERIFY(!foldNet(cellsOf(cells)));
    }

    void enumeratesTheElevenNetsInKeyOrder()
    {
        QStringList keys;
        for (const Cells &net : cubeNets()) {
            QVERIFY(foldNet(net));
            keys.append(cellsText(net));
        }
        // Turned and mirrored forms count as one net, which leaves eleven. Keys list the cells by
        // y and then by x. The cross sorts last, and the test of drawn crosses in test_test.cpp
        // relies on this by taking cubeNets().back().
        QCOMPARE(keys,
            QStringList({ u"0,0;0,1;0,2;1,2;1,3;1,4;"_s, u"0,0;0,1;1,1;1,2;1,3;2,3;"_s, u"0,0;0,1;1,1;1,2;2,2;1,3;"_s,
                u"0,0;0,1;1,1;1,2;2,2;2,3;"_s, u"0,0;0,1;1,1;2,1;1,2;1,3;"_s, u"0,0;0,1;1,1;2,1;3,1;0,2;"_s,
                u"0,0;0,1;1,1;2,1;3,1;1,2;"_s, u"0,0;0,1;1,1;2,1;3,1;2,2;"_s, u"0,0;0,1;1,1;2,1;3,1;3,2;"_s,
                u"1,0;0,1;1,1;1,2;2,2;1,3;"_s, cellsText(cross) }));
    }

    void normalizesFromTheTopLeft()
    {
        // The smallest x is 1 and the smallest y is 3. Subtracting them gives (1,0), (0,0) and
        // (0,1), which are then sorted row by row.
        std::array<Cell, 3> cells { { { 2, 3 }, { 1, 3 }, { 1, 4 } } };
        normalizeCells(cells);
        QCOMPARE(QString::fromStdString(canonicalKey(cells)), u"0,0;1,0;0,1;"_s);
    }

    void tellsPermutations_data()
    {
        QTest::addColumn<Arrangement>("values");
        QTest::addColumn<bool>("permutation");
        // A valid placement holds each number from 0 to 5 once; -1 marks a symbol without a cell.
        QTest::newRow("identity") << Arrangement { 0, 1, 2, 3, 4, 5 } << true;
        QTest::newRow("shuffled") << Arrangement { 5, 3, 1, 0, 2, 4 } << true;
        QTest::newRow("one unset") << Arrangement { 0, 1, 2, 3, 4, -1 } << false;
        QTest::newRow("repeated") << Arrangement { 0, 0, 2, 3, 4, 5 } << false;
        QTest::newRow("out of range") << Arrangement { 0, 1, 2, 3, 4, 6 } << false;
    }

    void tellsPermutations()
    {
        QFETCH(Arrangement, values);
        QFETCH(bool, permutation);
        QCOMPARE(isFacePermutation(values), permutation);
    }

    void seesTheThreeFacesTurnedTowardsTheCorner()
    {
        const Puzzle puzzle = crossPuzzle({ 0 }, 4);
        // In the folded cross these three have the normals +z, +y and +x.
        QCOMPARE(visibleSymbols(puzzle, 0), QList<int>({ 0, 2, 3 }));
    }

    // Identity rotation: the faces on cells 0, 2 and 3 are seen, 1, 4 and 5 are not. The cyclic placement
    // moves the three seen symbols round the corner, so that one turn of the cube brings each onto its
    // face, but turned.
    void checksPlacementsAgainstTheViews_data()
    {
        QTest::addColumn<QList<int>>("views");
        QTest::addColumn<int>("symmetryStep");
        QTest::addColumn<Arrangement>("arrangement");
        QTest::addColumn<int>("unmatched");
        // Entry k is the cell of symbol k: symbol 0 goes to cell 3, symbol 2 to cell 0 and symbol
        // 3 to cell 2.
        const Arrangement cyclic { 3, 1, 0, 2, 4, 5 };
        QTest::newRow("the solution") << QList<int> { 0, 10 } << 4 << Arrangement { 0, 1, 2, 3, 4, 5 } << -1;
        QTest::newRow("unseen symbols swapped") << QList<int> { 0 } << 4 << Arrangement { 0, 4, 2, 3, 1, 5 } << -1;
        QTest::newRow("no views") << QList<int> {} << 4 << Arrangement { 5, 4, 3, 2, 1, 0 } << -1;
        // Swapping two seen symbols reverses their order round the corner. No turn of the cube
        // does that, so the placement fails even with symbols that look the same in every turn.
        QTest::newRow("seen symbols swapped") << QList<int> { 0 } << 1 << Arrangement { 2, 1, 0, 3, 4, 5 } << 0;
        // Symbols 1 and 4 have changed places. View 0 shows neither and still matches; view 23
        // does not, so its index 1 is returned.
        QTest::newRow("second view broken") << QList<int> { 0, 23 } << 4 << Arrangement { 0, 4, 2, 3, 1, 5 } << 1;
        QTest::newRow("turned, any turn kept") << QList<int> { 0 } << 1 << cyclic << -1;
        QTest::newRow("turned by quarter turns, half turns kept") << QList<int> { 0 } << 2 << cyclic << 0;
        QTest::newRow("turned, no turn kept") << QList<int> { 0 } << 4 << cyclic << 0;
        QTest::newRow("step 0 keeps no turn") << QList<int> { 0 } << 0 << cyclic << 0;
        QTest::newRow("negative step keeps no turn") << QList<int> { 0 } << -2 << cyclic << 0;
        QTest::newRow("not a permutation") << QList<int> { 0 } << 1 << Arrangement { 0, 0, 2, 3, 4, 5 } << 0;
    }

    void checksPlacementsAgainstTheViews()
    {
        QFETCH(QList<int>, views);
        QFETCH(int, symmetryStep);
        QFETCH(Arrangement, arrangement);
        QFETCH(int, unmatched);
        QCOMPARE(firstUnmatchedView(crossPuzzle(views, symmetryStep), arrangement), unmatched);
    }
};

QTEST_GUILESS_MAIN(CubeGeometryTest)
#include "cube_geometry_test.moc"
