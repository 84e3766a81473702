/*
 * Draws four kinds of picture, each in a variant that shows a property and one that lacks it. The
 * random() functions mostly work by rejection: they draw whole numbers, build the shape and start
 * again until it is clear enough to be judged by eye. The shape keeps its geometry and pen styles,
 * and render() paints them through a fresh Painting. Styles are stored in the order the strokes
 * are painted, and the order of the draws decides which picture a seed gives.
 */
#include "tests/reasoning/laws/figure_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QPainter>

#include "core/tests/random_source.h"
#include "tests/reasoning/laws/figure.h"

namespace Tests::Reasoning::Laws {

namespace {

constexpr QSize pictureSize(drawingSide, drawingSide);

double radians(int degrees)
{
    return degrees * std::numbers::pi / 180;
}

// Strokes keep off the picture's edges, where their caps would be cut.
bool insideStrokeMargin(QPoint point)
{
    return point.x() >= 5 && point.x() <= 95 && point.y() >= 5 && point.y() <= 95;
}

// Picture coordinates grow downwards, so larger angles turn clockwise on screen. The conversion
// cuts off fractions: from (50, 50), length 45 at 60 degrees ends at (72, 88). Angles above 360
// are fine.
QPoint strokeEnd(QPoint vertex, int length, int degrees)
{
    return QPoint(
        int(vertex.x() + length * std::cos(radians(degrees))), int(vertex.y() + length * std::sin(radians(degrees))));
}

struct Painting
{
    // Has to stay declared before the painter, which is opened on it during construction and must
    // be destroyed first.
    QImage picture = blankPicture(pictureSize);
    QPainter painter { &picture };

    Painting() { painter.setRenderHint(QPainter::Antialiasing); }
    QPainter &with(Qt::PenStyle style)
    {
        painter.setPen(strokePen(style));
        return painter;
    }
    QImage finish()
    {
        // The painter is closed before the picture is copied out, so a Painting serves for one
        // picture only.
        painter.end();
        return picture;
    }
};

QLineF randomStroke(Core::Tests::RandomSource &random)
{
    for (;;) {
        const int y1 = random.uniformInt(5, 95);
        const int x1 = random.uniformInt(5, 95);
        const int y2 = random.uniformInt(5, 95);
        const int x2 = random.uniformInt(5, 95);
        const QLineF stroke(x1, y1, x2, y2);
        if (stroke.length() >= 35 && stroke.length() <= 65)
            return stroke;
    }
}

// Seven times the turn of a straight vertex or more: the moved vertex reads as a dent, neither as a
// straight side nor as a spike.
bool isClearlyConcave(const QPolygon &polygon)
{
    bool reflex = false;
    const qsizetype n = polygon.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QLineF in(polygon[i], polygon[(i + 1) % n]);
        const QLineF out(polygon[(i + 1) % n], polygon[(i + 2) % n]);
        // The clockwise turn at a vertex, for outlines that run clockwise as those of convexIn()
        // do. A right turn of 72 gives 72, a left turn of 60 gives 300 and marks the dent. Turns
        // within 15 degrees of straight on or straight back reject the whole outline.
        const double t = 360 - in.angleTo(out);
        if ((t >= 165 && t <= 195) || t >= 345 || t <= 15)
            return false;
        reflex = reflex || t > 180;
    }
    return reflex;
}

} // namespace

Angle Angle::random(Core::Tests::RandomSource &random, bool acute)
{
    Angle angle;
    do {
        // Both ranges stay 10 degrees away from a right angle, so that the small shift from
        // whole-pixel ends does not blur which kind it is.
        const int opening = acute ? random.uniformInt(10, 80) : random.uniformInt(100, 170);
        const int x = random.uniformInt(0, 99);
        const int y = random.uniformInt(0, 99);
        angle.vertex = QPoint(x, y);
        const int r1 = random.uniformInt(30, 80);
        const int r2 = random.uniformInt(30, 80);
        const int theta = random.uniformInt(0, 360);
        angle.first = strokeEnd(angle.vertex, r1, theta);
        angle.second = strokeEnd(angle.vertex, r2, theta + opening);
    } while (!insideStrokeMargin(angle.first) || !insideStrokeMargin(angle.second));
    // Items in braces are evaluated from left to right, so the two draws keep their order.
    angle.styles = { newLineStyle(random), newLineStyle(random) };
    return angle;
}

