#pragma once

#include <array>
#include <cmath>

namespace Tests::Multitasking::FourTaskPsychometric {

// The relative weights of the sub-tasks of one question, in the order aiming, calculation, gauges, letters.
struct Weights
{
    enum SubTask { Aiming = 0, Calculation = 1, Gauges = 2, Letters = 3 };

    std::array<double, 4> values {};

    // A sub-task exists exactly for the weights that are not negligible.
    static bool negligible(double weight) { return std::abs(weight) <= 1e-12; }
    bool present(SubTask subTask) const { return !negligible(values[subTask]); }
};

} // namespace Tests::Multitasking::FourTaskPsychometric
