#pragma once

#include <memory>

#include <QPixmap>
#include <QString>

namespace Core::Answers {
class Answer;
}

namespace Core::Statements {
class Statement;
}

namespace Tests::Reasoning::Laws {

class Item;
using ItemPointer = std::shared_ptr<const Item>;

// What a law draws and judges. Shared by the board that draws it and the tiles that show it, so it
// is always made with std::make_shared.
class Item
{
    Q_DISABLE_COPY_MOVE(Item)

public:
    Item() = default;
    virtual ~Item() = default;

    // A new tile showing the item, which it shares through self; the caller owns the tile.
    virtual Core::Statements::Statement *makeStatement(ItemPointer self) const = 0;
    // A new check box around the item, right when ticked exactly if verified; the caller owns it.
    virtual Core::Answers::Answer *makeAnswer(ItemPointer self, bool verified) const = 0;
    // Whether both would show the same thing; the other item is of the same kind.
    virtual bool equals(const Item &other) const = 0;
};

// An item shown as a text: a word or a number.
class StringItem : public Item
{
    Q_DISABLE_COPY_MOVE(StringItem)

public:
    explicit StringItem(QString text);
    ~StringItem() override = default;

    Core::Statements::Statement *makeStatement(ItemPointer self) const override;
    Core::Answers::Answer *makeAnswer(ItemPointer self, bool verified) const override;
    // Exact, case-sensitive comparison of the texts.
    bool equals(const Item &other) const override;

    const QString text;
};

// An item shown as a picture: a line figure. The figure kinds decide when two are the same.
class PixmapItem : public Item
{
    Q_DISABLE_COPY_MOVE(PixmapItem)

public:
    explicit PixmapItem(QPixmap pixmap);
    ~PixmapItem() override = default;

    Core::Statements::Statement *makeStatement(ItemPointer self) const override;
    Core::Answers::Answer *makeAnswer(ItemPointer self, bool verified) const override;

    const QPixmap pixmap;
};

} // namespace Tests::Reasoning::Laws