QImage Angle::render() const
{
    Painting painting;
    painting.with(styles[0]).drawLine(vertex, first);
    painting.with(styles[1]).drawLine(vertex, second);
    return painting.finish();
}

CircleStrokes CircleStrokes::random(Core::Tests::RandomSource &random, bool crossing)
{
    CircleStrokes drawing;
    drawing.styles.push_back(newLineStyle(random));
    const int y = random.uniformInt(25, 75);
    const int x = random.uniformInt(25, 75);
    drawing.circle = QRectF(x, y, 20, 20);
    // Tested against the square around the circle, which is stricter than the circle itself: a
    // line that misses the square misses the circle.
    const auto missing = [&](const QLineF &stroke) { return !intersects(drawing.circle, extension(stroke)); };
    do
        drawing.first = randomStroke(random);
    while (!missing(drawing.first));
    drawing.styles.push_back(newLineStyle(random));
    // The central 12 x 12 square. Its corners lie about 8.5 from the centre, inside the radius of
    // 10, so a line that meets it really cuts the circle.
    const QRectF middle = drawing.circle.adjusted(4, 4, -4, -4);
    if (crossing) {
        do
            drawing.second = randomStroke(random);
        while (!intersects(middle, extension(drawing.second)) || intersects(drawing.circle, drawing.second));
    } else {
        do
            drawing.second = randomStroke(random);
        while (!missing(drawing.second));
    }
    drawing.styles.push_back(newLineStyle(random));
    return drawing;
}

QLineF CircleStrokes::extension(const QLineF &stroke)
{
    // Scales the stroke's direction to the picture's side. From (20, 50) to (60, 50) the factor is
    // 2.5, and the result runs from (-80, 50) to (120, 50). A stroke of no length has no
    // direction; randomStroke() gives none shorter than 35.
    const QPointF half = (stroke.p2() - stroke.p1()) * (drawingSide / stroke.length());
    return QLineF(stroke.p1() - half, stroke.p1() + half);
}

bool CircleStrokes::intersects(const QRectF &box, const QLineF &segment)
{
    QPainterPath boxPath;
    boxPath.addRect(box);
    QPainterPath segmentPath;
    segmentPath.moveTo(segment.p1());
    segmentPath.lineTo(segment.p2());
    // Qt also counts a segment lying wholly inside the box as intersecting.
    return boxPath.intersects(segmentPath);
}

QImage CircleStrokes::render() const
{
    Painting painting;
    painting.with(styles[0]).drawEllipse(circle);
    painting.with(styles[1]).drawLine(first);
    painting.with(styles[2]).drawLine(second);
    return painting.finish();
}

Polygon Polygon::random(Core::Tests::RandomSource &random, bool convex)
{
    // Far more than a box that admits a dent needs; a box too small for one is drawn again.
    constexpr int concaveTries = 10000;
    Polygon polygon;
    polygon.convex = convex;
    polygon.style = newLineStyle(random);
    for (;;) {
        const QRect box = randomBox(random);
        if (convex) {
            polygon.vertices = convexIn(random, box);
            return polygon;
        }
        if (auto vertices = concaveIn(random, box, concaveTries)) {
            polygon.vertices = *vertices;
            return polygon;
        }
    }
}

