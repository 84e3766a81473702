#include "models/lookups.h"

namespace Models {

namespace {

const Lookups *s_installed = nullptr;

} // namespace

Lookups::~Lookups() = default;

const Lookups *Lookups::installed()
{
    return s_installed;
}

void Lookups::install(const Lookups *lookups)
{
    s_installed = lookups;
}

} // namespace Models
