#pragma once

#include <memory>

#include <QColor>

#include "misc/rhi_item.h"
#include "tests/space/cube_stacks/grid.h"

namespace Tests::Space::CubeStacks {

// A board of stacks drawn with instanced cubes. Its creator sets the fields right after construction;
// the angle may change later, followed by update(). Owned by its parent (C++ ownership).
class StackItem final : public Misc::RhiItem
{
    Q_DISABLE_COPY_MOVE(StackItem)

public:
    explicit StackItem(QQuickItem *parent = nullptr);
    ~StackItem() override;

    std::shared_ptr<const Grid> grid;
    QColor colour;
    // Degrees about the vertical axis, stored unwrapped.
    float angle = 0;

protected:
    Misc::RhiItemRenderer *createRenderer() override;
};

} // namespace Tests::Space::CubeStacks
