/*
 * Draws two distinct picture angles with their leg lengths, and turns such a pair into the two
 * texts accepted as an answer.
 */
#include "tests/space/image_angles/layout.h"

#include "core/tests/random_source.h"

namespace Tests::Space {

namespace ImageAngles {

AngleLayout randomLayout(Core::Tests::RandomSource &random)
{
    AngleLayout layout;
    layout.firstAngle = 10 * random.uniformInt(1, 35);
    // The second angle is redrawn until it differs, so the turn is never zero.
    do
        layout.secondAngle = 10 * random.uniformInt(1, 35);
    while (layout.secondAngle == layout.firstAngle);
    layout.firstLength = 0.5 + 0.5 * random.uniformReal();
    layout.secondLength = 0.5 + 0.5 * random.uniformReal();
    return layout;
}

} // namespace ImageAngles

QStringList rotationAnswerTexts(bool clockwise, int firstAngle, int secondAngle)
{
    // Picture angles turn counter-clockwise: a clockwise dial counts the other way.
    const int turn = clockwise ? firstAngle - secondAngle : secondAngle - firstAngle;
    // From 350 to 10, a counter-clockwise dial gives 20 and -340, a clockwise one 340 and -20.
    const int d = (turn + 360) % 360;
    return { QString::number(d), QString::number(d - 360) };
}

} // namespace Tests::Space
