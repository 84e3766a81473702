/*
 * Hands out one fixed table of colours by reference; it is built at the first call, which C++
 * makes safe when several threads arrive together.
 */
#include "misc/color_palette.h"

namespace Misc {

const std::array<QColor, 10> &colorPalette()
{
    static const std::array<QColor, 10> palette {
        QColor(0xdd, 0x1a, 0x20),
        QColor(0x82, 0x5a, 0x2c),
        QColor(0x00, 0x91, 0xd9),
        QColor::fromString(u"limegreen"),
        QColor(0xff, 0x90, 0x13),
        QColor(0xe4, 0x00, 0xab),
        QColor(0x99, 0x00, 0xff),
        QColor(0xff, 0xbf, 0x13),
        QColor(Qt::lightGray),
        QColor(Qt::darkGray),
    };
    return palette;
}

} // namespace Misc
