/*
 * Checks the puzzle kind in which three pictures of stacked cubes are shown and the mirrored one
 * is the right answer. Most tests build a kind, let a KindRunner with a fixed seed draw questions
 * from it, collect the StackAnswer boards of a question and check their grids, angles and colours.
 * The seed makes each run repeatable, and one test replays the same draws with a second random
 * source. The remaining tests work on Grid or on the side calculation directly, without a
 * question. Data functions supply the rows that the test function of the same name fetches.
 */
#include "tests/space/cube_stacks/test.h"

#include <set>

#include <QRegularExpression>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/questions/question.h"
#include "core/tests/random_source.h"
#include "misc/color_palette.h"
#include "models/test_variant.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/unexpected_warnings.h"
#include "tests/space/cube_stacks/grid.h"
#include "tests/space/cube_stacks/question.h"
#include "tests/space/cube_stacks/stack_answer.h"

using namespace Qt::StringLiterals;
using Tests::Space::CubeStacks::Grid;
using Tests::Space::CubeStacks::StackAnswer;
using Tests::Space::CubeStacks::Test;
using TestSupport::KindRunner;
using TestSupport::QuestionTree;

namespace {

// The order of the list matters to callers: drawsTheBoardsInOrder compares entry i with entry i of
// its own shuffled order.
QList<StackAnswer *> boardsOf(Core::Questions::Question *question)
{
    return QuestionTree::collect<StackAnswer>(question);
}

// A square board with the same height in every cell: filled(5, 5) stands for 5 × 5 × 5 = 125
// cubes.
Grid filled(quint64 side, int height)
{
    Grid grid(side, side);
    std::fill(grid.cells.begin(), grid.cells.end(), height);
    return grid;
}

// Takes the width from the first row, so there must be at least one row and no row may be longer
// than the first. The outer list holds the rows, the inner ones the columns.
Grid fromRows(const std::vector<std::vector<int>> &rows)
{
    Grid grid(rows.size(), rows.front().size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column)
            grid.at(row, column) = rows[row][column];
    }
    return grid;
}

} // namespace

// Lets the data tables hold whole boards in columns of type Grid. It specialises a Qt template, so
// it has to stand at global scope, outside the unnamed namespace above.
Q_DECLARE_METATYPE(Grid)

class CubeStacksTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so a warning
    // that a test expects has to be announced inside the test itself.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void growsTheBoards_data()
    {
        // The sides agree with a progress of index divided by maximum. With a maximum of 2 the
        // progress is 0, 0.5, 1 and 1.5, which gives 3, 4, 5 and 5; with a maximum of 1 the second
        // question is already at 1, so side 4 never appears.
        QTest::addColumn<int>("questionsMaximum");
        QTest::addColumn<QList<int>>("sides");
        QTest::newRow("nine questions") << 9 << QList<int> { 3, 3, 3, 4, 4, 4, 5, 5, 5 };
        QTest::newRow("three questions") << 3 << QList<int> { 3, 4, 5 };
        QTest::newRow("more questions than the maximum") << 2 << QList<int> { 3, 4, 5, 5, 5, 5 };
        QTest::newRow("one question") << 1 << QList<int> { 3, 5, 5 };
    }

    // A third of the questions each on 3 × 3, 4 × 4 and 5 × 5 boards; past the maximum the boards stay
    // 5 × 5. Every picture's time is the instance's share of one question.
    void growsTheBoards()
    {
        QFETCH(int, questionsMaximum);
        QFETCH(QList<int>, sides);
        Test kind;
        KindRunner runner(kind, 8, QVariantMap {}, quint32(questionsMaximum));
        runner.variant()->setAllottedTimeMs(90000);
        for (const int side : sides) {
            Core::Questions::Question *question = runner.next();
            QVERIFY(question);
            // The division is between integers: 90000 ms over 9 questions is 10000 ms each, over 2
            // it is 45000 ms. Questions past the maximum keep the same share.
            QCOMPARE(question->allottedTime(), 90000 / questionsMaximum);
            for (const StackAnswer *board : boardsOf(question)) {
                QCOMPARE(board->grid->rows, quint64(side));
                QCOMPARE(board->grid->columns, quint64(side));
            }
        }
    }

    void sideFollowsTheProgress_data()
    {
        QTest::addColumn<double>("progress");
        QTest::addColumn<quint64>("side");
        // The thirds lie exactly on the steps, so these rows fix that a step belongs to the larger
        // board. The last rows matter because converting an infinite, NaN or out-of-range double
        // to an integer is undefined in C++: the result has to be settled before any such
        // conversion.
        QTest::newRow("start") << 0.0 << quint64(3);
        QTest::newRow("a third") << 1.0 / 3 << quint64(4);
        QTest::newRow("two thirds") << 2.0 / 3 << quint64(5);
        QTest::newRow("past the end") << 4.0 << quint64(5);
        QTest::newRow("negative") << -1.0 << quint64(3);
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << quint64(5);
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << quint64(3);
    }

    void sideFollowsTheProgress()
    {
        QFETCH(double, progress);
        QFETCH(quint64, side);
        QCOMPARE(Tests::Space::CubeStacks::Question::sideAt(progress), side);
    }

    // One mirrored board among three, right; the other two the same board, the second turned 30° to
    // 360° further than the first, and so the mirror; no turn brings the mirror onto the board; one
    // colour of the palette for all; heights from 1 to the side.
    void mirrorsOneBoardOfThree()
    {
        Test kind;
        std::set<int> positions;
        for (quint64 seed = 1; seed <= 300; ++seed) {
            KindRunner runner(kind, seed, QVariantMap {}, 3);
            // Draws one to three questions and keeps the last, so that all three sides are
            // covered: seed 3 stops at the first question with side 3, seed 1 at the second with
            // side 4, seed 2 at the third with side 5.
            Core::Questions::Question *question = runner.next(quint64(seed % 3) + 1).back();
            const QList<StackAnswer *> boards = boardsOf(question);
            QCOMPARE(boards.size(), 3);
            QList<StackAnswer *> same;
            StackAnswer *mirror = nullptr;
            for (int i = 0; i < 3; ++i) {
                if (boards[i]->verified()) {
                    // Fails on a second right board. Together with the check after the loop this
                    // proves exactly one mirror, and therefore exactly two entries in the list of
                    // equal boards, which the code below indexes.
                    QVERIFY(!mirror);
                    mirror = boards[i];
                    positions.insert(i);
                } else {
                    same.append(boards[i]);
                }
            }
            QVERIFY(mirror);
            QCOMPARE(*same[0]->grid, *same[1]->grid);
            const quint64 n = mirror->grid->rows;
            for (const StackAnswer *board : boards) {
                QCOMPARE(board->colour, mirror->colour);
                for (const int height : board->grid->cells)
                    QVERIFY(height >= 1 && height <= int(n));
            }
            QVERIFY(std::find(Misc::colorPalette().begin(), Misc::colorPalette().end(), mirror->colour)
                != Misc::colorPalette().end());
            const Grid &board = *same[0]->grid;
            // Either mirroring is accepted, as the kind chooses between reversing the order of the
            // rows and reversing each row.
            QVERIFY(*mirror->grid == board.mirrored(true) || *mirror->grid == board.mirrored(false));
            // A board with a symmetry can equal its own mirror after a turn; the question would
            // then have no answer that differs from the others.
            QVERIFY(!mirror->grid->isTurnOf(board));
            // The shuffle hides which of the two equal boards was drawn first. Angles are not
            // reduced to one turn, and the copy has at least 30° added, so the smaller angle is
            // the reference: 350° and 350° + 40° = 390°, not 30°.
            const StackAnswer *reference = same[0]->angle() < same[1]->angle() ? same[0] : same[1];
            const StackAnswer *copy = reference == same[0] ? same[1] : same[0];
            QVERIFY(reference->angle() >= 0 && reference->angle() < 360);
            // The cast gives both elements the same type; without it the braced list mixes const
            // and non-const pointers and its type cannot be deduced.
            for (const StackAnswer *turned : { copy, static_cast<const StackAnswer *>(mirror) }) {
                const float more = turned->angle() - reference->angle();
                QVERIFY2(more >= 30 && more < 360, qPrintable(u"seed %1: %2"_s.arg(seed).arg(more)));
            }
        }
        // Over 300 seeds the mirror has stood at each of the three places, so its position gives
        // nothing away.
        QCOMPARE(positions.size(), 3u);
    }

    // The draws of the first question, replayed.
    void drawsTheBoardsInOrder()
    {
        Test kind;
        for (quint64 seed = 1; seed <= 40; ++seed) {
            KindRunner runner(kind, seed, QVariantMap {}, 9);
            // Starts from the runner's seed and must make the same calls in the same order. One
            // draw more, fewer or elsewhere shifts all later values, so a change to the order of
            // draws in the kind has to be repeated here.
            Core::Tests::RandomSource twin(seed);
            Grid board;
            Grid mirrored;
            float angle = 0;
            float copyAngle = 0;
            float mirrorAngle = 0;
            QColor colour;
            // A mirror that is only a turn of its board discards the whole attempt. Heights,
            // angles and colour are all drawn again, and the discarded draws remain consumed.
            do {
                board = Grid(3, 3);
                for (int &height : board.cells)
                    height = twin.uniformInt(1, 3);
                angle = twin.uniformFloat(0, 360);
                colour = Misc::colorPalette()[std::size_t(twin.uniformInt(0, 9))];
                copyAngle = angle + twin.uniformFloat(30, 360);
                // One raw draw picks the kind of mirror: a remainder from 0 to 49 reverses the
                // order of the rows, 50 to 99 reverses each row.
                mirrored = board.mirrored(twin() % 100 < 50);
                mirrorAngle = angle + twin.uniformFloat(30, 360);
            } while (mirrored.isTurnOf(board));
            // Stands for board, copy and mirror. After the shuffle order[i] tells which of them is
            // at place i: with { 2, 0, 1 } the mirror comes first, then the board, then the copy.
            QList<int> order { 0, 1, 2 };
            twin.shuffle(order);
            const QList<StackAnswer *> boards = boardsOf(runner.next());
            const std::array<float, 3> angles = { angle, copyAngle, mirrorAngle };
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(*boards[i]->grid, order[i] == 2 ? mirrored : board);
                QCOMPARE(boards[i]->angle(), angles[std::size_t(order[i])]);
                QCOMPARE(boards[i]->colour, colour);
            }
        }
    }

    void turnsAndMirrors_data()
    {
        QTest::addColumn<Grid>("board");
        QTest::addColumn<Grid>("expected");
        QTest::addColumn<int>("turns");
        QTest::addColumn<int>("mirror");
        // Nine different values show where each cell goes, and rule out that a mirror image equals
        // some turn. In the mirror column -1 asks for a turn, 1 for mirrored(true) and 0 for
        // mirrored(false).
        const Grid board = fromRows({ { 1, 2, 3 }, { 4, 5, 6 }, { 7, 8, 9 } });
        // Clockwise: the first column 1, 4, 7, read from below, becomes the first row 7, 4, 1.
        QTest::newRow("a quarter turn") << board << fromRows({ { 7, 4, 1 }, { 8, 5, 2 }, { 9, 6, 3 } }) << 1 << -1;
        QTest::newRow("a half turn") << board << fromRows({ { 9, 8, 7 }, { 6, 5, 4 }, { 3, 2, 1 } }) << 2 << -1;
        QTest::newRow("three quarters") << board << fromRows({ { 3, 6, 9 }, { 2, 5, 8 }, { 1, 4, 7 } }) << 3 << -1;
        QTest::newRow("rows reversed") << board << fromRows({ { 7, 8, 9 }, { 4, 5, 6 }, { 1, 2, 3 } }) << 0 << 1;
        QTest::newRow("each row reversed") << board << fromRows({ { 3, 2, 1 }, { 6, 5, 4 }, { 9, 8, 7 } }) << 0 << 0;
    }

    void turnsAndMirrors()
    {
        QFETCH(Grid, board);
        QFETCH(Grid, expected);
        QFETCH(int, turns);
        QFETCH(int, mirror);
        const Grid result = mirror < 0 ? board.turned(turns) : board.mirrored(mirror == 1);
        QCOMPARE(result, expected);
        // A turn has to be recognised as one, and a mirror of this board has to be refused.
        QCOMPARE(result.isTurnOf(board), mirror < 0);
    }

    void offsetsOneInstancePerCube_data()
    {
        QTest::addColumn<Grid>("board");
        QTest::addColumn<int>("instances");
        QTest::newRow("3 × 3, one high") << filled(3, 1) << 9;
        QTest::newRow("5 × 5, five high") << filled(5, 5) << 125;
        // The single stack at row 0, column 1 is two high and gives (0.5, 0.5, 1.5) and (0.5, 1.5,
        // 1.5); cells of height 0 add nothing.
        QTest::newRow("empty cells") << fromRows({ { 0, 2 }, { 0, 0 } }) << 2;
        QTest::newRow("no cell") << Grid() << 0;
    }

    // Three floats per cube: row, level and column, each plus half, rows first and levels from below.
    void offsetsOneInstancePerCube()
    {
        QFETCH(Grid, board);
        QFETCH(int, instances);
        const std::vector<float> offsets = board.instanceOffsets();
        // Checked before the loop, which steps through the list without a bounds check of its own.
        QCOMPARE(offsets.size(), std::size_t(3 * instances));
        std::size_t next = 0;
        for (quint64 row = 0; row < board.rows; ++row) {
            for (quint64 column = 0; column < board.columns; ++column) {
                for (int level = 0; level < board.at(row, column); ++level) {
                    QCOMPARE(offsets[next++], float(row) + 0.5f);
                    QCOMPARE(offsets[next++], float(level) + 0.5f);
                    QCOMPARE(offsets[next++], float(column) + 0.5f);
                }
            }
        }
    }

    // Completing the question turns every picture back to 0° in 3 s.
    void turnsBackForTheCorrection()
    {
        Test kind;
        KindRunner runner(kind, 5, QVariantMap {}, 3);
        Core::Questions::Question *question = runner.next();
        const QList<StackAnswer *> boards = boardsOf(question);
        TestSupport::Candidate::complete(question);
        for (StackAnswer *board : boards) {
            QVariantAnimation &animation = board->animation();
            QCOMPARE(animation.state(), QAbstractAnimation::Running);
            QCOMPARE(animation.duration(), 3000);
            // Whole turns are dropped first, so a picture at 400° goes back from 40° and never
            // makes more than one turn.
            QCOMPARE(animation.startValue().toFloat(), std::fmod(board->angle(), 360.0f));
            QCOMPARE(animation.endValue().toFloat(), 0.0f);
            animation.stop();
        }
    }

    void scoresTheMirror()
    {
        Test kind;
        KindRunner runner(kind, 17, QVariantMap {}, 3);
        const auto questions = runner.next(3);
        QVERIFY(TestSupport::Candidate::answerRightly(questions[0]));
        QCOMPARE(TestSupport::Candidate::complete(questions[0]).score, 1);
        // Completes the same question a second time, which must still report its maximum.
        QCOMPARE(TestSupport::Candidate::complete(questions[0]).maxScore, 1u);
        QVERIFY(TestSupport::Candidate::answerWrongly(questions[1]));
        QCOMPARE(TestSupport::Candidate::complete(questions[1]).score, 0);
        // The third question is completed without an answer and scores like a wrong one.
        QCOMPARE(TestSupport::Candidate::complete(questions[2]).score, 0);
    }

    void takesWhatTheVariantSays_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<int>("questionsMaximum");
        QTest::addColumn<bool>("made");
        QTest::newRow("no question") << QVariantMap {} << 0 << false;
        QTest::newRow("negative") << QVariantMap { { u"side"_s, -4 } } << 5 << true;
        QTest::newRow("huge") << QVariantMap { { u"side"_s, 2147483647 } } << 5 << true;
        QTest::newRow("most questions") << QVariantMap {} << int(std::numeric_limits<qint32>::max()) << true;
    }

    // The kind reads no parameter; a variant of no question has no time to share and makes none.
    void takesWhatTheVariantSays()
    {
        QFETCH(QVariantMap, parameters);
        QFETCH(int, questionsMaximum);
        QFETCH(bool, made);
        Test kind;
        KindRunner runner(kind, 3, parameters, quint32(questionsMaximum));
        // Announced only for the row that makes no question: Qt Test also fails a test when an
        // announced message does not arrive.
        if (!made)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"No question to share"_s));
        // Calls the kind directly instead of through next(), so the test owns the question and has
        // to delete it.
        std::unique_ptr<Core::Questions::Question> question(kind.generate(runner.variant(), runner.random(), {}));
        QCOMPARE(question != nullptr, made);
        if (question)
            QCOMPARE(boardsOf(question.get()).front()->grid->rows, quint64(3));
    }
};

QTEST_MAIN(CubeStacksTest)
#include "test_test.moc"
