#pragma once

#include <utility>

#include <QList>
#include <QPointF>
#include <QPolygonF>

#include "tests/reasoning/gauges/dial.h"

class QRectF;

namespace Tests::Reasoning::Gauges {

// Where the parts of a face go, in item coordinates (y downward) and in the angles of the dial.

// The point at the angle (degrees) and the distance from the centre, reflected about the horizontal
// for a mirrored face.
QPointF pointAt(const QPointF &centre, double angle, double distance, bool mirrored);

// The outline's start and span in sixteenths of a degree, as QPainter::drawArc takes them; never
// reflected.
std::pair<int, int> outlineArc(const Dial &dial);
// The band's start and span in sixteenths of a degree: it runs a third of its width, in degrees, past
// both its values, reflected on a mirrored face.
std::pair<int, int> zoneArc(const Dial &dial, const Dial::Zone &zone, int minimum, int maximum);

// The angles of the scale's ticks, evenly from its start to its end; none for a scale that runs
// counter-clockwise.
QList<double> tickAngles(const Dial::Scale &scale);
// The value of the quantity at a tick of the scale, rounded half away from zero.
int tickValue(const Dial::Scale &scale, double angle, int minimum, int maximum);

// The needle as a narrow triangle in the area: its tip, then the two corners of its base near the
// pivot. radius is the face's.
QPolygonF needleTriangle(const Dial &dial, const Dial::Needle &needle, const QRectF &area, double radius, int value,
    int minimum, int maximum);

} // namespace Tests::Reasoning::Gauges
