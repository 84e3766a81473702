#pragma once

#include <QPixmap>

#include "tests/reasoning/laws/law.h"

namespace Tests::Reasoning::Laws {

// The laws whose pictures are drawn to follow them or to break them (types 36 to 40): an item follows
// as it was drawn, never as its pixels would be measured, and only for the law object that drew it.
// A law is known by a number of its own, never given twice in a process: its address could be a later
// law's once it is gone, while its items live on in their tiles.
class DrawnFigureLaw : public Law
{
    Q_DISABLE_COPY_MOVE(DrawnFigureLaw)

public:
    DrawnFigureLaw();
    ~DrawnFigureLaw() override = default;

    ItemPointer makeItem(Core::Tests::RandomSource &random) const override;
    bool matches(const Item &item) const override;

    virtual QPixmap drawPixmap(Core::Tests::RandomSource &random, bool following) const = 0;

private:
    const quint64 m_identity;
};

class DrawnFigureItem final : public PixmapItem
{
    Q_DISABLE_COPY_MOVE(DrawnFigureItem)

public:
    DrawnFigureItem(QPixmap pixmap, bool following, quint64 lawIdentity);
    ~DrawnFigureItem() override = default;

    // The same picture, whoever drew it.
    bool equals(const Item &other) const override;

    const bool following;
    // The number of the law that drew it.
    const quint64 lawIdentity;
};

} // namespace Tests::Reasoning::Laws
