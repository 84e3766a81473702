#pragma once

#include <QPointer>

#include "core/answers/preset_answer.h"
#include "tests/space/three_dimension_rotations/rotation.h"

namespace Tests::Space::ThreeDimensionRotations {

class ModelCache;
class ModelItem;

// One candidate view: the model in the orientation of a rotation list, right or wrong from the start.
// Once answered, its turns can be replayed. No scene of its own.
class ModelAnswer final : public Core::Answers::PresetAnswer
{
    Q_DISABLE_COPY_MOVE(ModelAnswer)

public:
    ModelAnswer(ModelCache *cache, Rotations rotations, QString modelName, bool verified);
    ~ModelAnswer() override = default;

    const Rotations &rotations() const;
    bool hasCorrection() const override;

    // Replays the turns as the statement gives them, or each the shorter way round.
    void animateStatement();
    void animateOptimized();

    QQuickItem *createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn = {}) const override;

private:
    ModelCache *const m_cache;
    const Rotations m_rotations;
    const QString m_modelName;
    mutable QPointer<ModelItem> m_item;
};

} // namespace Tests::Space::ThreeDimensionRotations
