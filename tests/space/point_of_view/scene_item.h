#pragma once

#include <memory>

#include <QColor>

#include "misc/rhi_item.h"
#include "tests/space/point_of_view/scene.h"

namespace Tests::Space::PointOfView {

// The table of a question drawn with the shadows of its solids, from the camera set here (then update()).
// Owned by its parent.
class SceneItem final : public Misc::RhiItem
{
    Q_DISABLE_COPY_MOVE(SceneItem)

public:
    SceneItem(
        QQuickItem *parent, std::shared_ptr<const Scene> scene, std::shared_ptr<const Mesh> disc, QColor clearColour);
    ~SceneItem() override;

    Camera camera;

protected:
    Misc::RhiItemRenderer *createRenderer() override;

private:
    const std::shared_ptr<const Scene> m_scene;
    const std::shared_ptr<const Mesh> m_disc;
    const QColor m_clearColour;
};

} // namespace Tests::Space::PointOfView
