#pragma once

#include <memory>

#include "core/answers/preset_answer.h"
#include "tests/space/cube_view/cube_face_painter.h"
#include "tests/space/cube_view/cube_view_item.h"

namespace Tests::Space {

// One of the cubes offered as answers, its rightness fixed when made, drawn by a cube view with the
// identity orientation.
class CubeViewAnswer final : public Core::Answers::PresetAnswer
{
    Q_DISABLE_COPY_MOVE(CubeViewAnswer)

public:
    CubeViewAnswer(std::shared_ptr<const CubeFaces> faces, bool verified, CubeViewItem::View view, bool translucent);
    ~CubeViewAnswer() override = default;

    // A cube view of the faces; the setup function is not used.
    QQuickItem *createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn = {}) const override;

    const std::shared_ptr<const CubeFaces> faces;
    const CubeViewItem::View view;
    const bool translucent;
};

} // namespace Tests::Space
