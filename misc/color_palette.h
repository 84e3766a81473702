#pragma once

#include <array>

#include <QColor>

namespace Misc {

// Ten opaque colours that tell the pieces of a figure apart; the same in every run and on every thread.
const std::array<QColor, 10> &colorPalette();

} // namespace Misc
