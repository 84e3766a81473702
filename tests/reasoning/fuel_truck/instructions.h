#pragma once

#include <QString>

namespace Tests::Reasoning::FuelTruck {

struct Parameters;

// The rich text of an instruction page: the truck, the containers and the section kinds up to the
// level (level index 0 to 2) when full, else only what the level adds to the one below. Empty for any
// other level index.
QString instructions(const Parameters &parameters, int levelIndex, bool full);

} // namespace Tests::Reasoning::FuelTruck