QRect Polygon::randomBox(Core::Tests::RandomSource &random)
{
    const int bottom = random.uniformInt(60, 99);
    const int right = random.uniformInt(60, 99);
    const int top = random.uniformInt(1, 40);
    const int left = random.uniformInt(1, 40);
    // Top and left end at 40 and bottom and right start at 60, so the corners are in order and at
    // least 20 apart both ways.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QPolygon Polygon::convexIn(Core::Tests::RandomSource &random, const QRect &box)
{
    const int n = random.uniformInt(5, 7);
    QPainterPath ellipse;
    ellipse.addEllipse(QRectF(box));
    QPolygon vertices;
    for (int i = 0; i < n; ++i)
        vertices.append(ellipse.pointAtPercent((i + 1) / double(n)).toPoint());
    return vertices;
}

std::optional<QPolygon> Polygon::concaveIn(Core::Tests::RandomSource &random, const QRect &box, int tries)
{
    const QPolygon convex = convexIn(random, box);
    for (int i = 0; i < tries; ++i) {
        const auto k = random.uniformInt<qsizetype>(0, convex.size() - 1);
        const int y = random.uniformInt(1, 99);
        const int x = random.uniformInt(1, 99);
        const QPoint point(x, y);
        const bool nearVertex = std::any_of(
            convex.begin(), convex.end(), [&](QPoint vertex) { return (point - vertex).manhattanLength() < 12; });
        // The point must lie inside the outline and at least 12 from each old vertex, the replaced
        // one included, so that the change is large enough to see.
        if (nearVertex || !convex.containsPoint(point, Qt::OddEvenFill))
            continue;
        QPolygon candidate = convex;
        candidate[k] = point;
        if (isClearlyConcave(candidate))
            return candidate;
    }
    return std::nullopt;
}

QImage Polygon::render() const
{
    Painting painting;
    // Qt leaves the result of drawConvexPolygon() undefined for other shapes, so the flag has to
    // agree with the vertices.
    if (convex)
        painting.with(style).drawConvexPolygon(vertices);
    else
        painting.with(style).drawPolygon(vertices, Qt::OddEvenFill);
    return painting.finish();
}

Arcs Arcs::random(Core::Tests::RandomSource &random, bool outside)
{
    Arcs arcs;
    arcs.styles.push_back(newLineStyle(random));
    QRectF box(10, 40, 80, 50);
    QPainterPath flat;
    flat.addEllipse(QRectF(10, 40, 80, 25));
    // The length of a flatter ellipse, read as degrees: a little short of a half turn.
    const double sweep = flat.length();
    arcs.arch = random() % 100 < 50;
    // Qt's angles run anticlockwise from the right: a sweep from 0 passes over the top and gives
    // an arch, one from 180 passes under the bottom and gives a bowl.
    const int start = arcs.arch ? 0 : 180;
    if (!arcs.arch)
        box.translate(0, -20);
    // Without this move the path would start at the origin and arcTo() would add a line from
    // there.
    arcs.large.arcMoveTo(box, start);
    arcs.large.arcTo(box, start, sweep);
    // Outside is above an arch but below a bowl, so the small arcs go above when both flags are
    // equal.
    const bool above = arcs.arch == outside;
    int previousX = 0;
    for (int i = 0; i < 2; ++i) {
        const auto h = random();
        QPoint point;
        // Points lie at 0.3 to 0.7 of the arc's length, away from its ends. The first always
        // passes, since the arc's box starts at x 10; the second must be 10 or more away, which
        // keeps the boxes, 8 wide, from overlapping.
        do
            point = arcs.large.pointAtPercent((random.uniformInt(0, 4) + 3) / 10.0).toPoint();
        while (std::abs(point.x() - previousX) <= 9);
        arcs.smallBoxes.push_back(QRectF(point.x(), above ? point.y() - 15 : point.y(), 8, 15));
        // In sixteenths of a degree, as drawArc() takes them: a half turn either way. From the top
        // of the box, the positive one draws the left half and the negative one the right.
        arcs.smallSpans.push_back(h % 100 < 50 ? -2880 : 2880);
        arcs.styles.push_back(newLineStyle(random));
        previousX = point.x();
    }
    return arcs;
}

QImage Arcs::render() const
{
    Painting painting;
    painting.with(styles[0]).drawPath(large);
    // Style 0 belongs to the large arc, hence the shift by one.
    for (std::size_t i = 0; i < smallBoxes.size(); ++i)
        painting.with(styles[i + 1]).drawArc(smallBoxes[i], 1440, smallSpans[i]);
    return painting.finish();
}

} // namespace Tests::Reasoning::Laws
