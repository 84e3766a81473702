/*
 * Supplies the defaults: questions may be generated ahead, and the variant's time stands.
 */
#include "core/tests/test.h"

namespace Core::Tests {

Test::~Test() = default;

int Test::canGenerateAhead() const
{
    return -1;
}

std::optional<qint64> Test::derivedDuration(const Models::TestVariant *)
{
    return std::nullopt;
}

} // namespace Core::Tests
