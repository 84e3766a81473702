#pragma once

#include <QPixmap>

#include "tests/reasoning/laws/law.h"

namespace Tests::Reasoning::Laws {

// The laws whose pictures are drawn to follow them or to break them (types 36 to 40): an item follows
// as it was drawn, never as its pixels would be measured, and only for the law object that drew it.
class DrawnFigureLaw : public Law
{
    Q_DISABLE_COPY_MOVE(DrawnFigureLaw)

public:
    DrawnFigureLaw() = default;
    ~DrawnFigureLaw() override = default;

    ItemPointer makeItem(Core::Tests::RandomSource &random) const override;
    bool matches(const Item &item) const override;

    virtual QPixmap drawPixmap(Core::Tests::RandomSource &random, bool following) const = 0;
};

class DrawnFigureItem final : public PixmapItem
{
    Q_DISABLE_COPY_MOVE(DrawnFigureItem)

public:
    DrawnFigureItem(QPixmap pixmap, bool following, const Law *law);
    ~DrawnFigureItem() override = default;

    // The same picture, whoever drew it.
    bool equals(const Item &other) const override;

    const bool following;
    // For identity only.
    const Law *const law;
};

} // namespace Tests::Reasoning::Laws
