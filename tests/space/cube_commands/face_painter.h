#pragma once

#include "tests/space/cube_view/cube_face_painter.h"

namespace Tests::Space::CubeCommands {

// A see-through face of the cube, crossed in red when it carries the mark.
class FacePainter final : public CubeFacePainter
{
public:
    FacePainter(int face, bool marked)
        : CubeFacePainter(face)
        , marked(marked)
    { }
    ~FacePainter() override = default;

    // Six faces, the mark on marked.
    static std::shared_ptr<const CubeFaces> cubeMarkedOn(int marked);

    void paint(QPainter *painter, const QRectF &rect) override;

    const bool marked;
};

} // namespace Tests::Space::CubeCommands
