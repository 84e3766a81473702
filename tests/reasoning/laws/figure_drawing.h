#pragma once

#include <optional>
#include <vector>

#include <QImage>
#include <QLineF>
#include <QPainterPath>
#include <QPolygon>
#include <QRectF>

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Reasoning::Laws {

// The pictures of the drawn-figure laws, 100 x 100 pixels, each made to follow its law or to break it.
// Every shape keeps its geometry beside its strokes' styles, in the order they were drawn, so that what
// a picture shows can be checked without reading its pixels.

inline constexpr int drawingSide = 100;

// Two strokes from one vertex, at an acute angle or at an obtuse one.
struct Angle
{
    QPoint vertex;
    QPoint first;
    QPoint second;
    std::vector<Qt::PenStyle> styles;

    static Angle random(Core::Tests::RandomSource &random, bool acute);
    QImage render() const;
};

// A small circle and two strokes: the first one's extension misses the circle, the second one's crosses
// its middle without the stroke itself touching it, or misses it too.
struct CircleStrokes
{
    QRectF circle;
    QLineF first;
    QLineF second;
    std::vector<Qt::PenStyle> styles;

    static CircleStrokes random(Core::Tests::RandomSource &random, bool crossing);
    // The segment of twice the picture's side on the stroke's line, centred on its first point.
    static QLineF extension(const QLineF &stroke);
    static bool intersects(const QRectF &box, const QLineF &segment);
    QImage render() const;
};

// Five to seven vertices on the ellipse of a box, or those with one moved inwards so that the outline
// turns back once.
struct Polygon
{
    QPolygon vertices;
    bool convex = true;
    Qt::PenStyle style = Qt::SolidLine;

    static Polygon random(Core::Tests::RandomSource &random, bool convex);
    static QRect randomBox(Core::Tests::RandomSource &random);
    static QPolygon convexIn(Core::Tests::RandomSource &random, const QRect &box);
    // None when no candidate of tries holds: some boxes are too small for any.
    static std::optional<QPolygon> concaveIn(Core::Tests::RandomSource &random, const QRect &box, int tries);
    QImage render() const;
};

// A large arc, an arch or a bowl, and two small half circles on it, both outside it or both inside.
struct Arcs
{
    QPainterPath large;
    bool arch = true;
    std::vector<QRectF> smallBoxes;
    std::vector<int> smallSpans;
    std::vector<Qt::PenStyle> styles;

    static Arcs random(Core::Tests::RandomSource &random, bool outside);
    QImage render() const;
};

} // namespace Tests::Reasoning::Laws
