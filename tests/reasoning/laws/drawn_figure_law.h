#pragma once

#include <QPixmap>

#include "tests/reasoning/laws/law.h"

namespace Tests::Reasoning::Laws {

// The laws whose pictures are drawn to follow them or to break them (types 36 to 40): an item follows
// as it was drawn, never as its pixels would be measured, and only for a law of the type and parameter
// that drew it. The drawing law is known by value: a law made later, maybe at the address of one gone,
// is no other law for it.
class DrawnFigureLaw : public Law
{
    Q_DISABLE_COPY_MOVE(DrawnFigureLaw)

public:
    explicit DrawnFigureLaw(int type);
    ~DrawnFigureLaw() override = default;

    ItemPointer makeItem(Core::Tests::RandomSource &random) const override;
    bool matches(const Item &item) const override;

    virtual QPixmap drawPixmap(Core::Tests::RandomSource &random, bool following) const = 0;

private:
    const int m_type;
};

class DrawnFigureItem final : public PixmapItem
{
    Q_DISABLE_COPY_MOVE(DrawnFigureItem)

public:
    DrawnFigureItem(QPixmap pixmap, bool following, int lawType, int lawParameter);
    ~DrawnFigureItem() override = default;

    // The same picture, whoever drew it.
    bool equals(const Item &other) const override;

    const bool following;
    // The law that drew it.
    const int lawType;
    const int lawParameter;
};

} // namespace Tests::Reasoning::Laws
