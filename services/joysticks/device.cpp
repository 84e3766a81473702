/*
 * Defines the defaulted constructor and destructor of the abstract stick.
 */
#include "services/joysticks/device.h"

namespace Services::Joysticks {

Device::Device() = default;

Device::~Device() = default;

} // namespace Services::Joysticks
