#pragma once

#include <QList>
#include <QQmlListProperty>

#include "core/statements/statement.h"
#include "tests/space/tangram/tile.h"

namespace Tests::Space::Tangram {

// Tiles laid row after row, columns to a row: the reference figure's pieces or the matrix.
class TileStatement final : public Core::Statements::Statement
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TileStatement)
    Q_PROPERTY(QQmlListProperty<Tests::Space::Tangram::Tile> tiles READ tileList CONSTANT)
    Q_PROPERTY(int columns READ columns CONSTANT)

public:
    explicit TileStatement(int columns);
    ~TileStatement() override = default;

    // Becomes the tile's parent.
    void append(Tile *tile);
    const QList<Tile *> &tiles() const;
    int columns() const;

private:
    QQmlListProperty<Tile> tileList();

    QList<Tile *> m_tiles;
    const int m_columns;
};

} // namespace Tests::Space::Tangram
