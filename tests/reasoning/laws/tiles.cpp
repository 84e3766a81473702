/*
 * Implements the tiles that put an item on a board, either as an example or as an option to tick.
 * The base classes hold the item, and the four final classes read its text or picture when asked
 * instead of keeping a copy.
 */
#include "tests/reasoning/laws/tiles.h"

#include <utility>

#include "core/answers/preset_answer.h"

namespace Tests::Reasoning::GeneralEfficiency {

namespace {

// The cast is unchecked: a string tile has to be built on a StringItem, as StringItem's own make
// methods do. The item must not be null.
QString textOf(const Laws::ItemPointer &item)
{
    return static_cast<const Laws::StringItem &>(*item).text;
}

// Same condition for a PixmapItem. Returning by value is cheap, as copies of a QPixmap share their
// data.
QPixmap pixmapOf(const Laws::ItemPointer &item)
{
    return static_cast<const Laws::PixmapItem &>(*item).pixmap;
}

} // namespace

TileStatement::TileStatement(Laws::ItemPointer item)
    : item(std::move(item))
{ }

// The verdict is fixed here, when the tile is made: verified goes into a PresetAnswer and the item
// is not judged again.
TileAnswer::TileAnswer(Laws::ItemPointer item, bool verified)
    : CheckableAnswer(new Core::Answers::PresetAnswer(verified))
    , item(std::move(item))
{ }

GeneralEfficiencyStringTileStatement::GeneralEfficiencyStringTileStatement(Laws::ItemPointer item)
    : TileStatement(std::move(item))
{ }

QString GeneralEfficiencyStringTileStatement::string() const
{
    return textOf(item);
}

GeneralEfficiencyStringTileAnswer::GeneralEfficiencyStringTileAnswer(Laws::ItemPointer item, bool verified)
    : TileAnswer(std::move(item), verified)
{ }

QString GeneralEfficiencyStringTileAnswer::string() const
{
    return textOf(item);
}

GeneralEfficiencyPixmapTileStatement::GeneralEfficiencyPixmapTileStatement(Laws::ItemPointer item)
    : TileStatement(std::move(item))
{ }

QPixmap GeneralEfficiencyPixmapTileStatement::pixmap() const
{
    return pixmapOf(item);
}

GeneralEfficiencyPixmapTileAnswer::GeneralEfficiencyPixmapTileAnswer(Laws::ItemPointer item, bool verified)
    : TileAnswer(std::move(item), verified)
{ }

QPixmap GeneralEfficiencyPixmapTileAnswer::pixmap() const
{
    return pixmapOf(item);
}

} // namespace Tests::Reasoning::GeneralEfficiency
