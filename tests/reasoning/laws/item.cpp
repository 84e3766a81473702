/*
 * Implements the text and picture items as factories for their own tiles. Each make method moves
 * self into the new tile, so self has to point to the very item the method is called on, or the
 * tile would show another one.
 */
#include "tests/reasoning/laws/item.h"

#include <utility>

#include "tests/reasoning/laws/tiles.h"

namespace Tests::Reasoning::Laws {

using namespace GeneralEfficiency;

StringItem::StringItem(QString text)
    : text(std::move(text))
{ }

Core::Statements::Statement *StringItem::makeStatement(ItemPointer self) const
{
    return new GeneralEfficiencyStringTileStatement(std::move(self));
}

Core::Answers::Answer *StringItem::makeAnswer(ItemPointer self, bool verified) const
{
    return new GeneralEfficiencyStringTileAnswer(std::move(self), verified);
}

// The cast is unchecked, so other must really be a StringItem; classes derived from it inherit
// this comparison of texts alone.
bool StringItem::equals(const Item &other) const
{
    return text == static_cast<const StringItem &>(other).text;
}

PixmapItem::PixmapItem(QPixmap pixmap)
    : pixmap(std::move(pixmap))
{ }

Core::Statements::Statement *PixmapItem::makeStatement(ItemPointer self) const
{
    return new GeneralEfficiencyPixmapTileStatement(std::move(self));
}

Core::Answers::Answer *PixmapItem::makeAnswer(ItemPointer self, bool verified) const
{
    return new GeneralEfficiencyPixmapTileAnswer(std::move(self), verified);
}

} // namespace Tests::Reasoning::Laws
