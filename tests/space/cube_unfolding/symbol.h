#pragma once

#include <QImage>

namespace Tests::Space::CubeUnfolding {

// One face symbol: a 192 x 192 mask whose alpha is the shape, coloured only when drawn.
struct Symbol
{
    QImage image;
    // Clockwise quarter turns on its net cell, 0..3.
    int quarterTurns = 0;
    // The fewest quarter turns that map the image onto itself: 1, 2 or 4 (no turn does).
    int symmetryStep = 4;
};

} // namespace Tests::Space::CubeUnfolding
