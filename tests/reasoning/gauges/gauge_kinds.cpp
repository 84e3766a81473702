// The eight gauges of the dashboard. Each face lists its scales (labelled, then the finer bare ticks)
// and its coloured zones in the order they are painted.
#include <cmath>

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>

#include "core/tests/random_source.h"
#include "misc/design_colors.h"
#include "tests/reasoning/gauges/gauge.h"

using namespace Qt::StringLiterals;
using Misc::DesignColors::lightGreenColor;
using Misc::DesignColors::primaryColor;
using Misc::DesignColors::secondaryColor;
using Misc::DesignColors::yellowColor;

namespace Tests::Reasoning::Gauges {

namespace {

constexpr double zoneWidth = 7;

Dial::Zone zone(const QColor &colour, int from, int to)
{
    return { colour, zoneWidth, from, to };
}

// A face at the given angles, with the labelled scale of the given tick count and, when fineCount is
// not 0, a scale of bare ticks between them.
Dial face(double start, double end, int labelledCount, int fineCount, const Dial::LabelText &labelText)
{
    Dial dial;
    dial.setAngles(start, end);
    dial.scales.append(dial.scale(labelledCount, labelText));
    if (fineCount != 0)
        dial.scales.append(dial.scale(fineCount, Dial::noLabel, 0.90));
    return dial;
}

Dial face(double start, double end, int labelledCount, int fineCount)
{
    return face(start, end, labelledCount, fineCount, Dial::formattedLabel);
}

// Half away from zero.
int rounded(double value)
{
    return int(std::lround(value));
}

class SpeedGauge final : public SimpleGauge
{
public:
    int quantity() const override { return Speed; }
    int minimum() const override { return 0; }
    int maximum() const override { return 240; }
    int step() const override { return 5; }

    Dial dial() const override
    {
        Dial dial = face(225, -45, 7, 25);
        dial.zones
            = { zone(lightGreenColor(), 75, 180), zone(yellowColor(), 180, 225), zone(secondaryColor(), 225, 230) };
        return dial;
    }
};

class BatteryGauge final : public SimpleGauge
{
public:
    int quantity() const override { return Battery; }
    int minimum() const override { return -40; }
    int maximum() const override { return 40; }
    int step() const override { return 3; }
    Dial dial() const override { return face(145, 35, 5, 9); }
};

class ClockGauge final : public SimpleGauge
{
public:
    static constexpr int hour = 3600;
    // A time this close past the same hour of the dial looks like the true one.
    static constexpr int closest = 300;

    int quantity() const override { return Clock; }
    int minimum() const override { return 0; }
    int maximum() const override { return 24 * hour; }
    int step() const override { return closest; }

    // Twelve hours apart, or a few minutes off, never what the face shows of the truth; the text may
    // still be a 24-hour time of its own.
    Reading wrongValue(Core::Tests::RandomSource &random, const Reading &truth) const override
    {
        while (true) {
            const int s = random.uniformInt(minimum(), maximum());
            if ((s / hour) % 12 != (truth.value / hour) % 12 || std::abs(truth.value % hour - s % hour) >= closest)
                return { Clock, s };
        }
    }

    // Hours and minutes; 86400 reads 24:00.
    QString format(const Reading &reading) const override
    {
        return u"%1:%2"_s.arg(reading.value / hour, 2, 10, QLatin1Char('0'))
            .arg((reading.value / 60) % 60, 2, 10, QLatin1Char('0'));
    }

    Dial dial() const override
    {
        Dial dial;
        dial.setAngles(90, -270);
        const auto minutes = [](int value) { return double((value / 60) % 60) / 60; };
        dial.needles = {
            { { 0.5, 0.5 }, primaryColor(),
                [minutes](int value, int, int) { return (minutes(value) + double((value / hour) % 12)) / 12; }, 0.6,
                5 },
            { { 0.5, 0.5 }, primaryColor(), [minutes](int value, int, int) { return minutes(value); }, 0.95, 3 },
        };
        return dial;
    }
};

class FuelGauge final : public SimpleGauge
{
public:
    int quantity() const override { return Fuel; }
    int minimum() const override { return 0; }
    int maximum() const override { return 100; }
    int step() const override { return 7; }

    QString format(const Reading &reading) const override { return u"%1 %"_s.arg(SimpleGauge::format(reading)); }

    // Empty, the quarters and full; nothing between.
    static QString label(const Reading &reading, const Gauge &)
    {
        switch (reading.value) {
        case 0:
            return u"E"_s;
        case 25:
            return u"¼"_s;
        case 50:
            return u"½"_s;
        case 75:
            return u"¾"_s;
        case 100:
            return u"F"_s;
        default:
            return {};
        }
    }

    Dial dial() const override
    {
        Dial dial = face(55, -55, 5, 0, label);
        dial.mirrored = true;
        dial.zones = { zone(secondaryColor(), 0, 20) };
        return dial;
    }
};

class TachometerGauge final : public SimpleGauge
{
public:
    int quantity() const override { return Tachometer; }
    int minimum() const override { return 500; }
    int maximum() const override { return 3500; }
    int step() const override { return 100; }

