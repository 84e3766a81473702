#include "support/maze_driver.h"

#include <cmath>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineF>
#include <QPointF>

#include "core/questions/question.h"

namespace TestSupport {

namespace {

constexpr double keySpeed = 0.05;
// Far more steps than any route of the largest maze takes.
constexpr int mostSteps = 100000;

struct Keys
{
    int horizontal = 0; // -1 left, 1 right
    int vertical = 0; // -1 up, 1 down
};

void send(QEvent::Type type, int key)
{
    QKeyEvent event(type, key, Qt::NoModifier);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
}

void hold(Keys &held, const Keys &wanted)
{
    const auto change = [](int was, int now, int negative, int positive) {
        if (was == now)
            return;
        if (was != 0)
            send(QEvent::KeyRelease, was < 0 ? negative : positive);
        if (now != 0)
            send(QEvent::KeyPress, now < 0 ? negative : positive);
    };
    change(held.horizontal, wanted.horizontal, Qt::Key_Left, Qt::Key_Right);
    change(held.vertical, wanted.vertical, Qt::Key_Up, Qt::Key_Down);
    held = wanted;
}

// The keys whose push, turned into the maze as the question turns it, brings the ball nearest the goal.
Keys bestKeys(Core::Questions::Question *question, const QPointF &goal)
{
    const QPointF ball = question->property("ballPosition").toPointF();
    const double radians = -question->property("angle").toDouble() * M_PI / 180;
    Keys best;
    double nearest = QLineF(ball, goal).length();
    for (int h = -1; h <= 1; ++h) {
        for (int v = -1; v <= 1; ++v) {
            const double vx = h * keySpeed;
            const double vy = v * keySpeed;
            const QPointF moved = ball
                + QPointF(
                    std::cos(radians) * vx - std::sin(radians) * vy, std::sin(radians) * vx + std::cos(radians) * vy);
            const double distance = QLineF(moved, goal).length();
            if (distance < nearest) {
                nearest = distance;
                best = { h, v };
            }
        }
    }
    return best;
}

} // namespace

bool MazeDriver::drives(Core::Questions::Question *question)
{
    const QMetaObject *meta = question->metaObject();
    return meta->indexOfProperty("route") >= 0 && meta->indexOfProperty("ballPosition") >= 0
        && meta->indexOfProperty("angle") >= 0 && meta->indexOfMethod("step()") >= 0;
}

bool MazeDriver::answerRightly(Core::Questions::Question *question)
{
    const QVariantList route = question->property("route").toList();
    // Entering the end cell ends the question, which may then be left at once, its keys let go.
    bool ended = false;
    const QMetaObject::Connection end
        = QObject::connect(question, &Core::Questions::Question::timeout, [&ended] { ended = true; });
    Keys held;
    int steps = 0;
    for (qsizetype i = 1; i < route.size() && !ended; ++i) {
        // The ball's corner where the ball lies in the middle of the cell, approached by goals a tenth
        // of a cell apart: the keys push only in eight directions, which toward a far goal could lead
        // the ball off the straight way into a corner.
        const QPointF from = route.at(i - 1).toPointF() + QPointF(0.1, 0.1);
        const QPointF to = route.at(i).toPointF() + QPointF(0.1, 0.1);
        for (int tenth = 1; tenth <= 10 && !ended; ++tenth) {
            const QPointF goal = from + (to - from) * tenth / 10;
            for (Keys keys = bestKeys(question, goal);
                 (keys.horizontal || keys.vertical) && steps < mostSteps && !ended;
                 keys = bestKeys(question, goal), ++steps) {
                hold(held, keys);
                QMetaObject::invokeMethod(question, "step");
            }
        }
    }
    // Once ended, the question has let go of the keys; a release now would reach the next one.
    if (!ended) {
        hold(held, {});
        // Enters the end cell.
        QMetaObject::invokeMethod(question, "step");
    }
    QObject::disconnect(end);
    return ended;
}

bool MazeDriver::answerWrongly(Core::Questions::Question *question)
{
    return question->property("route").toList().size() > 1;
}

} // namespace TestSupport
