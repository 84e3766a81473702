#pragma once

#include <memory>

#include <QMatrix4x4>

#include "misc/rhi_item.h"
#include "tests/space/cube_view/cube_face_painter.h"

namespace Tests::Space {

// One cube whose faces carry painted pictures, drawn through the rendering hardware interface. Its
// creator sets the fields right after construction; orientation and view may change later, followed
// by update(). Owned by its parent (C++ ownership), so that handing it to the scenes never lets the
// garbage collector take it.
class CubeViewItem final : public Misc::RhiItem
{
    Q_DISABLE_COPY_MOVE(CubeViewItem)

public:
    enum View {
        FrontView = 0,
        CornerView = 1,
    };

    explicit CubeViewItem(QQuickItem *parent = nullptr);
    ~CubeViewItem() override;

    std::shared_ptr<const CubeFaces> faces;
    View view = FrontView;
    // The cube's model matrix.
    QMatrix4x4 orientation;
    // Read when the renderer is made: see-through faces drawn farthest first, or opaque ones.
    bool translucent = false;

protected:
    Misc::RhiItemRenderer *createRenderer() override;
};

} // namespace Tests::Space
