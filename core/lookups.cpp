#include "core/lookups.h"

namespace Core {

Lookups::~Lookups() = default;

} // namespace Core
