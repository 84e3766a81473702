#pragma once

#include <memory>

#include "tests/reasoning/laws/law.h"

namespace Tests::Reasoning::Laws {

struct Figure;

// The laws judged on the geometry of a random figure of 3 to 6 lines (types 41 to 43).
class FigureLaw : public Law
{
    Q_DISABLE_COPY_MOVE(FigureLaw)

public:
    FigureLaw() = default;
    ~FigureLaw() override = default;

    ItemPointer makeItem(Core::Tests::RandomSource &random) const override;
    // Pictures drawn to a law of another sort are never accepted.
    bool matches(const Item &item) const override;

    // 100 x 100 pixels, 1 pixel of margin.
    static std::shared_ptr<const Figure> makeFigure(Core::Tests::RandomSource &random);
    virtual bool holdsFor(const Figure &figure) const = 0;
};

class FigureItem final : public PixmapItem
{
    Q_DISABLE_COPY_MOVE(FigureItem)

public:
    explicit FigureItem(std::shared_ptr<const Figure> figure);
    ~FigureItem() override = default;

    // Two random figures never count as the same tile.
    bool equals(const Item &other) const override;

    const std::shared_ptr<const Figure> figure;
};

} // namespace Tests::Reasoning::Laws
