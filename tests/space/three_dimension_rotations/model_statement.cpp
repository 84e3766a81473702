/*
 * Keeps a model name and a rotation list holding just the start, and passes both with the cache
 * pointer to each ModelItem it creates, so that the item has no further turn to replay.
 */
#include "tests/space/three_dimension_rotations/model_statement.h"

#include "tests/space/three_dimension_rotations/model_item.h"

namespace Tests::Space::ThreeDimensionRotations {

ModelStatement::ModelStatement(ModelCache *cache, Rotation start, QString modelName)
    : m_cache(cache)
    , m_rotations { start }
    , m_modelName(std::move(modelName))
{ }

const Rotations &ModelStatement::rotations() const
{
    return m_rotations;
}

QQuickItem *ModelStatement::createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn) const
{
    Q_UNUSED(setupContextFn)
    return new ModelItem(visualParent, m_cache, m_modelName, m_rotations);
}

} // namespace Tests::Space::ThreeDimensionRotations
