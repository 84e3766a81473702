#pragma once

#include <vector>

#include <QPointF>
#include <QVariantList>
#include <QPointer>

#include "core/questions/question.h"
#include "misc/timer.h"
#include "tests/space/rotating_maze/maze.h"

namespace Tests::Space::RotatingMaze {

class MazeItem;

// A maze in a disc that turns, and a ball steered with the arrow keys along its longest route, from one
// end to the cross at the other. The keys push the ball in screen directions, which the maze's current
// turn makes maze directions. Entering the end cell ends the question; the score counts the route's
// cells the ball entered. The keys are taken from the whole application while the question runs.
class Question final : public Core::Questions::Question
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Question)
    // The cells as points, x the column and y the row.
    Q_PROPERTY(QVariantList route READ routePoints CONSTANT)
    // Change at every step, which repaints the maze; they do not notify.
    Q_PROPERTY(QPointF ballPosition READ ballPosition)
    Q_PROPERTY(double angle READ angle)

public:
    // A cell is 32 pixels square; the ball 0.8 of a cell.
    static constexpr double cellSize = 32;
    static constexpr double ballSize = 0.8;
    // Cell units per step of a held arrow key.
    static constexpr double keySpeed = 0.05;
    static constexpr qint64 stepMs = 16;

    // turnPerStep in degrees, clockwise on the screen; startAngle likewise.
    Question(Maze maze, double startAngle, double turnPerStep);
    ~Question() override;

    QUrl qmlUrl() const override;
    int score() const override;
    unsigned int maxScore() const override;
    void start() override;
    void pause() override;
    void resume() override;

    const Maze &maze() const;
    const std::vector<Cell> &route() const;
    const std::vector<Cell> &reachedCells() const;
    double angle() const;
    // The top-left corner of the ball, in cell units.
    QPointF ballPosition() const;
    QPointF ballVelocity() const;
    // The ball's cell, or the nearest cell of the maze should it ever lie outside.
    Cell ballCell() const;

    // The painted maze, for the scene to lay out.
    Q_INVOKABLE QQuickItem *createMazeItem(QQuickItem *parent) const;

public slots:
    // One move of the ball by the held keys, stopped by the walls, and one turn of the maze.
    void step();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QVariantList routePoints() const;

    const Maze m_maze;
    const std::vector<Cell> m_route;
    Misc::Timer m_stepTimer;
    double m_angle;
    const double m_turnPerStep;
    QPointF m_ballPosition;
    QPointF m_ballVelocity;
    std::vector<Cell> m_reachedCells;
    bool m_ended = false;
    mutable QPointer<MazeItem> m_item;
};

} // namespace Tests::Space::RotatingMaze
