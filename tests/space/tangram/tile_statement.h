#pragma once

#include <QList>
#include <QQmlListProperty>

#include "core/statements/statement.h"
#include "tests/space/tangram/tile.h"

namespace Tests::Space::Tangram {

// Tiles laid row after row, which it owns: what the reference figure and the matrix share. Its
// subclasses show the list to their scenes.
class TileStatement : public Core::Statements::Statement
{
    Q_DISABLE_COPY_MOVE(TileStatement)

public:
    ~TileStatement() override = default;

    // Becomes the tile's parent.
    void append(Tile *tile);
    const QList<Tile *> &tiles() const;

protected:
    TileStatement() = default;

    // Count and at only: the scenes cannot change the list.
    QQmlListProperty<Tile> tileList();

private:
    QList<Tile *> m_tiles;
};

} // namespace Tests::Space::Tangram
