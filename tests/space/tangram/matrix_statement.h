#pragma once

#include "tests/space/tangram/tile_statement.h"

namespace Tests::Space::Tangram {

// The coloured copies of the pieces, matrixWidth × matrixWidth tiles in row-major order.
class MatrixStatement final : public TileStatement
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MatrixStatement)
    Q_PROPERTY(QQmlListProperty<Tests::Space::Tangram::Tile> tiles READ tileList CONSTANT)
    Q_PROPERTY(int matrixWidth READ matrixWidth CONSTANT)

public:
    explicit MatrixStatement(int matrixWidth);
    ~MatrixStatement() override = default;

    int matrixWidth() const;

private:
    const int m_matrixWidth;
};

} // namespace Tests::Space::Tangram
