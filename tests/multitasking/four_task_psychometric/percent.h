#pragma once

namespace Tests::Multitasking::FourTaskPsychometric {

// A fraction of the full score as a whole percentage, truncated; a fraction that rounding left a hair
// below a whole percentage, as a deviation of exactly half the way gives, counts as that percentage.
inline int truncatedPercent(double fraction)
{
    return int(fraction * 100 + 1e-9);
}

} // namespace Tests::Multitasking::FourTaskPsychometric
