/*
 * Turns a centre and a radius into the bounding square and corner radius with which a circle is
 * drawn as a rounded rectangle.
 */
#include "core/statements/shapes/circle.h"

#include "core/design_feed.h"

namespace Core::Statements::Shapes {

Circle::Circle(double centreX, double centreY, double radius)
    : centreX(centreX)
    , centreY(centreY)
    , radius(radius)
    , innerRadius(radius)
    , borderColor(DesignFeed::foregroundColor())
{ }

Circle::Circle(QChar letter, double centreX, double centreY)
    : centreX(centreX)
    , centreY(centreY)
    , radius(20)
    , innerRadius(3)
    , borderWidth(3)
    , borderColor(DesignFeed::foregroundColor())
    , text(letter)
{ }

double Circle::x() const
{
    return centreX - radius;
}

double Circle::y() const
{
    return centreY - radius;
}

double Circle::width() const
{
    return 2 * radius;
}

double Circle::height() const
{
    return 2 * radius;
}

// The gap between the outer radius and the inner one: 0 for a plain disc, 20 - 3 = 17 for a
// letter.
double Circle::borderMargins() const
{
    return radius - innerRadius;
}

double Circle::cornerRadius() const
{
    return radius;
}

} // namespace Core::Statements::Shapes
