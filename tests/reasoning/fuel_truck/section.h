#pragma once

#include <QtGlobal>

namespace Tests::Reasoning::FuelTruck {

// What one instance draws once and every section of its routes costs by: the truck, the three
// containers and the litres each kind of section uses.
struct Parameters
{
    qint32 truckTankCount = 0;
    qint32 truckTankCapacity = 0;
    qint32 barrelCapacity = 0;
    qint32 bigJerricanCapacity = 0;
    qint32 smallJerricanCapacity = 0;
    qint32 flatCost = 0;
    qint32 sloppingCost = 0;
    // The four below are added to the flat or slopping cost, and may be negative.
    qint32 sinuousCost = 0;
    qint32 wideCost = 0;
    qint32 dangerousCost = 0;
    qint32 safeCost = 0;
};

enum class Width {
    Sinuous = 0,
    Normal = 1,
    Wide = 2,
};

enum class Safety {
    Dangerous = 0,
    Normal = 1,
    Safe = 2,
};

// One cell of a route, drawn as an arrow pointing along the route.
struct Section
{
    // Clockwise on screen from the rightward direction, a multiple of 45 from 45 to 360: a section
    // heading right has 360.
    double angle = 0;
    Width width = Width::Normal;
    Safety safety = Safety::Normal;
    // The instance's, which outlives its routes.
    const Parameters *parameters = nullptr;

    bool diagonal() const;
    // The litres the section uses, summed in 32-bit wrap-around arithmetic: a negative total reads as
    // a huge one.
    quint32 cost() const;
};

// The nearest multiple of 45 from 0 to 360, a tie keeping the smaller; 360 only when strictly
// nearer than 0.
double snappedAngle(double angle);

} // namespace Tests::Reasoning::FuelTruck
