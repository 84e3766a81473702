/*
 * Converts each rotation once, in the constructor, into a map of display values, which stays
 * unchanged afterwards as the constant property requires.
 */
#include "tests/space/three_dimension_rotations/rotation_list_statement.h"

#include <QVariantMap>

#include "tests/space/hand_angle/answer.h"

using namespace Qt::StringLiterals;

namespace Tests::Space::ThreeDimensionRotations {

RotationListStatement::RotationListStatement(const Rotations &rotations)
{
    for (const Rotation &rotation : rotations) {
        // Axes 1 and 2 get their own pictures; any other number falls back to the x picture.
        const QString axis = rotation.axis == 1 ? u"y"_s : rotation.axis == 2 ? u"z"_s : u"x"_s;
        m_rotationLabels.append(QVariantMap {
            { u"axisImagePath"_s, u"%1.png"_s.arg(axis) },
            { u"angle"_s, HandAngle::AnswerItem::angleText(rotation.angle) },
            { u"povInducedRotation"_s, rotation.povInduced },
        });
    }
}

const QVariantList &RotationListStatement::rotationLabels() const
{
    return m_rotationLabels;
}

} // namespace Tests::Space::ThreeDimensionRotations
