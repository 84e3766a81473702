#pragma once

#include <QVariantList>

#include "core/statements/statement.h"
#include "tests/space/three_dimension_rotations/rotation.h"

namespace Tests::Space::ThreeDimensionRotations {

// The rotations to apply, each as the picture of its axis and its angle; the one that stands for the
// side to see the result from is marked.
class RotationListStatement final : public Core::Statements::Statement
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RotationListStatement)
    // One map a rotation: "axisImagePath" ("x.png", "y.png" or "z.png"), "angle" (its text, in
    // degrees), "povInducedRotation".
    Q_PROPERTY(QVariantList rotationLabels READ rotationLabels CONSTANT)

public:
    explicit RotationListStatement(const Rotations &rotations);
    ~RotationListStatement() override = default;

    const QVariantList &rotationLabels() const;

private:
    QVariantList m_rotationLabels;
};

} // namespace Tests::Space::ThreeDimensionRotations
