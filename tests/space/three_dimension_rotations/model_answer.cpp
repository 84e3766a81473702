/*
 * Keeps what is needed to draw one candidate view and remembers the item last made from it. The
 * two replay methods pass their call to that item, and do nothing while there is none.
 */
#include "tests/space/three_dimension_rotations/model_answer.h"

#include "tests/space/three_dimension_rotations/model_item.h"

namespace Tests::Space::ThreeDimensionRotations {

ModelAnswer::ModelAnswer(ModelCache *cache, Rotations rotations, QString modelName, bool verified)
    : PresetAnswer(verified)
    , m_cache(cache)
    , m_rotations(std::move(rotations))
    , m_modelName(std::move(modelName))
{ }

const Rotations &ModelAnswer::rotations() const
{
    return m_rotations;
}

bool ModelAnswer::hasCorrection() const
{
    return true;
}

void ModelAnswer::animateStatement()
{
    if (m_item)
        m_item->animate(false);
}

void ModelAnswer::animateOptimized()
{
    if (m_item)
        m_item->animate(true);
}

QQuickItem *ModelAnswer::createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn) const
{
    // A second call replaces the remembered item, so only the newest one is replayed.
    Q_UNUSED(setupContextFn)
    m_item = new ModelItem(visualParent, m_cache, m_modelName, m_rotations);
    return m_item;
}

} // namespace Tests::Space::ThreeDimensionRotations
