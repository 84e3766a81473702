#pragma once

#include <functional>

#include <QColor>
#include <QIcon>
#include <QList>
#include <QPointF>
#include <QString>

#include "tests/reasoning/gauges/quantity.h"

class QPainter;
class QRectF;

namespace Tests::Reasoning::Gauges {

class Gauge;

// The description of one gauge face, from which a painter draws it. Angles are in degrees from
// 3 o'clock, counter-clockwise positive; the quantity's minimum sits at startAngle and its maximum at
// endAngle, so a negative sweep runs clockwise. Lengths are fractions of the face's radius, centres
// fractions of its drawing area.
struct Dial
{
    // The needle's place along the sweep, 0 at the minimum, 1 at the maximum.
    using Fraction = std::function<double(int value, int minimum, int maximum)>;
    using LabelText = std::function<QString(const Reading &reading, const Gauge &gauge)>;
    using Decoration = std::function<void(QPainter *painter, const QRectF &area)>;

    // In proportion to the value between the minimum and the maximum.
    static double linearFraction(int value, int minimum, int maximum);
    // The gauge's text of the reading.
    static QString formattedLabel(const Reading &reading, const Gauge &gauge);
    // Bare ticks.
    static QString noLabel(const Reading &reading, const Gauge &gauge);

    struct Needle
    {
        QPointF centre { 0.5, 0.5 };
        QColor colour;
        Fraction fraction = linearFraction;
        double length = 0.95;
        double baseHalfAngle = 3.0;
    };

    // A coloured band along the outline, between two values of the quantity.
    struct Zone
    {
        QColor colour;
        double width = 7;
        int from = 0;
        int to = 0;
    };

    // count ticks spread evenly from startAngle to endAngle, each with the text labelText gives for
    // the value it stands at.
    struct Scale
    {
        QPointF centre { 0.5, 0.5 };
        int count = 9;
        LabelText labelText = formattedLabel;
        double startAngle = 225;
        double endAngle = -45;
        double tickInner = 0.84;
        double tickOuter = 0.95;
        double labelRadius = 0.7;
    };

    // The design's foreground colour for the outline, the ticks and the texts, and one needle of the
    // primary colour.
    Dial();

    // Where the needle points, and the scales, of a face at these angles.
    void setAngles(double start, double end);
    // A scale of the face's angles.
    Scale scale(int count, const LabelText &labelText = formattedLabel, double tickInner = 0.84) const;
    double sweep() const;

    QColor colour;
    QList<Decoration> decorations;
    QIcon leftIcon;
    QIcon rightIcon;
    double startAngle = 225;
    double endAngle = -45;
    QList<Needle> needles;
    QList<Zone> zones;
    // Ticks, labels, needles and zones reflected about the horizontal axis, so that a scale given as
    // running clockwise grows upward; the outline is not.
    bool mirrored = false;
    QList<Scale> scales;
    double lineWidth = 2.0;
};

} // namespace Tests::Reasoning::Gauges
