/*
 * Paints a question's maze in layers, from the disc's outline up through the coloured cells, the
 * route, the cross, the walls and the name to the ball. paint() reads the state anew from the
 * question and keeps nothing between calls. Successive painter transforms fit, turn and centre the
 * drawing, so after the last of them a cell starts at (column, row) times the cell size.
 */
#include "tests/space/rotating_maze/maze_item.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QPainter>

#include "core/design_feed.h"
#include "tests/space/rotating_maze/question.h"

using namespace Qt::StringLiterals;

namespace Tests::Space::RotatingMaze {

namespace {

constexpr double cell = Question::cellSize;

QPen pen(const QColor &color, double width, Qt::PenCapStyle cap)
{
    return QPen(color, width, Qt::SolidLine, cap, Qt::BevelJoin);
}

QPointF centreOf(const Cell &at)
{
    return { double(at.column) * cell + cell / 2, double(at.row) * cell + cell / 2 };
}

} // namespace

MazeItem::MazeItem(QQuickItem *parent, const Question *question)
    : QQuickPaintedItem(parent)
    , m_question(question)
{
    // The disc holds the maze's square whatever its turn.
    const Maze &maze = question->maze();
    // Multiplying by √2 makes the disc as wide as the square's diagonal: a longer side of 200
    // would give 204 and a disc about 288.5 across.
    const double side = double(std::max(maze.columns(), maze.rows())) * cell + 4;
    setImplicitSize(side * M_SQRT2, side * M_SQRT2);
}

void MazeItem::paint(QPainter *painter)
{
    if (!m_question)
        return;
    const Question &question = *m_question;
    const Maze &maze = question.maze();
    // Drawn at its implicit size, then grown or shrunk to the largest square the item holds, centred.
    const QRectF bounds(0, 0, implicitWidth(), implicitHeight());
    const double zoom = std::min(width(), height()) / implicitWidth();
    painter->setRenderHint(QPainter::Antialiasing);
    // With an implicit side of 200 in an item of 400 by 300, zoom is 1.5 and the drawing moves 50
    // to the right.
    painter->translate((width() - implicitWidth() * zoom) / 2, (height() - implicitHeight() * zoom) / 2);
    painter->scale(zoom, zoom);
    // rotate() turns about the origin, so the centre is brought there and, after the turn, taken
    // back.
    painter->translate(bounds.center());
    painter->rotate(question.angle());
    painter->translate(-bounds.center());

    painter->setBrush(Qt::NoBrush);
    painter->setPen(pen(Core::DesignFeed::disabledLowColor(), 2, Qt::SquareCap));
    // Inset because half of the 2 wide line falls outside the ellipse's edge.
    painter->drawEllipse(bounds.adjusted(1, 1, -2, -2));

    // The maze centred in the disc, which it turns about.
    painter->translate(
        (bounds.width() - double(maze.columns()) * cell) / 2, (bounds.height() - double(maze.rows()) * cell) / 2);

    const Cell ball = question.ballCell();
    painter->setPen(Qt::NoPen);
    const QPointF corner(double(ball.column) * cell, double(ball.row) * cell);
    painter->fillRect(QRectF(corner, QSizeF(cell, cell)), QColor(u"tomato"_s));
    painter->fillRect(QRectF(corner + QPointF(cell, 0), QSizeF(cell, cell)), QColor(u"lightgreen"_s));
    painter->fillRect(QRectF(corner + QPointF(0, cell), QSizeF(cell, cell)), QColor(u"gold"_s));
    painter->fillRect(QRectF(corner + QPointF(cell, cell), QSizeF(cell, cell)), QColor(u"pink"_s));

    const std::vector<Cell> &route = question.route();
    if (question.completed()) {
        const std::vector<Cell> &reached = question.reachedCells();
        // A stroke takes its colour from the cell it leads to, so the loop starts at 1 and a route
        // of one cell has no stroke.
        for (std::size_t i = 1; i < route.size(); ++i) {
            const bool went = std::find(reached.begin(), reached.end(), route[i]) != reached.end();
            QColor color(went ? u"limegreen"_s : u"tomato"_s);
            color.setAlpha(127);
            painter->setPen(pen(color, 8, Qt::RoundCap));
            painter->drawLine(centreOf(route[i - 1]), centreOf(route[i]));
        }
    }

    const QRectF end(double(route.back().column) * cell, double(route.back().row) * cell, cell, cell);
    painter->setPen(pen(QColor(0xdd, 0x1a, 0x20), 4, Qt::FlatCap));
    painter->drawLine(end.topLeft(), end.bottomRight());
    painter->drawLine(end.topRight(), end.bottomLeft());

    painter->setPen(pen(Core::DesignFeed::foregroundColor(), 2, Qt::FlatCap));
    // Both upper bounds are included: the spare row and column hold the bottom and right outer
    // walls.
    for (quint64 r = 0; r <= maze.rows(); ++r) {
        for (quint64 c = 0; c <= maze.columns(); ++c) {
            const QPointF at(double(c) * cell, double(r) * cell);
            if (maze.walls(r, c).leftWall)
                painter->drawLine(at, at + QPointF(0, cell));
            if (maze.walls(r, c).topWall)
                painter->drawLine(at, at + QPointF(cell, 0));
        }
    }

    // The application's name, faint, in the room below the maze.
    QFont font = painter->font();
    font.setPixelSize(12);
    painter->setFont(font);
    QColor mark(0x00, 0x91, 0xd9);
    mark.setAlpha(80);
    painter->setPen(mark);
    // The rotation set above still applies, so the name turns with the maze.
    const double below = (bounds.height() - double(maze.rows()) * cell) / 2;
    painter->drawText(QRectF(0, double(maze.rows()) * cell, double(maze.columns()) * cell, below), Qt::AlignCenter,
        QCoreApplication::applicationName());

    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0x00, 0x91, 0xd9));
    // The position is the top left corner of the ball, not its centre, in units of cells.
    const QPointF position = question.ballPosition() * cell;
    painter->drawEllipse(QRectF(position, QSizeF(Question::ballSize * cell, Question::ballSize * cell)));
}

} // namespace Tests::Space::RotatingMaze
