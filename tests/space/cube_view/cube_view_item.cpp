/*
 * Sets up the scene item of a cube and makes its renderer. The translucent field is handed over
 * only in createRenderer(), so a later change does not reach a renderer already made.
 */
#include "tests/space/cube_view/cube_view_item.h"

#include <QQmlEngine>

#include "tests/space/cube_view/cube_renderer.h"

namespace Tests::Space {

CubeViewItem::CubeViewItem(QQuickItem *parent)
    : RhiItem(parent)
{
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    setAlphaBlending(true);
    setImplicitSize(224, 224);
    setSampleCount(4);
}

CubeViewItem::~CubeViewItem() = default;

Misc::RhiItemRenderer *CubeViewItem::createRenderer()
{
    return new CubeRenderer(translucent);
}

} // namespace Tests::Space
