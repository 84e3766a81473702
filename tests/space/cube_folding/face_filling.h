#pragma once

#include <bitset>

#include "tests/space/cube_view/cube_face_painter.h"

namespace Tests::Space::CubeFolding {

// A face of the folded cube: up to nine dots on a 3 × 3 grid.
class FaceFilling final : public CubeFacePainter
{
public:
    // Bit row × 3 + column, row 0 at the top, column 0 at the left.
    using Dots = std::bitset<9>;

    explicit FaceFilling(int face, Dots dots = {})
        : CubeFacePainter(face)
        , dots(dots)
    { }
    ~FaceFilling() override = default;

    // The pattern turned a quarter turn, clockwise or not, and mirrored top to bottom or left to right.
    static Dots turned(Dots dots, bool clockwise);
    static Dots mirrored(Dots dots, bool topToBottom);

    // A framed square in the design's colours with its dots.
    void paint(QPainter *painter, const QRectF &rect) override;

    Dots dots;
};

} // namespace Tests::Space::CubeFolding
