#pragma once

#include <memory>

#include "core/answers/composite_answer.h"
#include "tests/space/point_of_view/scene.h"

namespace Tests::Space::PointOfView {

// The table seen from straight above, with one position to pick for each point of view around it; one
// choice only. Its scene lays the positions around the top view, which it shows at (50, 50), 354 wide.
class Answer final : public Core::Answers::CompositeAnswer
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Answer)

public:
    static constexpr int topViewOffset = 50;
    static constexpr int topViewSize = 354;

    // options: one answer per point of view, in their order.
    Answer(
        std::shared_ptr<const Scene> scene, std::shared_ptr<const Mesh> disc, QList<Core::Answers::Answer *> options);
    ~Answer() override = default;

    QQuickItem *createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn = {}) const override;

signals:
    // The correction of point of view povId is to be shown.
    void povNeeded(uint povId);

private:
    const std::shared_ptr<const Scene> m_scene;
    const std::shared_ptr<const Mesh> m_disc;
};

} // namespace Tests::Space::PointOfView
