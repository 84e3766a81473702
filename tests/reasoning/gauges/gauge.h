#pragma once

#include <array>
#include <map>

#include <QString>

#include "tests/reasoning/gauges/dial.h"
#include "tests/reasoning/gauges/quantity.h"

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Reasoning::Gauges {

// A dashboard gauge: the quantities it shows, their ranges, how a reading is drawn, mistaken and
// written, and the faces it is drawn with (a gauge of two quantities draws two faces in one square).
// The kinds hold no state: one shared instance of each lives for the program.
class Gauge
{
    Q_DISABLE_COPY_MOVE(Gauge)

public:
    virtual ~Gauge() = default;

    // Quantity -> smallest value, largest value, and smallest difference of a wrong reading from the
    // truth; the three have the gauge's quantities as keys.
    virtual Readings minimums() const = 0;
    virtual Readings maximums() const = 0;
    virtual Readings steps() const = 0;
    // One reading of each quantity, drawn in the order of the quantities.
    virtual Readings randomValues(Core::Tests::RandomSource &random) const;
    // A reading of the truth's quantity at least a step away from it: near an end of the range, the
    // values just beyond a step on the inner side are never drawn.
    virtual Reading wrongValue(Core::Tests::RandomSource &random, const Reading &truth) const;
    // The reading as an answer: the locale's integer, with U+2212 and a space for a negative.
    virtual QString format(const Reading &reading) const;
    virtual std::map<int, Dial> dials() const = 0;

protected:
    Gauge() = default;
};

// A gauge of one quantity.
class SimpleGauge : public Gauge
{
    Q_DISABLE_COPY_MOVE(SimpleGauge)

public:
    ~SimpleGauge() override = default;

    Readings minimums() const final;
    Readings maximums() const final;
    Readings steps() const final;
    std::map<int, Dial> dials() const final;

    virtual int quantity() const = 0;
    virtual int minimum() const = 0;
    virtual int maximum() const = 0;
    virtual int step() const = 0;
    virtual Dial dial() const = 0;

protected:
    SimpleGauge() = default;
};

// The eight gauges of the dashboard, made on first use, in this order: speed, battery, clock, fuel,
// tachometer, temperatures, tire pressures, turbo.
const std::array<const Gauge *, 8> &gauges();

} // namespace Tests::Reasoning::Gauges
