/*
 * Wraps random line figures as items and leaves the verdict to each law's holdsFor(), which reads
 * the stored geometry instead of the picture.
 */
#include "tests/reasoning/laws/figure_law.h"

#include "core/tests/random_source.h"
#include "tests/reasoning/laws/figure.h"

namespace Tests::Reasoning::Laws {

ItemPointer FigureLaw::makeItem(Core::Tests::RandomSource &random) const
{
    return std::make_shared<FigureItem>(makeFigure(random));
}

bool FigureLaw::matches(const Item &item) const
{
    const auto *figureItem = dynamic_cast<const FigureItem *>(&item);
    return figureItem && holdsFor(*figureItem->figure);
}

std::shared_ptr<const Figure> FigureLaw::makeFigure(Core::Tests::RandomSource &random)
{
    // 3 to 6 at even odds.
    const int lineCount = int(random() >> 62) + 3;
    return Figure::random(random, QSize(100, 100), QMarginsF(1, 1, 1, 1), lineCount);
}

FigureItem::FigureItem(std::shared_ptr<const Figure> figure)
    : PixmapItem(QPixmap::fromImage(figure->render()))
    , figure(std::move(figure))
{ }

bool FigureItem::equals(const Item &) const
{
    return false;
}

} // namespace Tests::Reasoning::Laws