    // In hundreds, as the unit reads.
    static QString label(const Reading &reading, const Gauge &)
    {
        return QString::number(rounded(reading.value / 100.0));
    }

    Dial dial() const override
    {
        Dial dial = face(225, -45, 7, 31, label);
        dial.zones = { zone(lightGreenColor(), 1900, 2600), zone(yellowColor(), 2600, 2700),
            zone(secondaryColor(), 2700, 2800) };
        return dial;
    }
};

// Water on the left half of the square, oil mirrored on the right half.
class TemperatureGauge final : public Gauge
{
public:
    Readings minimums() const override { return { { OilTemperature, 50 }, { WaterTemperature, 40 } }; }
    Readings maximums() const override { return { { OilTemperature, 130 }, { WaterTemperature, 120 } }; }
    Readings steps() const override { return { { OilTemperature, 5 }, { WaterTemperature, 5 } }; }

    std::map<int, Dial> dials() const override
    {
        Dial oil = face(75, -75, 5, 17);
        oil.mirrored = true;
        oil.zones = { zone(lightGreenColor(), 70, 100), zone(secondaryColor(), 110, 130) };
        oil.rightIcon = QIcon(u":/icons/oil_can.svg"_s);
        Dial water = face(255, 105, 5, 17);
        water.zones = { zone(lightGreenColor(), 70, 95), zone(secondaryColor(), 100, 120) };
        water.leftIcon = QIcon(u":/icons/coolant_temperature.svg"_s);
        return { { OilTemperature, oil }, { WaterTemperature, water } };
    }
};

// A word written beside the centre line, near the bottom of the area: right of it, or left of it.
Dial::Decoration caption(const char *text, bool right)
{
    return [text, right](QPainter *painter, const QRectF &area) {
        const QRectF box = right ? QRectF(area.x() + area.width() / 2 + 8, area.y(), area.width(), 0.9 * area.height())
                                 : QRectF(area.x(), area.y(), area.width() / 2 - 8, 0.9 * area.height());
        painter->drawText(box, (right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignBottom,
            QCoreApplication::translate("Aircraft gauge unit", text));
    };
}

// Two concentric scales of one pressure: bar inside, psi outside with the only needle, which points
// at both since psi is drawn from bar.
class TirePressureGauge final : public Gauge
{
public:
    static constexpr int mostBar = 15;
    static constexpr int mostPsi = 220;

    Readings minimums() const override { return { { TirePressureBar, 0 }, { TirePressurePsi, 0 } }; }
    Readings maximums() const override { return { { TirePressureBar, mostBar }, { TirePressurePsi, mostPsi } }; }
    Readings steps() const override { return { { TirePressureBar, 1 }, { TirePressurePsi, 20 } }; }

    Readings randomValues(Core::Tests::RandomSource &random) const override
    {
        const double fraction = random.uniformInt(0, mostBar) / double(mostBar);
        return { { TirePressureBar, rounded(mostBar * fraction) }, { TirePressurePsi, rounded(mostPsi * fraction) } };
    }

    std::map<int, Dial> dials() const override
    {
        Dial bar;
        bar.colour = primaryColor();
        bar.needles.clear();
        Dial::Scale inner = bar.scale(7, Dial::formattedLabel, 0.49);
        inner.tickOuter = 0.55;
        inner.labelRadius = 0.375;
        bar.scales = { inner };
        bar.decorations = { caption(QT_TRANSLATE_NOOP("Aircraft gauge unit", "bar"), true) };
        Dial psi = face(225, -45, 3, 23);
        psi.scales.append(psi.scale(12, Dial::noLabel));
        psi.zones = { zone(secondaryColor(), 115, mostPsi) };
        psi.decorations = { caption(QT_TRANSLATE_NOOP("Aircraft gauge unit", "psi"), false) };
        return { { TirePressureBar, bar }, { TirePressurePsi, psi } };
    }
};

class TurboGauge final : public SimpleGauge
{
public:
    int quantity() const override { return TurboPressure; }
    int minimum() const override { return -100; }
    int maximum() const override { return 200; }
    int step() const override { return 10; }

    // In bar: 135 reads 1.35.
    QString format(const Reading &reading) const override
    {
        return QLocale().toString(reading.value * 0.01, 'g', 6).replace(u'-', u"\u2212 "_s);
    }

    Dial dial() const override
    {
        Dial dial = face(270, 0, 7, 13);
        dial.zones
            = { zone(lightGreenColor(), -100, -25), zone(yellowColor(), 25, 120), zone(secondaryColor(), 120, 200) };
        dial.leftIcon = QIcon(u":/icons/car_turbo.svg"_s);
        return dial;
    }
};

} // namespace

const std::array<const Gauge *, 8> &gauges()
{
    static const SpeedGauge speed;
    static const BatteryGauge battery;
    static const ClockGauge clock;
    static const FuelGauge fuel;
    static const TachometerGauge tachometer;
    static const TemperatureGauge temperature;
    static const TirePressureGauge tirePressure;
    static const TurboGauge turbo;
    static const std::array<const Gauge *, 8> all { &speed, &battery, &clock, &fuel, &tachometer, &temperature,
        &tirePressure, &turbo };
    return all;
}

} // namespace Tests::Reasoning::Gauges
