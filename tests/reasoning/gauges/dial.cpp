/*
 * Fills in the description of a gauge face: default colours and needle, its angles, and scales
 * that follow them. A scale copies the angles when it is made, so setAngles has to come before
 * scale.
 */
#include "tests/reasoning/gauges/dial.h"

#include "core/design_feed.h"
#include "misc/design_colors.h"
#include "tests/reasoning/gauges/gauge.h"

namespace Tests::Reasoning::Gauges {

double Dial::linearFraction(int value, int minimum, int maximum)
{
    // 30 between 0 and 120 gives 0.25. Values outside are not clamped, and the two bounds must
    // differ.
    return double(value - minimum) / double(maximum - minimum);
}

QString Dial::formattedLabel(const Reading &reading, const Gauge &gauge)
{
    return gauge.format(reading);
}

QString Dial::noLabel(const Reading &, const Gauge &)
{
    return {};
}

Dial::Dial()
    : colour(Core::DesignFeed::foregroundColor())
    , needles { Needle { { 0.5, 0.5 }, Misc::DesignColors::primaryColor() } }
{ }

void Dial::setAngles(double start, double end)
{
    startAngle = start;
    endAngle = end;
}

Dial::Scale Dial::scale(int count, const LabelText &labelText, double tickInner) const
{
    Scale made;
    made.count = count;
    made.labelText = labelText;
    made.startAngle = startAngle;
    made.endAngle = endAngle;
    made.tickInner = tickInner;
    return made;
}

double Dial::sweep() const
{
    return endAngle - startAngle;
}

} // namespace Tests::Reasoning::Gauges
