#pragma once

#include "core/statements/statement.h"
#include "tests/reasoning/gauges/quantity.h"

namespace Tests::Reasoning::Gauges {
class Gauge;
}

namespace Tests::Reasoning::AnalogicDials {

// One gauge of the panel with its readings, shown by a painted item instead of a component: to QML it
// is a plain statement.
class Statement final : public Core::Statements::Statement
{
    Q_DISABLE_COPY_MOVE(Statement)

public:
    // The side of the gauge shown, in pixels: two rows of four gauges above the rows of answers fit a
    // 1280x800 window with the page around them, and a row of four an 800 wide one.
    static constexpr int side = 156;

    // The gauge is one of the shared ones and is not owned.
    Statement(const Gauges::Gauge &gauge, Gauges::Readings readings);
    ~Statement() override = default;

    const Gauges::Gauge &gauge() const;
    const Gauges::Readings &readings() const;

    // A Gauges::GaugeItem of that side under visualParent; setupContextFn has no context to set up.
    QQuickItem *createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn = {}) const override;

private:
    const Gauges::Gauge &m_gauge;
    const Gauges::Readings m_readings;
};

} // namespace Tests::Reasoning::AnalogicDials
