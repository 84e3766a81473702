#pragma once

#include "core/statements/statement.h"
#include "tests/space/three_dimension_rotations/rotation.h"

namespace Tests::Space::ThreeDimensionRotations {

class ModelCache;

// The model in its starting orientation, drawn by a ModelItem; no scene of its own.
class ModelStatement final : public Core::Statements::Statement
{
    Q_DISABLE_COPY_MOVE(ModelStatement)

public:
    ModelStatement(ModelCache *cache, Rotation start, QString modelName);
    ~ModelStatement() override = default;

    const Rotations &rotations() const;

    QQuickItem *createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn = {}) const override;

private:
    ModelCache *const m_cache;
    const Rotations m_rotations;
    const QString m_modelName;
};

} // namespace Tests::Space::ThreeDimensionRotations
