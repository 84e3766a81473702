/*
 * Keeps one gauge by reference beside readings of its own, and hands both to a newly made
 * GaugeItem on each createVisualItem() call, so the gauge must outlive the statement.
 */
#include "tests/reasoning/analogic_dials/statement.h"

#include "tests/reasoning/gauges/gauge_item.h"

namespace Tests::Reasoning::AnalogicDials {

Statement::Statement(const Gauges::Gauge &gauge, Gauges::Readings readings)
    : m_gauge(gauge)
    , m_readings(std::move(readings))
{ }

const Gauges::Gauge &Statement::gauge() const
{
    return m_gauge;
}

const Gauges::Readings &Statement::readings() const
{
    return m_readings;
}

QQuickItem *Statement::createVisualItem(QQuickItem *visualParent, SetupContextFunction) const
{
    auto *item = new Gauges::GaugeItem(m_gauge, m_readings, visualParent);
    item->setImplicitWidth(side);
    item->setImplicitHeight(side);
    return item;
}

} // namespace Tests::Reasoning::AnalogicDials
