#pragma once

#include <QColor>

namespace Misc {

// Moves each HSV component of a linearly towards the one of b by t (hue as a plain number, not around
// the circle); the result is opaque.
QColor blendHsv(const QColor &a, const QColor &b, float t);

} // namespace Misc
