/*
 * Declares the tile classes along two lines: statement or answer, and text or picture. The two
 * base classes carry the shared item, and each final class adds one read-only property that
 * exposes its content to Qt's meta-object system. Items create these tiles themselves, so the kind
 * of tile matches the kind of item.
 */
#pragma once

#include <QPixmap>
#include <QString>

#include "core/answers/checkable_answer.h"
#include "core/statements/statement.h"
#include "tests/reasoning/laws/item.h"

namespace Tests::Reasoning::GeneralEfficiency {

// The tiles of a rule board: an item shown as an example, or as an option to tick. Each keeps its item
// alive, and the scenes are those of the string and pixmap classes below.
class TileStatement : public Core::Statements::Statement
{
    Q_DISABLE_COPY_MOVE(TileStatement)

public:
    explicit TileStatement(Laws::ItemPointer item);
    ~TileStatement() override = default;

    // Shared ownership: the item lives at least as long as the tile, even when the board has let
    // go of it. The pointer can't be redirected after construction.
    const Laws::ItemPointer item;
};

class TileAnswer : public Core::Answers::CheckableAnswer
{
    Q_DISABLE_COPY_MOVE(TileAnswer)

public:
    // Right when ticked exactly if verified.
    TileAnswer(Laws::ItemPointer item, bool verified);
    ~TileAnswer() override = default;

    // As in TileStatement, shared and fixed for the life of the tile.
    const Laws::ItemPointer item;
};

// The property can be CONSTANT, without a change signal, because neither the item pointer nor the
// item's text changes after construction.
class GeneralEfficiencyStringTileStatement final : public TileStatement
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GeneralEfficiencyStringTileStatement)
    Q_PROPERTY(QString string READ string CONSTANT)

public:
    explicit GeneralEfficiencyStringTileStatement(Laws::ItemPointer item);
    ~GeneralEfficiencyStringTileStatement() override = default;

    QString string() const;
};

// The item has to be a StringItem: string() casts to it without a check.
class GeneralEfficiencyStringTileAnswer final : public TileAnswer
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GeneralEfficiencyStringTileAnswer)
    Q_PROPERTY(QString string READ string CONSTANT)

public:
    GeneralEfficiencyStringTileAnswer(Laws::ItemPointer item, bool verified);
    ~GeneralEfficiencyStringTileAnswer() override = default;

    QString string() const;
};

class GeneralEfficiencyPixmapTileStatement final : public TileStatement
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GeneralEfficiencyPixmapTileStatement)
    Q_PROPERTY(QPixmap pixmap READ pixmap CONSTANT)

public:
    explicit GeneralEfficiencyPixmapTileStatement(Laws::ItemPointer item);
    ~GeneralEfficiencyPixmapTileStatement() override = default;

    QPixmap pixmap() const;
};

// The item has to be a PixmapItem: pixmap() casts to it without a check.
class GeneralEfficiencyPixmapTileAnswer final : public TileAnswer
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GeneralEfficiencyPixmapTileAnswer)
    Q_PROPERTY(QPixmap pixmap READ pixmap CONSTANT)

public:
    GeneralEfficiencyPixmapTileAnswer(Laws::ItemPointer item, bool verified);
    ~GeneralEfficiencyPixmapTileAnswer() override = default;

    QPixmap pixmap() const;
};

} // namespace Tests::Reasoning::GeneralEfficiency
