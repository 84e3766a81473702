/*
 * Carries the values of one answer cube and turns them into an item on request. The item shares
 * the faces through the shared pointer instead of copying them, and gets its fields before it is
 * returned, ahead of its renderer being made.
 */
#include "tests/space/cube_view/cube_view_answer.h"

#include <utility>

namespace Tests::Space {

CubeViewAnswer::CubeViewAnswer(
    std::shared_ptr<const CubeFaces> faces, bool verified, CubeViewItem::View view, bool translucent)
    : PresetAnswer(verified)
    , faces(std::move(faces))
    , view(view)
    , translucent(translucent)
{ }

QQuickItem *CubeViewAnswer::createVisualItem(QQuickItem *visualParent, SetupContextFunction) const
{
    if (!visualParent) {
        qCCritical(lc()) << "A cube was asked for an item without a visual parent";
        return nullptr;
    }
    auto *item = new CubeViewItem(visualParent);
    item->faces = faces;
    item->view = view;
    item->translucent = translucent;
    return item;
}

} // namespace Tests::Space
