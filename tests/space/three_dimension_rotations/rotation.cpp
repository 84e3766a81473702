/*
 * Reduces a rotation list to one matrix, and compares two lists through their matrices, so that
 * 270° and -90° about the same axis count as equal.
 */
#include "tests/space/three_dimension_rotations/rotation.h"

#include <cmath>

namespace Tests::Space::ThreeDimensionRotations {

QVector3D baseAxis(int axis)
{
    switch (axis) {
    case 0:
        return { -1, 0, 0 };
    case 1:
        return { 0, 1, 0 };
    case 2:
        return { 0, 0, 1 };
    default:
        return {};
    }
}

QMatrix4x4 composeRotations(const Rotations &rotations)
{
    QMatrix4x4 matrix;
    for (const Rotation &rotation : rotations) {
        // The fixed axis in the model's own coordinates: turning the model about it there is turning it
        // about the view's axis.
        const QVector3D fixed = baseAxis(rotation.axis);
        QVector3D axis;
        // Multiplies by the transpose, which for a rotation is the inverse. After 90° about Y, the
        // view's Z (0, 0, 1) becomes (-1, 0, 0) here.
        for (int i = 0; i < 3; ++i)
            axis[i] = matrix(0, i) * fixed[0] + matrix(1, i) * fixed[1] + matrix(2, i) * fixed[2];
        // An axis number outside 0 to 2 gives a zero vector, and its rotation is skipped.
        if (axis.isNull())
            continue;
        QMatrix4x4 turn;
        turn.rotate(rotation.angle, axis);
        matrix = matrix * turn;
    }
    return matrix;
}

bool sameOrientation(const Rotations &first, const Rotations &second)
{
    const QMatrix4x4 a = composeRotations(first);
    const QMatrix4x4 b = composeRotations(second);
    for (int i = 0; i < 16; ++i) {
        if (std::abs(a.constData()[i] - b.constData()[i]) >= 1e-5f)
            return false;
    }
    return true;
}

} // namespace Tests::Space::ThreeDimensionRotations
