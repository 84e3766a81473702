/*
 * Hands the question's shared scene and disc mesh, with the clear colour, to a new renderer; the
 * camera stays on the item, where it can be changed.
 */
#include "tests/space/point_of_view/scene_item.h"

#include "tests/space/point_of_view/renderer.h"

namespace Tests::Space::PointOfView {

SceneItem::SceneItem(
    QQuickItem *parent, std::shared_ptr<const Scene> scene, std::shared_ptr<const Mesh> disc, QColor clearColour)
    : RhiItem(parent)
    , m_scene(std::move(scene))
    , m_disc(std::move(disc))
    , m_clearColour(clearColour)
{ }

SceneItem::~SceneItem() = default;

Misc::RhiItemRenderer *SceneItem::createRenderer()
{
    return new Renderer(m_scene, m_disc, m_clearColour);
}

} // namespace Tests::Space::PointOfView
