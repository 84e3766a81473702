/*
 * Weighs each HSV component by 1 - t and t: hues 0.9 and 0.1 at t = 0.5 give 0.5.
 */
#include "misc/blend_hsv.h"

namespace Misc {

QColor blendHsv(const QColor &a, const QColor &b, float t)
{
    const auto mix = [t](float from, float to) { return from * (1.0f - t) + to * t; };
    return QColor::fromHsvF(
        mix(a.hsvHueF(), b.hsvHueF()), mix(a.hsvSaturationF(), b.hsvSaturationF()), mix(a.valueF(), b.valueF()), 1.0f);
}

} // namespace Misc
