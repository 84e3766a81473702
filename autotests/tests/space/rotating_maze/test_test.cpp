/*
 * Checks the rotating maze from its drawing to its score, without showing it. A maze is first
 * examined by itself as a graph of cells; then questions made from a seed and variant parameters
 * are played, either by calling their step directly or by advancing a hand-driven clock. Keys go
 * to the application object, and a question takes them only between its start and its pause, so
 * the tests that steer start it first. Position, velocity, reached cells, score and the timeout
 * signal are what they look at afterwards.
 */
#include "tests/space/rotating_maze/test.h"

#include <queue>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include "core/tests/random_source.h"
#include "support/kind_runner.h"
#include "support/manual_clock.h"
#include "support/maze_driver.h"
#include "support/unexpected_warnings.h"
#include "tests/space/rotating_maze/question.h"

using namespace Qt::StringLiterals;
using Tests::Space::RotatingMaze::Cell;
using Tests::Space::RotatingMaze::Maze;
using Tests::Space::RotatingMaze::Question;
using Tests::Space::RotatingMaze::Test;
using TestSupport::KindRunner;

namespace {

// The values are variants so that rows can hold 64-bit numbers and negative ones, which the kind
// has to refuse by itself.
QVariantMap parameters(const QVariant &rows, const QVariant &columns, const QVariant &speed)
{
    return { { u"maze_row_count"_s, rows }, { u"maze_column_count"_s, columns },
        { u"rotation_speed_deg_per_s"_s, speed } };
}

// Gives null for a missing question as well as for one of another type; the pointer belongs to the
// question passed in.
Question *mazeQuestion(Core::Questions::Question *question)
{
    return question ? qobject_cast<Question *>(question->innerQuestion()) : nullptr;
}

// The number of steps from the cell to every cell, -1 where none leads.
std::vector<int> distancesFrom(const Maze &maze, const Cell &from)
{
    // A breadth-first search over cells numbered row by row: in a maze of 6 columns, the cell in
    // row 2, column 3 is number 15. The -1 also marks a cell as not yet visited.
    std::vector<int> distances(maze.rows() * maze.columns(), -1);
    std::queue<Cell> next;
    distances[from.row * maze.columns() + from.column] = 0;
    next.push(from);
    while (!next.empty()) {
        const Cell cell = next.front();
        next.pop();
        for (const Cell &neighbour : maze.neighbours(cell)) {
            int &distance = distances[neighbour.row * maze.columns() + neighbour.column];
            // The queue hands out cells in order of their distance, so the first way found to a
            // cell is a shortest one and is never revised. Skipping cells already numbered also
            // ends the search.
            if (distance < 0) {
                distance = distances[cell.row * maze.columns() + cell.column] + 1;
                next.push(neighbour);
            }
        }
    }
    return distances;
}

// sendEvent delivers before it returns, so the velocity can be checked on the next line, and the
// event may live on the stack.
void key(QEvent::Type type, int code, bool autoRepeat = false)
{
    QKeyEvent event(type, code, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
}

} // namespace

class RotatingMazeTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Over many seeds and shapes: closed all round, a tree (every cell reached, one opening fewer than
    // cells, so a single way between any two), and the route a way between two cells as far apart as
    // any, from its first cell to its last.
    void drawsTreesWithALongestRoute()
    {
        // The remainders give 1 to 7 rows and 1 to 9 columns. The first 63 seeds go through all 63
        // shapes once, among them the single cell and mazes of one row or one column.
        for (quint64 seed = 1; seed <= 120; ++seed) {
            const quint64 rows = 1 + seed % 7;
            const quint64 columns = 1 + (seed / 7) % 9;
            Core::Tests::RandomSource random(seed);
            const Maze maze(rows, columns, random);
            // A cell records its left and top walls. The right edge is therefore read as the left
            // wall of a column one past the last, and the bottom edge as the top wall of a row one
            // past the last.
            for (quint64 r = 0; r < rows; ++r)
                QVERIFY(maze.walls(r, 0).leftWall && maze.walls(r, columns).leftWall);
            for (quint64 c = 0; c < columns; ++c)
                QVERIFY(maze.walls(0, c).topWall && maze.walls(rows, c).topWall);
            std::size_t openings = 0;
            int diameter = 0;
            for (quint64 r = 0; r < rows; ++r) {
                for (quint64 c = 0; c < columns; ++c) {
                    // Every opening is counted from both of its sides. A tree of 6 cells has 5
                    // openings and so gives 10 here, which is the 2 * (rows * columns - 1)
                    // expected below.
                    openings += maze.neighbours({ r, c }).size();
                    const std::vector<int> distances = distancesFrom(maze, { r, c });
                    QVERIFY(std::find(distances.begin(), distances.end(), -1) == distances.end());
                    // The longest of the shortest ways from every cell is the diameter, found by
                    // trying all starts and so independently of how the maze finds its route.
                    diameter = std::max(diameter, *std::max_element(distances.begin(), distances.end()));
                }
            }
            QCOMPARE(openings, 2 * (rows * columns - 1));
            const std::vector<Cell> route = maze.longestRoute();
            // The route lists cells while the diameter counts steps, hence the one less. A maze of
            // one cell has a route of one cell and a diameter of 0.
            QCOMPARE(int(route.size()) - 1, diameter);
            for (std::size_t i = 1; i < route.size(); ++i) {
                const std::vector<Cell> open = maze.neighbours(route[i - 1]);
                QVERIFY(std::find(open.begin(), open.end(), route[i]) != open.end());
            }
        }
    }

    void startsTheBallOnTheRoute()
    {
        Test kind;
        KindRunner runner(kind, 7, parameters(6, 9, 30), 3);
        for (Core::Questions::Question *made : runner.next(3)) {
            const Question *question = mazeQuestion(made);
            QVERIFY(question);
            const Cell start = question->route().front();
            // The position is the corner of the ball with the smallest x and y. The ball is 0.8
            // wide, so an offset of 0.1 puts it in the middle of its cell.
            QCOMPARE(question->ballPosition(), QPointF(double(start.column) + 0.1, double(start.row) + 0.1));
            // Each cell of the route after the first is worth a point, so the start earns nothing.
            QCOMPARE(question->maxScore(), unsigned(question->route().size() - 1));
            QVERIFY(question->angle() >= 0 && question->angle() < 360);
            QCOMPARE(question->score(), 0);
        }
    }

    // The maze turns by the variant's speed at every step, either way; a still maze keeps its angle.
    void turnsAtTheVariantsSpeed_data()
    {
        QTest::addColumn<int>("speed");
        QTest::newRow("still") << 0;
        QTest::newRow("clockwise") << 30;
        QTest::newRow("anticlockwise") << -90;
        QTest::newRow("a turn and a half a second") << 540;
        QTest::newRow("more than a turn a second, anticlockwise") << -450;
    }

    void turnsAtTheVariantsSpeed()
    {
        QFETCH(int, speed);
        Test kind;
        KindRunner runner(kind, 3, parameters(4, 4, speed), 1);
        Question *question = mazeQuestion(runner.next());
        const double start = question->angle();
        // Sixty steps make one second's turn. They are called directly on a question that was not
        // started, so neither the clock nor a key plays a part.
        for (int i = 0; i < 60; ++i)
            question->step();
        // std::fmod keeps the sign of its first argument, so two whole turns are added to keep
        // both sides from going negative. One would not do for a speed of -450: with two it
        // becomes 270, and 540 becomes 180.
        const double turned = std::fmod(question->angle() - start + 720, 360);
        QVERIFY2(std::abs(turned - std::fmod(speed + 720, 360)) < 1e-6, qPrintable(QString::number(turned)));
    }

    // A one-cell maze is over at the first step; the end is told once however long the question runs.
    void endsOnceOnTheEndCell()
    {
        Test kind;
        KindRunner runner(kind, 5, parameters(1, 1, 10), 1);
        Question *question = mazeQuestion(runner.next());
        QCOMPARE(question->maxScore(), 0U);
        QSignalSpy timeout(question, &Question::timeout);
        for (int i = 0; i < 5; ++i)
            question->step();
        QCOMPARE(timeout.count(), 1);
        QCOMPARE(question->score(), 0);
    }

    // While it runs, the question takes the arrow keys, a press pushing and its release taking the push
    // back, repeats ignored; pausing stops the ball and lets the keys go; the timer steps the ball.
    void takesTheArrowKeysWhileItRuns()
    {
        TestSupport::ManualClock clock;
        Test kind;
        KindRunner runner(kind, 11, parameters(5, 5, 0), 1);
        Question *question = mazeQuestion(runner.next());
        // Pressed before the start, the key is not taken and the ball stays at rest.
        key(QEvent::KeyPress, Qt::Key_Right);
        QCOMPARE(question->ballVelocity(), QPointF());
        question->start();
        key(QEvent::KeyPress, Qt::Key_Right);
        // If the repeat were counted as a press, x would be 0.10 instead of 0.05 in the check
        // below.
        key(QEvent::KeyPress, Qt::Key_Right, true);
        key(QEvent::KeyPress, Qt::Key_Up);
        QCOMPARE(question->ballVelocity(), QPointF(0.05, -0.05));
        // Right is still held, so the two pushes cancel out: 0.05 - 0.05 = 0. The last key pressed
        // does not simply win.
        key(QEvent::KeyPress, Qt::Key_Left);
        QCOMPARE(question->ballVelocity(), QPointF(0, -0.05));
        key(QEvent::KeyRelease, Qt::Key_Up);
        key(QEvent::KeyRelease, Qt::Key_Left);
        // With Up and Left released, the push to the right remains, and a key that is not an arrow
        // changes nothing.
        key(QEvent::KeyPress, Qt::Key_A);
        QCOMPARE(question->ballVelocity(), QPointF(0.05, 0));

        // The maze stands still in this test, with a speed of 0, so a change of position comes
        // from the ball's own motion. It starts with 0.1 of room on every side and can move
        // whatever walls its cell has.
        const QPointF before = question->ballPosition();
        clock.advance(std::chrono::milliseconds(Question::stepMs * 3));
        QVERIFY(question->ballPosition() != before);
        question->pause();
        QCOMPARE(question->ballVelocity(), QPointF());
        const QPointF paused = question->ballPosition();
        // Neither the key nor the clock may reach a paused question: position and velocity both
        // have to stay as pausing left them.
        key(QEvent::KeyPress, Qt::Key_Down);
        clock.advance(std::chrono::milliseconds(Question::stepMs * 3));
        QCOMPARE(question->ballPosition(), paused);
        QCOMPARE(question->ballVelocity(), QPointF());
        question->resume();
        // Pausing set the velocity to 0, and a release takes its push back whether or not its
        // press came after resuming: 0 - 0.05 = -0.05.
        key(QEvent::KeyRelease, Qt::Key_Right);
        QCOMPARE(question->ballVelocity(), QPointF(-0.05, 0));
    }

    // The ball never crosses a wall: pushed every way from its start for long, it stays in the maze
    // and counts only the route's cells it entered, each once.
    void keepsTheBallInsideTheWalls()
    {
        Test kind;
        KindRunner runner(kind, 17, parameters(6, 6, 45), 1);
        Question *question = mazeQuestion(runner.next());
        question->start();
        // Two diagonal pushes in opposite directions and one straight down. The 0 fills the place
        // of a second key and is skipped when keys are sent.
        const int pushes[][2] = { { Qt::Key_Right, Qt::Key_Down }, { Qt::Key_Left, Qt::Key_Up }, { Qt::Key_Down, 0 } };
        for (const auto &push : pushes) {
            for (const int code : push) {
                if (code)
                    key(QEvent::KeyPress, code);
            }
            for (int i = 0; i < 400; ++i) {
                question->step();
                const QPointF ball = question->ballPosition();
                // The position is a corner, so the ball's width of 0.8 is added before comparing
                // with the 6 cells of a side; neither coordinate may pass 5.2.
                QVERIFY(ball.x() >= 0 && ball.y() >= 0 && ball.x() + 0.8 <= 6 && ball.y() + 0.8 <= 6);
            }
            // Releasing the same keys brings the velocity back to zero, so the next push is not
            // mixed with this one.
            for (const int code : push) {
                if (code)
                    key(QEvent::KeyRelease, code);
            }
        }
        question->pause();
        // A copy, since std::unique moves elements about in the range it is given.
        std::vector<Cell> reached = question->reachedCells();
        for (const Cell &cell : reached)
            QVERIFY(std::find(question->route().begin(), question->route().end(), cell) != question->route().end());
        QCOMPARE(std::unique(reached.begin(), reached.end()), reached.end());
        // The cell the ball starts in is among the reached ones but earns no point.
        QCOMPARE(question->score(), int(reached.size()) - 1);
    }

    // Steered by the keys along the route, however fast the maze turns, the ball reaches the end, which
    // is told once, and scores the maximum.
    void scoresTheWholeRouteWhenSteeredAlongIt()
    {
        Test kind;
        for (quint64 seed = 1; seed <= 12; ++seed) {
            // The sizes vary from 2 to 6 rows and 3 to 6 columns, and the speed goes from -300
            // through 0 at seed 6 to 360 at seed 12. The product is cast before 360 is taken off,
            // because the unsigned seed would wrap below zero.
            KindRunner runner(kind, seed, parameters(2 + seed % 5, 3 + seed % 4, int(seed * 60) - 360), 1);
            Question *question = mazeQuestion(runner.next());
            QSignalSpy timeout(question, &Question::timeout);
            question->start();
            QVERIFY(TestSupport::MazeDriver::answerRightly(question));
            question->pause();
            QCOMPARE(timeout.count(), 1);
            QCOMPARE(question->score(), int(question->maxScore()));
        }
    }

    void refusesAnImpossibleVariant_data()
    {
        QTest::addColumn<QVariantMap>("variant");
        QTest::addColumn<QString>("reason");
        // The patterns are anchored at both ends, so the whole message has to match, with the
        // numbers as they were given: -3 must appear as -3 and not as a large unsigned value.
        const QString size = u"^A maze of %1 by %2 cells is not within 1 to 20 a side: no question is made$"_s;
        const QString speed = u"^A turn of %1 degrees a second is beyond 32 bits: no question is made$"_s;
        QTest::newRow("no rows") << parameters(0, 5, 10) << size.arg(0).arg(5);
        QTest::newRow("no columns") << parameters(5, 0, 10) << size.arg(5).arg(0);
        QTest::newRow("negative") << parameters(-3, 5, 10) << size.arg(-3).arg(5);
        // One more than the 20 cells a side that are allowed.
        QTest::newRow("too wide") << parameters(5, 21, 10) << size.arg(5).arg(21);
        QTest::newRow("huge") << parameters(std::numeric_limits<qint64>::max(), 5, 10)
                              << size.arg(std::numeric_limits<qint64>::max()).arg(5);
        // Just past the two ends of a signed 32-bit integer, which run from -2147483648 to
        // 2147483647. Cutting the value to 32 bits before the check would turn it into a speed
        // that looks valid.
        QTest::newRow("too fast") << parameters(5, 5, Q_INT64_C(2147483648)) << speed.arg(Q_INT64_C(2147483648));
        QTest::newRow("too fast backwards")
            << parameters(5, 5, Q_INT64_C(-2147483649)) << speed.arg(Q_INT64_C(-2147483649));
    }

    void refusesAnImpossibleVariant()
    {
        QFETCH(QVariantMap, variant);
        QFETCH(QString, reason);
        Test kind;
        KindRunner runner(kind, 3, variant, 5);
        // The warning is announced first, because it comes while the runner asks for the question;
        // the refusal itself is the null that the runner hands back.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(reason));
        QCOMPARE(runner.next(), nullptr);
    }
};

QTEST_MAIN(RotatingMazeTest)
#include "test_test.moc"
