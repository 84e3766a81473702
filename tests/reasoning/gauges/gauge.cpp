/*
 * Supplies the behaviour gauges share unless they override it: true readings and wrong ones are
 * drawn from ranges held in maps keyed by quantity. SimpleGauge turns the single values of its
 * subclasses into one-entry maps, so gauges of one quantity and of two are handled alike.
 */
#include "tests/reasoning/gauges/gauge.h"

#include "core/tests/random_source.h"
#include "tests/reasoning/calculation/expression.h"

namespace Tests::Reasoning::Gauges {

Readings Gauge::randomValues(Core::Tests::RandomSource &random) const
{
    Readings values = minimums();
    const Readings highest = maximums();
    // The minimum already in the map is the lower bound of the draw that replaces it.
    for (auto &[quantity, value] : values)
        value = random.uniformInt(value, highest.at(quantity));
    return values;
}

Reading Gauge::wrongValue(Core::Tests::RandomSource &random, const Reading &truth) const
{
    const int minimum = minimums().at(truth.quantity);
    const int maximum = maximums().at(truth.quantity);
    const int step = steps().at(truth.quantity);
    if (minimum == maximum)
        return { truth.quantity, maximum };
    // Drawn over the range less the 2 step - 1 values around the truth, which the draw then skips.
    int wrong = random.uniformInt(minimum, maximum - 2 * step + 1);
    // With a range of 0 to 240, a step of 5 and a truth of 100, the draw gives 0 to 231: 95 stays,
    // 96 becomes 105, and 96 to 104 cannot come out.
    if (truth.value < wrong + step)
        wrong += 2 * step - 1;
    return { truth.quantity, wrong };
}

QString Gauge::format(const Reading &reading) const
{
    return Calculation::shownNumber(reading.value);
}

Readings SimpleGauge::minimums() const
{
    return { { quantity(), minimum() } };
}

Readings SimpleGauge::maximums() const
{
    return { { quantity(), maximum() } };
}

Readings SimpleGauge::steps() const
{
    return { { quantity(), step() } };
}

std::map<int, Dial> SimpleGauge::dials() const
{
    return { { quantity(), dial() } };
}

} // namespace Tests::Reasoning::Gauges
