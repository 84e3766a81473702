#pragma once

#include <QColor>

// The constant colours of the design. The engine marks answers with them, and the design object
// publishes the same values to the scenes, so that both always agree.
namespace Misc::DesignColors {

QColor altRedColor();
QColor blueColor();
QColor lightGreenColor();
QColor lightRedColor();
QColor orangeColor();
QColor pinkColor();
QColor purpleColor();
QColor redColor();
QColor yellowColor();
QColor primaryColor();
QColor secondaryColor();

// Translucent, so that the text of a marked answer stays readable.
QColor verifiedAnswerColor();
QColor halfVerifiedAnswerColor();
QColor unverifiedAnswerColor();

} // namespace Misc::DesignColors
