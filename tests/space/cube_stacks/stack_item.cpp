/*
 * Prepares a multisampled, alpha-blended item under C++ ownership and hands its board and colour
 * to the renderer it creates, so both must be set by then.
 */
#include "tests/space/cube_stacks/stack_item.h"

#include <QQmlEngine>

#include "tests/space/cube_stacks/renderer.h"

namespace Tests::Space::CubeStacks {

StackItem::StackItem(QQuickItem *parent)
    : RhiItem(parent)
{
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    setAlphaBlending(true);
    setImplicitSize(256, 256);
    setSampleCount(4);
}

StackItem::~StackItem() = default;

Misc::RhiItemRenderer *StackItem::createRenderer()
{
    return new Renderer(grid, colour);
}

} // namespace Tests::Space::CubeStacks
