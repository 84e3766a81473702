/*
 * Turns a Dial into the points, arcs and polygons a painter needs, without drawing. Angles stay
 * counter-clockwise as in Dial until along flips them for the screen, and a mirrored face is had
 * by negating them.
 */
#include "tests/reasoning/gauges/face_geometry.h"

#include <cmath>
#include <numbers>

#include <QRectF>

namespace Tests::Reasoning::Gauges {

namespace {

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

int sixteenths(double degrees)
{
    // QPainter takes arc angles in sixteenths of a degree: 225 becomes 3600.
    return int(std::lround(16 * degrees));
}

QPointF inArea(const QRectF &area, const QPointF &fraction)
{
    return area.topLeft() + QPointF(area.width() * fraction.x(), area.height() * fraction.y());
}

// From the point, along the angle in the painter's sense (counter-clockwise on screen).
QPointF along(const QPointF &from, double degrees, double distance)
{
    // Screen y grows downward, hence the minus: 90 degrees points up.
    return from + distance * QPointF(std::cos(radians(-degrees)), std::sin(radians(-degrees)));
}

} // namespace

QPointF pointAt(const QPointF &centre, double angle, double distance, bool mirrored)
{
    return along(centre, mirrored ? -angle : angle, distance);
}

std::pair<int, int> outlineArc(const Dial &dial)
{
    return { sixteenths(dial.startAngle), sixteenths(dial.sweep()) };
}

std::pair<int, int> zoneArc(const Dial &dial, const Dial::Zone &zone, int minimum, int maximum)
{
    const double dir = dial.mirrored ? -1 : 1;
    const auto angle = [&](int value) {
        return double(value - minimum) / double(maximum - minimum) * dial.sweep() + dial.startAngle;
    };
    const double s = angle(zone.from);
    const double e = angle(zone.to);
    // On a clockwise sweep both ends move inward by a third of the width: 225 to 135 with width 6
    // starts at 223 and spans -86, ending at 137.
    return { sixteenths((s - zone.width / 3) * dir), sixteenths((e - s + 2 * zone.width / 3) * dir) };
}

QList<double> tickAngles(const Dial::Scale &scale)
{
    QList<double> angles;
    // A scale running counter-clockwise gets no ticks.
    if (scale.startAngle < scale.endAngle || scale.count < 1)
        return angles;
    // A lone tick stays at startAngle, without dividing by 0; 9 ticks from 225 to -45 are -33.75
    // apart.
    const double step = scale.count > 1 ? (scale.endAngle - scale.startAngle) / (scale.count - 1) : 0;
    for (int i = 0; i < scale.count; ++i)
        angles.append(scale.startAngle + i * step);
    return angles;
}

int tickValue(const Dial::Scale &scale, double angle, int minimum, int maximum)
{
    const double span = scale.endAngle - scale.startAngle;
    // On 225 to -45, 90 degrees is halfway, so 0 to 120 reads 60. A zero span reads the minimum.
    const double fraction = span == 0 ? 0 : (angle - scale.startAngle) / span;
    return int(std::lround(fraction * (maximum - minimum) + minimum));
}

QPolygonF needleTriangle(const Dial &dial, const Dial::Needle &needle, const QRectF &area, double radius, int value,
    int minimum, int maximum)
{
    const double dir = dial.mirrored ? -1 : 1;
    const double angle = dir * (dial.startAngle + needle.fraction(value, minimum, maximum) * dial.sweep());
    const double length = radius * needle.length;
    const QPointF tip = along(inArea(area, needle.centre), angle, length);
    // Back from the tip, the full length, either side of the needle's line.
    const double back = 180 + angle;
    // The tip is the apex, and both base corners lie one needle length from it, baseHalfAngle to
    // each side, so the base straddles the needle's centre.
    return { tip, along(tip, back + needle.baseHalfAngle, length), along(tip, back - needle.baseHalfAngle, length) };
}

} // namespace Tests::Reasoning::Gauges
