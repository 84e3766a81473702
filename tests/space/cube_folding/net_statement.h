#pragma once

#include <memory>
#include <vector>

#include "core/statements/painted_statement.h"
#include "tests/space/cube_view/cube_face_painter.h"

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Space::CubeFolding {

// One face of the net at a grid position (x to the right, y downward), its picture turned
// counter-clockwise by rotation degrees, a multiple of 90.
struct NetCell
{
    int face = 0;
    int x = 0;
    int y = 0;
    int rotation = 0;
};

// The flat net of the folded cube, each cell 96 pixels with a margin of 4 around the whole.
class NetStatement final : public Core::Statements::PaintedStatement
{
    Q_DISABLE_COPY_MOVE(NetStatement)

public:
    static constexpr int cellSide = 96;
    static constexpr int margin = 4;

    explicit NetStatement(std::shared_ptr<const CubeFaces> faces);
    ~NetStatement() override = default;

    // The face beyond edge (0 top, 1 right, 2 bottom, 3 left) of face's picture.
    static int faceBeyond(int face, int edge);
    // How much more a face's picture turns than the one it was laid beside.
    static int rotationChange(int from, int to);

    QSizeF implicitSize() const override;
    void paint(QPainter *painter) const override;

    const std::shared_ptr<const CubeFaces> faces;
    std::vector<NetCell> cells;
};

// Lays a chain of faces from the last cell on, each beside the one before, until the six faces lie in
// the net: true with the cells added, false with the cells as they were.
bool extendNet(NetStatement &net, Core::Tests::RandomSource &random);

} // namespace Tests::Space::CubeFolding
