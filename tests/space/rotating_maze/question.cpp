/*
 * Runs the ball through the maze. Arrow keys, caught by a filter on the application, add up to a
 * velocity on the screen; a timer calls step(), which brings that velocity into the maze's frame,
 * records the cell, checks the walls, moves the ball and then turns the maze. start(), pause() and
 * resume() switch the filter and the timer together. Reaching the end of the route emits timeout()
 * once, and the score counts the route cells entered.
 */
#include "tests/space/rotating_maze/question.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QKeyEvent>

#include "tests/space/rotating_maze/maze_item.h"
#include "tests/space/rotating_maze/test.h"

using namespace Qt::StringLiterals;

namespace Tests::Space::RotatingMaze {

namespace {

// A move counts as hitting an edge only when it crosses it by more than rounding.
constexpr double tolerance = 1e-12;

bool beyond(double value, double limit)
{
    return value > limit && value - limit > tolerance;
}

} // namespace

// The route is computed from m_maze and the ball's position from the route, so these members must
// be declared in that order.
Question::Question(Maze maze, double startAngle, double turnPerStep)
    : Core::Questions::Question(1)
    , m_maze(std::move(maze))
    , m_route(m_maze.longestRoute())
    , m_stepTimer(0, true)
    , m_angle(startAngle)
    , m_turnPerStep(turnPerStep)
    , m_ballPosition(double(m_route.front().column) + 0.1, double(m_route.front().row) + 0.1)
{
    m_stepTimer.setInterval(stepMs);
    connect(&m_stepTimer, &Misc::Timer::timeout, this, &Question::step);
}

Question::~Question()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

QUrl Question::qmlUrl() const
{
    return Test::sceneUrl(u"Question.qml"_s);
}

QQuickItem *Question::createMazeItem(QQuickItem *parent) const
{
    m_item = new MazeItem(parent, this);
    return m_item;
}

QVariantList Question::routePoints() const
{
    QVariantList points;
    for (const Cell &cell : m_route)
        points.append(QPointF(double(cell.column), double(cell.row)));
    return points;
}

int Question::score() const
{
    // The first step records the start cell, which earns nothing: 5 reached cells score 4. Before
    // that step the list is empty and the score is 0, not -1.
    return m_reachedCells.empty() ? 0 : int(m_reachedCells.size()) - 1;
}

unsigned int Question::maxScore() const
{
    return unsigned(m_route.size()) - 1;
}

void Question::start()
{
    m_stepTimer.start();
    QCoreApplication::instance()->installEventFilter(this);
    emit started();
}

void Question::pause()
{
    m_stepTimer.pause();
    QCoreApplication::instance()->removeEventFilter(this);
    // A key released while the filter is off is not subtracted, so its push must not stay in the
    // velocity.
    m_ballVelocity = {};
    emit paused();
}

void Question::resume()
{
    m_stepTimer.resume();
    QCoreApplication::instance()->installEventFilter(this);
    emit resumed();
}

const Maze &Question::maze() const
{
    return m_maze;
}

const std::vector<Cell> &Question::route() const
{
    return m_route;
}

const std::vector<Cell> &Question::reachedCells() const
{
    return m_reachedCells;
}

double Question::angle() const
{
    return m_angle;
}

QPointF Question::ballPosition() const
{
    return m_ballPosition;
}

QPointF Question::ballVelocity() const
{
    return m_ballVelocity;
}

Cell Question::ballCell() const
{
    // Gives the cell of the ball's top left corner: x = 3.95 is column 3, even where the ball
    // reaches into column 4.
    const auto clamp = [](double value, quint64 count) { return quint64(std::clamp(value, 0.0, double(count - 1))); };
    return { clamp(m_ballPosition.y(), m_maze.rows()), clamp(m_ballPosition.x(), m_maze.columns()) };
}

bool Question::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return Core::Questions::Question::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    QPointF push;
    switch (key->key()) {
    case Qt::Key_Left:
        push = { -keySpeed, 0 };
        break;
    case Qt::Key_Right:
        push = { keySpeed, 0 };
        break;
    case Qt::Key_Up:
        push = { 0, -keySpeed };
        break;
    case Qt::Key_Down:
        push = { 0, keySpeed };
        break;
    default:
        return Core::Questions::Question::eventFilter(watched, event);
    }
    // A held key counts once; its repeats would add the push again.
    if (key->isAutoRepeat())
        return Core::Questions::Question::eventFilter(watched, event);
    // Opposite keys cancel, and two at right angles add up to a diagonal.
    m_ballVelocity += event->type() == QEvent::KeyPress ? push : -push;
    return true;
}

void Question::step()
{
    // At 90 degrees the maze's up points to the right of the screen: s is -1 and k is 0, so a push
    // (v, 0) becomes (0, -v).
    const double radians = -m_angle * M_PI / 180;
    const double s = std::sin(radians);
    const double k = std::cos(radians);
    double dx = k * m_ballVelocity.x() - s * m_ballVelocity.y();
    double dy = s * m_ballVelocity.x() + k * m_ballVelocity.y();

    const Cell cell = ballCell();
    if (std::find(m_route.begin(), m_route.end(), cell) != m_route.end()
        && std::find(m_reachedCells.begin(), m_reachedCells.end(), cell) == m_reachedCells.end())
        m_reachedCells.push_back(cell);
    if (cell == m_route.back() && !m_ended) {
        m_ended = true;
        emit timeout();
    }

    const double x = m_ballPosition.x();
    const double y = m_ballPosition.y();
    const auto column = double(cell.column);
    const auto row = double(cell.row);
    const bool left = beyond(column, x + dx);
    const bool up = beyond(row, y + dy);
    const bool right = beyond(x + ballSize + dx, column + 1);
    const bool down = beyond(y + ballSize + dy, row + 1);
    const CellWalls &here = m_maze.walls(cell.row, cell.column);
    const CellWalls &rightOf = m_maze.walls(cell.row, cell.column + 1);
    const CellWalls &below = m_maze.walls(cell.row + 1, cell.column);
    const CellWalls &belowRight = m_maze.walls(cell.row + 1, cell.column + 1);
    // The ball can reach over the right and lower edges of its cell, so the walls of those
    // neighbours are tested too. The axes are stopped separately, which lets the ball slide along
    // a wall.
    if ((here.topWall && up) || (rightOf.topWall && up && right) || (below.topWall && down)
        || (belowRight.topWall && right && down))
        dy = 0;
    if ((here.leftWall && left) || (rightOf.leftWall && right) || (below.leftWall && left && down)
        || (belowRight.leftWall && right && down))
        dx = 0;
    m_ballPosition += QPointF(dx, dy);
    // Turned after the move, which used the old angle. fmod keeps it under one turn: 359.5 + 1
    // becomes 0.5.
    m_angle = std::fmod(m_angle + m_turnPerStep, 360);
    if (m_item)
        m_item->update();
}

} // namespace Tests::Space::RotatingMaze
