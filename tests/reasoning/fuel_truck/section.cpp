/*
 * Costs one section from its direction, width and safety, and snaps a free angle to the eight
 * directions.
 */
#include "tests/reasoning/fuel_truck/section.h"

#include <cmath>

namespace Tests::Reasoning::FuelTruck {

bool Section::diagonal() const
{
    // 45 gives 405 mod 90 = 45, a diagonal; 270 gives 630 mod 90 = 0.
    return std::abs(std::fmod(360 + angle, 90)) > 1e-12;
}

quint32 Section::cost() const
{
    auto litres = quint32(diagonal() ? parameters->sloppingCost : parameters->flatCost);
    if (width == Width::Sinuous)
        litres += quint32(parameters->sinuousCost);
    else if (width == Width::Wide)
        litres += quint32(parameters->wideCost);
    if (safety == Safety::Dangerous)
        litres += quint32(parameters->dangerousCost);
    else if (safety == Safety::Safe)
        litres += quint32(parameters->safeCost);
    return litres;
}

double snappedAngle(double angle)
{
    double nearest = 0;
    for (double candidate = 45; candidate < 360; candidate += 45) {
        if (std::abs(angle - candidate) < std::abs(angle - nearest))
            nearest = candidate;
    }
    // 360 is tried last: 340 lies 25 from 315 but 20 from 360, so it gives 360.
    return std::abs(angle - 360) < std::abs(angle - nearest) ? 360 : nearest;
}

} // namespace Tests::Reasoning::FuelTruck
