#pragma once

#include <QList>
#include <QMatrix4x4>

namespace Tests::Space::ThreeDimensionRotations {

// A turn about an axis of the view: 0 is -X, 1 is Y, 2 is Z (any other turns about nothing). A list of
// rotations is an orientation: its first element the model's starting orientation, the others turns of
// it, applied in order.
struct Rotation
{
    int axis = 0;
    float angle = 0;
    // Stands for the side the result is to be seen from, not for a turn of the statement.
    bool povInduced = false;
};

using Rotations = QList<Rotation>;

QVector3D baseAxis(int axis);
// Every rotation of the list in turn, each about the view's fixed axis.
QMatrix4x4 composeRotations(const Rotations &rotations);
// Whether the two lists end in the same orientation, within rounding.
bool sameOrientation(const Rotations &first, const Rotations &second);

} // namespace Tests::Space::ThreeDimensionRotations
