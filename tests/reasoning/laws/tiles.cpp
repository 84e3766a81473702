#include "tests/reasoning/laws/tiles.h"

#include <utility>

#include "core/answers/preset_answer.h"
#include "tests/reasoning/general_efficiency/test.h"

using namespace Qt::StringLiterals;

namespace Tests::Reasoning::GeneralEfficiency {

namespace {

QString textOf(const Laws::ItemPointer &item)
{
    return static_cast<const Laws::StringItem &>(*item).text;
}

QPixmap pixmapOf(const Laws::ItemPointer &item)
{
    return static_cast<const Laws::PixmapItem &>(*item).pixmap;
}

} // namespace

TileStatement::TileStatement(Laws::ItemPointer item)
    : item(std::move(item))
{ }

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

QUrl GeneralEfficiencyStringTileStatement::qmlUrl() const
{
    return Test::sceneUrl(u"StringTileStatement.qml"_s);
}

GeneralEfficiencyStringTileAnswer::GeneralEfficiencyStringTileAnswer(Laws::ItemPointer item, bool verified)
    : TileAnswer(std::move(item), verified)
{ }

QString GeneralEfficiencyStringTileAnswer::string() const
{
    return textOf(item);
}

QUrl GeneralEfficiencyStringTileAnswer::qmlUrl() const
{
    return Test::sceneUrl(u"StringTileAnswer.qml"_s);
}

GeneralEfficiencyPixmapTileStatement::GeneralEfficiencyPixmapTileStatement(Laws::ItemPointer item)
    : TileStatement(std::move(item))
{ }

QPixmap GeneralEfficiencyPixmapTileStatement::pixmap() const
{
    return pixmapOf(item);
}

QUrl GeneralEfficiencyPixmapTileStatement::qmlUrl() const
{
    return Test::sceneUrl(u"PixmapTileStatement.qml"_s);
}

GeneralEfficiencyPixmapTileAnswer::GeneralEfficiencyPixmapTileAnswer(Laws::ItemPointer item, bool verified)
    : TileAnswer(std::move(item), verified)
{ }

QPixmap GeneralEfficiencyPixmapTileAnswer::pixmap() const
{
    return pixmapOf(item);
}

QUrl GeneralEfficiencyPixmapTileAnswer::qmlUrl() const
{
    return Test::sceneUrl(u"PixmapTileAnswer.qml"_s);
}

} // namespace Tests::Reasoning::GeneralEfficiency
