#pragma once

#include <QStringList>

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Space {

namespace ImageAngles {

// What every picture of the image angles is drawn from: two legs from the picture's centre, at
// picture angles (0 points right, positive turns counter-clockwise on screen) that are multiples of
// 10 from 10 to 350 and never equal, their lengths fractions of the leg unit in [0.5, 1].
struct AngleLayout
{
    double firstLength = 1;
    double secondLength = 1;
    int firstAngle = 10;
    int secondAngle = 20;
};

AngleLayout randomLayout(Core::Tests::RandomSource &random);

} // namespace ImageAngles

// The two accepted writings of the turn from the first picture angle to the second measured in the
// dial's direction: d from 10 to 350, and d - 360, in plain decimals.
QStringList rotationAnswerTexts(bool clockwise, int firstAngle, int secondAngle);

} // namespace Tests::Space
