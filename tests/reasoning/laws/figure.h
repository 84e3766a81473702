#pragma once

#include <memory>
#include <vector>

#include <QImage>
#include <QLineF>
#include <QMarginsF>
#include <QPen>
#include <QSize>

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Reasoning::Laws {

// A few line segments inside a picture, drawn so that every two of them are clearly parallel, clearly
// perpendicular or clearly neither, and never run along each other: the figure laws judge them by
// their geometry, and a candidate must be able to judge them by eye.
struct Figure
{
    struct Line
    {
        QLineF line;
        int style = 0;
    };

    QSize size;
    QMarginsF margins;
    std::vector<Line> lines;

    // Lines are drawn until lineCount of them hold together; each draw has a chance of being kept.
    static std::shared_ptr<Figure> random(
        Core::Tests::RandomSource &random, QSize size, QMarginsF margins, int lineCount);

    QImage render() const;
};

// The angle between the directions of two lines folded into [0, 180).
double foldedAngle(const QLineF &a, const QLineF &b);
bool areParallel(const QLineF &a, const QLineF &b);
bool arePerpendicular(const QLineF &a, const QLineF &b);
// Nearly but not exactly parallel or perpendicular, or running too close to each other.
bool conflict(const QLineF &a, const QLineF &b);

// A transparent picture to paint strokes on, and the pen of a stroke: the design's foreground colour
// at drawing time, square caps, bevel joins.
QImage blankPicture(QSize size);
QPen strokePen(Qt::PenStyle style);

// The pen styles strokes are drawn in, dashes twice as often as the others.
const std::vector<Qt::PenStyle> &lineStyles();
Qt::PenStyle newLineStyle(Core::Tests::RandomSource &random);

} // namespace Tests::Reasoning::Laws
