#include "tests/reasoning/laws/drawn_figure_law.h"

#include "core/tests/random_source.h"

namespace Tests::Reasoning::Laws {

DrawnFigureLaw::DrawnFigureLaw(int type)
    : m_type(type)
{ }

ItemPointer DrawnFigureLaw::makeItem(Core::Tests::RandomSource &random) const
{
    const bool following = random() % 100 < 50;
    return std::make_shared<DrawnFigureItem>(drawPixmap(random, following), following, m_type, parameter);
}

bool DrawnFigureLaw::matches(const Item &item) const
{
    const auto *drawn = dynamic_cast<const DrawnFigureItem *>(&item);
    return drawn && drawn->following && drawn->lawType == m_type && drawn->lawParameter == parameter;
}

DrawnFigureItem::DrawnFigureItem(QPixmap pixmap, bool following, int lawType, int lawParameter)
    : PixmapItem(std::move(pixmap))
    , following(following)
    , lawType(lawType)
    , lawParameter(lawParameter)
{ }

bool DrawnFigureItem::equals(const Item &other) const
{
    const auto *pixmapItem = dynamic_cast<const PixmapItem *>(&other);
    return pixmapItem && pixmapItem->pixmap.toImage() == pixmap.toImage();
}

} // namespace Tests::Reasoning::Laws
