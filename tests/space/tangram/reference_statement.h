#pragma once

#include "tests/space/tangram/tile_statement.h"

namespace Tests::Space::Tangram {

// The ten lettered pieces of the reference figure.
class ReferenceStatement final : public TileStatement
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReferenceStatement)
    Q_PROPERTY(QQmlListProperty<Tests::Space::Tangram::Tile> tiles READ tileList CONSTANT)

public:
    ReferenceStatement() = default;
    ~ReferenceStatement() override = default;
};

} // namespace Tests::Space::Tangram
