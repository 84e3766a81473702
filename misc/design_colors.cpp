/*
 * Builds each colour anew on every call from fixed values. The primary and secondary colours reuse
 * named ones, and the answer marks are named colours passed through withAnswerAlpha, so changing a
 * base colour also changes those derived from it.
 */
#include "misc/design_colors.h"

namespace Misc::DesignColors {

namespace {

// On QColor's alpha scale of 0 to 255, so 110 is about 43 % opaque.
constexpr int answerColorAlpha = 110;

QColor withAnswerAlpha(QColor color)
{
    color.setAlpha(answerColorAlpha);
    return color;
}

} // namespace

QColor altRedColor()
{
    return QColor(0xdd, 0x1a, 0x20);
}

QColor blueColor()
{
    return QColor(0x00, 0x91, 0xd9);
}

QColor lightGreenColor()
{
    return QColor::fromString(u"limegreen");
}

QColor lightRedColor()
{
    return QColor::fromString(u"tomato");
}

QColor orangeColor()
{
    return QColor(0xff, 0x90, 0x13);
}

QColor pinkColor()
{
    return QColor(0xe4, 0x00, 0xab);
}

QColor purpleColor()
{
    return QColor(0x99, 0x00, 0xff);
}

QColor redColor()
{
    return QColor(0xff, 0x35, 0x00);
}

QColor yellowColor()
{
    return QColor(0xff, 0xbf, 0x13);
}

QColor primaryColor()
{
    return blueColor();
}

QColor secondaryColor()
{
    return altRedColor();
}

QColor verifiedAnswerColor()
{
    return withAnswerAlpha(lightGreenColor());
}

QColor halfVerifiedAnswerColor()
{
    return withAnswerAlpha(orangeColor());
}

QColor unverifiedAnswerColor()
{
    return withAnswerAlpha(lightRedColor());
}

} // namespace Misc::DesignColors
