#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>

namespace Tests::Reasoning::FuelTruck {

class MapStatement;

// The route of a map statement drawn over the pack's background, an arrow per section, with each
// section's cost written on it once the question is completed. The statement may go before the item:
// the item then shows the background alone.
class MapItem final : public QQuickPaintedItem
{
    Q_DISABLE_COPY_MOVE(MapItem)

public:
    MapItem(QQuickItem *parent, const MapStatement *statement);
    ~MapItem() override = default;

    void paint(QPainter *painter) override;

private:
    const QPointer<const MapStatement> m_statement;
    // Of the pack; its size is the item's and spaces the grid's cells.
    const QImage m_background;
};

} // namespace Tests::Reasoning::FuelTruck
