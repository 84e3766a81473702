#include "models/lookups.h"

namespace Models {

Lookups::~Lookups() = default;

} // namespace Models
