/*
 * Keeps the tiles in the order they were appended and, as their parent, deletes them with itself.
 */
#include "tests/space/tangram/tile_statement.h"

namespace Tests::Space::Tangram {

void TileStatement::append(Tile *tile)
{
    tile->setParent(this);
    m_tiles.append(tile);
}

const QList<Tile *> &TileStatement::tiles() const
{
    return m_tiles;
}

QQmlListProperty<Tile> TileStatement::tileList()
{
    return QQmlListProperty<Tile>(this, &m_tiles);
}

} // namespace Tests::Space::Tangram
