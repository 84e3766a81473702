/*
 * Draws pictures already decided to follow or break a law, and judges them later by what was
 * recorded at drawing time. The flag and the law's number travel with the item from makeItem() to
 * matches(), while equals() ignores both and compares pixels.
 */
#include "tests/reasoning/laws/drawn_figure_law.h"

#include <atomic>

#include "core/tests/random_source.h"

namespace Tests::Reasoning::Laws {

namespace {

// Atomic, so laws created on different threads still get different numbers; the first one is 1.
std::atomic<quint64> lastIdentity { 0 };

} // namespace

DrawnFigureLaw::DrawnFigureLaw()
    : m_identity(++lastIdentity)
{ }

ItemPointer DrawnFigureLaw::makeItem(Core::Tests::RandomSource &random) const
{
    // Decided once and used twice: the same value steers the drawing and is stored as the verdict.
    const bool following = random() % 100 < 50;
    return std::make_shared<DrawnFigureItem>(drawPixmap(random, following), following, m_identity);
}

bool DrawnFigureLaw::matches(const Item &item) const
{
    const auto *drawn = dynamic_cast<const DrawnFigureItem *>(&item);
    return drawn && drawn->following && drawn->lawIdentity == m_identity;
}

DrawnFigureItem::DrawnFigureItem(QPixmap pixmap, bool following, quint64 lawIdentity)
    : PixmapItem(std::move(pixmap))
    , following(following)
    , lawIdentity(lawIdentity)
{ }

bool DrawnFigureItem::equals(const Item &other) const
{
    const auto *pixmapItem = dynamic_cast<const PixmapItem *>(&other);
    return pixmapItem && pixmapItem->pixmap.toImage() == pixmap.toImage();
}

} // namespace Tests::Reasoning::Laws
