#pragma once

#include <QQuickPaintedItem>

#include "tests/reasoning/gauges/quantity.h"

namespace Tests::Reasoning::Gauges {

class Gauge;

// One gauge with its readings, every face it describes drawn one over the other in a square of
// 192 x 192 by default, scaled as a whole to a square of another size. It takes no input and repaints
// the same picture: neither changes.
class GaugeItem final : public QQuickPaintedItem
{
    Q_DISABLE_COPY_MOVE(GaugeItem)

public:
    static constexpr int side = 192;

    // Both stay owned by the caller and outlive the item.
    GaugeItem(const Gauge &gauge, const Readings &readings, QQuickItem *visualParent);
    ~GaugeItem() override = default;

    // The gauge's faces in the rectangle, with their readings: one face per reading, each from the
    // gauge's dials. The readings are of the gauge's quantities.
    static void paintGauge(QPainter *painter, const QRectF &bounds, const Gauge &gauge, const Readings &readings);

    void paint(QPainter *painter) override;

private:
    const Gauge &m_gauge;
    const Readings &m_readings;
};

} // namespace Tests::Reasoning::Gauges
