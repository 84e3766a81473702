// The eight dashboard gauges that the analogue dials show: ranges, texts, random and wrong readings,
// and the faces they describe.
#include "tests/reasoning/gauges/gauge.h"

#include <cmath>
#include <set>

#include <QLocale>
#include <QTest>

#include "core/tests/random_source.h"
#include "misc/design_colors.h"
#include "support/kind_environment.h"
#include "support/unexpected_warnings.h"
#include "tests/reasoning/gauges/face_geometry.h"

using namespace Qt::StringLiterals;
using namespace Tests::Reasoning::Gauges;

namespace {

// The values are positions in gauges(): gauge() indexes the list with them, and drawsItsReadings()
// compares its running index with TireGauge. The order here has to follow the order of that list,
// or rows would test another gauge's face.
enum GaugeIndex {
    SpeedGauge,
    BatteryGauge,
    ClockGauge,
    FuelGauge,
    TachometerGauge,
    TemperatureGauge,
    TireGauge,
    TurboGauge
};

// The result refers to the gauge that gauges() points to, so callers keep a reference and copy
// nothing.
const Gauge &gauge(int index)
{
    return *gauges().at(std::size_t(index));
}

// The labels of the face's first scale, tick by tick.
QStringList labels(int index, int quantity)
{
    // Each tick goes from its angle to a value within the quantity's range, and from there to the
    // scale's own text. Speed has 7 ticks over 0 to 240, so the third one stands at 80. The face
    // needs at least one scale, which the clock does not have.
    const Gauge &shown = gauge(index);
    // The dial stays in a local because the scale taken from it below is a reference into it.
    const Dial dial = shown.dials().at(quantity);
    const Dial::Scale &scale = dial.scales.constFirst();
    QStringList texts;
    for (const double angle : tickAngles(scale))
        texts.append(scale.labelText(
            { quantity, tickValue(scale, angle, shown.minimums().at(quantity), shown.maximums().at(quantity)) },
            shown));
    return texts;
}

} // namespace

// Most tests here are tables: Qt Test runs the function ending in _data first, then the test of
// the same name once for each row. Rows name a gauge by its index and, where it matters, one
// quantity on it, since a gauge can show two.
class GaugeTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the first test.
    void initTestCase()
    {
        // The expected texts contain the grouping comma of "2,345" and the decimal point of
        // "0.05", so the locale is fixed and the machine's own settings have no say.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The icons of the faces come from the test pack.
        QVERIFY(m_environment.packsRegistered());
    }
    // Qt Test calls this before every row of a table, not just once per test function.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Values are whole numbers in the gauge's own unit: the clock counts the seconds of a day, up
    // to 86400, and the turbo hundredths of a bar, so -100 to 200 means -1 to 2 bar.
    void measuresItsQuantities_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("unit");
        // The int() casts are needed: Qt Test checks the type of each value against its column,
        // and an enumerator does not pass for an int.
        QTest::newRow("speed") << int(SpeedGauge) << int(Speed) << 0 << 240 << 5 << u"Speed"_s << u"kmph"_s;
        QTest::newRow("battery") << int(BatteryGauge) << int(Battery) << -40 << 40 << 3 << u"Battery"_s << u"A"_s;
        QTest::newRow("clock") << int(ClockGauge) << int(Clock) << 0 << 86400 << 300 << u"Clock"_s << QString();
        QTest::newRow("fuel") << int(FuelGauge) << int(Fuel) << 0 << 100 << 7 << u"Fuel"_s << QString();
        QTest::newRow("tachometer") << int(TachometerGauge) << int(Tachometer) << 500 << 3500 << 100 << u"Tachometer"_s
                                    << u"rpm ×100"_s;
        QTest::newRow("oil") << int(TemperatureGauge) << int(OilTemperature) << 50 << 130 << 5 << u"Oil temp."_s
                             << u"°C"_s;
        QTest::newRow("water") << int(TemperatureGauge) << int(WaterTemperature) << 40 << 120 << 5 << u"Water temp."_s
                               << u"°C"_s;
        // The two tire pressures carry the unit in their name, so their unit text is empty.
        QTest::newRow("bar") << int(TireGauge) << int(TirePressureBar) << 0 << 15 << 1 << u"Tire press. (bar)"_s
                             << QString();
        QTest::newRow("psi") << int(TireGauge) << int(TirePressurePsi) << 0 << 220 << 20 << u"Tire press. (psi)"_s
                             << QString();
        QTest::newRow("turbo") << int(TurboGauge) << int(TurboPressure) << -100 << 200 << 10 << u"Turbo press."_s
                               << u"bar"_s;
    }

    void measuresItsQuantities()
    {
        QFETCH(int, index);
        QFETCH(int, quantity);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, step);
        QFETCH(QString, name);
        QFETCH(QString, unit);
        // The quantity must be one that this gauge shows, since at() looks it up as a key in each
        // of the maps.
        const Gauge &shown = gauge(index);
        QCOMPARE(shown.minimums().at(quantity), minimum);
        QCOMPARE(shown.maximums().at(quantity), maximum);
        QCOMPARE(shown.steps().at(quantity), step);
        QVERIFY(shown.dials().contains(quantity));
        QCOMPARE(compactName(quantity), name);
        QCOMPARE(unitText(quantity), unit);
    }

    void gaugesShowTheTenQuantitiesOnce()
    {
        std::set<int> quantities;
        std::size_t total = 0;
        for (const Gauge *shown : gauges()) {
            const Readings minimums = shown->minimums();
            // All four maps describe the same quantities, so a range without a step or a dial
            // without a range shows up as a difference in size.
            QCOMPARE(shown->maximums().size(), minimums.size());
            QCOMPARE(shown->steps().size(), minimums.size());
            QCOMPARE(shown->dials().size(), minimums.size());
            for (const auto &entry : minimums)
                quantities.insert(entry.first);
            total += minimums.size();
        }
        // The two checks work together: the set proves that no quantity is missing, and the total
        // that none comes twice. A quantity on two gauges would leave the set as it is but make
        // the total 11.
        QCOMPARE(total, std::size_t(10));
        QCOMPARE(quantities, (std::set<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
        // Numbers just outside 0 to 9 are answered with an empty text.
        QCOMPARE(compactName(10), QString());
        QCOMPARE(unitText(-1), QString());
    }

    void writesItsReadings_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("speed") << int(SpeedGauge) << int(Speed) << 240 << u"240"_s;
        // A negative value is written with the real minus sign, U+2212, and a space, not with a
        // hyphen.
        QTest::newRow("battery, negative") << int(BatteryGauge) << int(Battery) << -40 << u"\u2212 40"_s;
        // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the 5 seconds are cut off, not
        // rounded.
        QTest::newRow("clock, seconds dropped") << int(ClockGauge) << int(Clock) << 3725 << u"01:02"_s;
        QTest::newRow("clock, midnight") << int(ClockGauge) << int(Clock) << 0 << u"00:00"_s;
        // The end of the day keeps its own text and does not wrap round to 00:00.
        QTest::newRow("clock, end of the day") << int(ClockGauge) << int(Clock) << 86400 << u"24:00"_s;
        QTest::newRow("fuel") << int(FuelGauge) << int(Fuel) << 42 << u"42 %"_s;
        // The reading is the full number of revolutions, although the ticks of the same face are
        // labelled in hundreds.
        QTest::newRow("tachometer, whole revolutions") << int(TachometerGauge) << int(Tachometer) << 2345 << u"2,345"_s;
        QTest::newRow("oil") << int(TemperatureGauge) << int(OilTemperature) << 110 << u"110"_s;
        QTest::newRow("psi") << int(TireGauge) << int(TirePressurePsi) << 29 << u"29"_s;
        // Hundredths become bars without trailing zeros: 5 gives 0.05, -50 gives 0.5 after the
        // minus sign, and 200 gives a bare 2.
        QTest::newRow("turbo, hundredths") << int(TurboGauge) << int(TurboPressure) << 5 << u"0.05"_s;
        QTest::newRow("turbo") << int(TurboGauge) << int(TurboPressure) << 135 << u"1.35"_s;
        QTest::newRow("turbo, negative") << int(TurboGauge) << int(TurboPressure) << -50 << u"\u2212 0.5"_s;
        QTest::newRow("turbo, whole") << int(TurboGauge) << int(TurboPressure) << 200 << u"2"_s;
    }

    void writesItsReadings()
    {
        QFETCH(int, index);
        QFETCH(int, quantity);
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(gauge(index).format({ quantity, value }), text);
    }

    // Each quantity in ascending order, one draw each, within its range; the tire pressures from one
    // draw, so that both faces agree.
    void drawsItsReadings()
    {
        for (quint64 seed = 1; seed <= 200; ++seed) {
            Core::Tests::RandomSource random(seed);
            // The twin has the same seed and so yields the same sequence. It is shared by all
            // gauges of one round, so a single draw too many or too few in one gauge shifts every
            // comparison after it.
            Core::Tests::RandomSource twin(seed);
            for (int index = 0; index < int(gauges().size()); ++index) {
                const Gauge &shown = gauge(index);
                const Readings readings = shown.randomValues(random);
                QCOMPARE(readings.size(), shown.minimums().size());
                if (index == TireGauge) {
                    // One draw stands for both faces: e = 7 gives 7 bar and 220 * 7 / 15 = 102.67,
                    // rounded to 103 psi.
                    const int e = twin.uniformInt(0, 15);
                    QCOMPARE(readings.at(TirePressureBar), e);
                    QCOMPARE(readings.at(TirePressurePsi), int(std::lround(220 * (e / 15.0))));
                    // The loop below would take two draws from the twin for this gauge and put it
                    // out of step.
                    continue;
                }
                // The order of the readings decides which twin draw belongs to which quantity, as
                // with oil before water.
                for (const auto &[quantity, value] : readings)
                    QCOMPARE(value, twin.uniformInt(shown.minimums().at(quantity), shown.maximums().at(quantity)));
            }
        }
    }

    void tirePressuresAgree_data()
    {
        QTest::addColumn<int>("bar");
        QTest::addColumn<int>("psi");
        // 220 * 2 / 15 is 29.33, which rounds down to 29; the other two rows are the ends of both
        // scales.
        QTest::newRow("e = 2") << 2 << 29;
        QTest::newRow("e = 15") << 15 << 220;
        QTest::newRow("e = 0") << 0 << 0;
    }

    void tirePressuresAgree()
    {
        QFETCH(int, bar);
        QFETCH(int, psi);
        bool seen = false;
        // The pressure cannot be asked for, so seeds are tried until one happens to give the
        // wanted bar value.
        for (quint64 seed = 1; seed <= 400 && !seen; ++seed) {
            Core::Tests::RandomSource random(seed);
            const Readings readings = gauge(TireGauge).randomValues(random);
            if (readings.at(TirePressureBar) == bar) {
                QCOMPARE(readings.at(TirePressurePsi), psi);
                seen = true;
            }
        }
        // Without this check, a row whose bar value never came up would pass without having
        // compared anything.
        QVERIFY(seen);
    }

    // At least a step from the truth, over the range less the values around it; near an end, the
    // values just beyond a step on the inner side never come.
    void drawsWrongValuesAStepAway_data()
    {
        // The last two columns are the smallest and the largest wrong value that can come up for
        // the truth.
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<int>("truth");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        // With a step of 7 the draw runs from 0 to 87, and every result lies above the truth, so
        // 13 is added: 13 to 100.
        QTest::newRow("fuel at 0") << int(FuelGauge) << int(Fuel) << 0 << 13 << 100;
        // With a step of 5 the draw runs from 0 to 231 and is never shifted, because even 231 + 5
        // does not exceed 240.
        QTest::newRow("speed at 240") << int(SpeedGauge) << int(Speed) << 240 << 0 << 231;
        QTest::newRow("speed at 0") << int(SpeedGauge) << int(Speed) << 0 << 9 << 240;
        // In the middle of the range both sides are reached: with a step of 3 the draws up to -3
        // stay, and those from -2 on move up by 5, to 3 and beyond.
        QTest::newRow("battery at 0") << int(BatteryGauge) << int(Battery) << 0 << -40 << 40;
        QTest::newRow("turbo at -100") << int(TurboGauge) << int(TurboPressure) << -100 << -81 << 200;
        QTest::newRow("bar at 15") << int(TireGauge) << int(TirePressureBar) << 15 << 0 << 14;
        QTest::newRow("psi at 100") << int(TireGauge) << int(TirePressurePsi) << 100 << 0 << 220;
    }

    void drawsWrongValuesAStepAway()
    {
        QFETCH(int, index);
        QFETCH(int, quantity);
        QFETCH(int, truth);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        const Gauge &shown = gauge(index);
        const int step = shown.steps().at(quantity);
        Core::Tests::RandomSource random(7);
        Core::Tests::RandomSource twin(7);
        std::set<int> drawn;
        // There are enough draws for both ends of the range to turn up, which the comparisons
        // after the loop rely on; the fixed seed makes every run the same.
        for (int i = 0; i < 3000; ++i) {
            const Reading wrong = shown.wrongValue(random, { quantity, truth });
            QCOMPARE(wrong.quantity, quantity);
            QVERIFY2(std::abs(wrong.value - truth) >= step, qPrintable(QString::number(wrong.value)));
            // The 2 * step - 1 values closer to the truth than a step are taken off the top of the
            // range. For psi at 100, with a step of 20, the draw ends at 181 instead of 220.
            int expected = twin.uniformInt(shown.minimums().at(quantity), shown.maximums().at(quantity) - 2 * step + 1);
            // Draws that would fall in the gap or above it jump over it: for psi at 100, 80 stays
            // 80, while 81 becomes 120.
            if (truth < expected + step)
                expected += 2 * step - 1;
            QCOMPARE(wrong.value, expected);
            drawn.insert(wrong.value);
        }
        // The set is sorted, so its first and last elements are the extremes.
        QCOMPARE(*drawn.begin(), lowest);
        QCOMPARE(*drawn.rbegin(), highest);
    }

    // Twelve hours apart or a few minutes off: never a time that looks like the truth on the face.
    void drawsWrongTimesThatLookWrong_data()
    {
        QTest::addColumn<int>("truth");
        // Noon is hour 0 on a twelve-hour face, the same as midnight at either end of the day.
        QTest::newRow("12:00") << 43200;
        QTest::newRow("01:00") << 3600;
        QTest::newRow("23:58") << 86280;
    }

    void drawsWrongTimesThatLookWrong()
    {
        QFETCH(int, truth);
        const Gauge &clock = gauge(ClockGauge);
        Core::Tests::RandomSource random(3);
        bool sameHourSeen = false;
        for (int i = 0; i < 3000; ++i) {
            const int wrong = clock.wrongValue(random, { Clock, truth }).value;
            QVERIFY(wrong >= 0 && wrong <= 86400);
            // The hour is taken as the dial shows it, so 01:00 and 13:00 count as the same.
            const bool sameHour = (wrong / 3600) % 12 == (truth / 3600) % 12;
            // In the same dial hour the minutes must differ by at least 300 seconds. For 01:00, a
            // wrong 13:03 would be only 180 seconds off and fail.
            QVERIFY2(!sameHour || std::abs(truth % 3600 - wrong % 3600) >= 300, qPrintable(QString::number(wrong)));
            // The texts drop the seconds, so two different values such as 3600 and 3605 would
            // still read alike.
            QVERIFY(clock.format({ Clock, wrong }) != clock.format({ Clock, truth }));
            sameHourSeen |= sameHour;
        }
        // Makes sure that the rule for equal hours was really put to the test and not skipped in
        // every draw.
        QVERIFY(sameHourSeen);
    }

    // The clock has no row, because its face has no scale to label.
    void labelsItsTicks_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("speed") << int(SpeedGauge) << int(Speed)
                               << QStringList { u"0"_s, u"40"_s, u"80"_s, u"120"_s, u"160"_s, u"200"_s, u"240"_s };
        QTest::newRow("battery") << int(BatteryGauge) << int(Battery)
                                 << QStringList { u"\u2212 40"_s, u"\u2212 20"_s, u"0"_s, u"20"_s, u"40"_s };
        // The fuel scale is marked in quarters between E and F, not in the percentages that its
        // readings use.
        QTest::newRow("fuel") << int(FuelGauge) << int(Fuel) << QStringList { u"E"_s, u"¼"_s, u"½"_s, u"¾"_s, u"F"_s };
        QTest::newRow("tachometer, in hundreds")
            << int(TachometerGauge) << int(Tachometer)
            << QStringList { u"5"_s, u"10"_s, u"15"_s, u"20"_s, u"25"_s, u"30"_s, u"35"_s };
        QTest::newRow("oil") << int(TemperatureGauge) << int(OilTemperature)
                             << QStringList { u"50"_s, u"70"_s, u"90"_s, u"110"_s, u"130"_s };
        QTest::newRow("water") << int(TemperatureGauge) << int(WaterTemperature)
                               << QStringList { u"40"_s, u"60"_s, u"80"_s, u"100"_s, u"120"_s };
        // Seven ticks over 0 to 15 are 2.5 apart, so 2.5, 7.5 and 12.5 are written as 3, 8 and 13.
        QTest::newRow("bar, halves rounded up")
            << int(TireGauge) << int(TirePressureBar)
            << QStringList { u"0"_s, u"3"_s, u"5"_s, u"8"_s, u"10"_s, u"13"_s, u"15"_s };
        QTest::newRow("psi") << int(TireGauge) << int(TirePressurePsi) << QStringList { u"0"_s, u"110"_s, u"220"_s };
        QTest::newRow("turbo") << int(TurboGauge) << int(TurboPressure)
                               << QStringList { u"\u2212 1"_s, u"\u2212 0.5"_s, u"0"_s, u"0.5"_s, u"1"_s, u"1.5"_s,
                                      u"2"_s };
    }

    void labelsItsTicks()
    {
        QFETCH(int, index);
        QFETCH(int, quantity);
        QFETCH(QStringList, texts);
        QCOMPARE(labels(index, quantity), texts);
        // The finer scales are bare ticks.
        const Dial dial = gauge(index).dials().at(quantity);
        // Starts at the second scale, the first being the labelled one; a face with a single
        // scale, like the fuel gauge, has nothing to check here.
        for (qsizetype i = 1; i < dial.scales.size(); ++i)
            QCOMPARE(
                dial.scales[i].labelText({ quantity, gauge(index).minimums().at(quantity) }, gauge(index)), QString());
    }

    // Angles, reflection, scales (tick counts and spans), zones and icons of every face.
    void describesItsFaces_data()
    {
        // Angles are in degrees, 0 to the right and 90 up, so values grow clockwise as the angle
        // falls. Tick counts include both ends, and the zone bounds are a flat list of pairs, from
        // and to.
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<QList<double>>("angles");
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<QList<int>>("tickCounts");
        QTest::addColumn<QList<int>>("zoneBounds");
        QTest::addColumn<int>("needles");
        QTest::addColumn<QString>("icons");
        // 7 ticks stand every 40 km/h and 25 every 10; the three zones are 75 to 180, 180 to 225
        // and 225 to 230.
        QTest::newRow("speed") << int(SpeedGauge) << int(Speed) << QList<double> { 225, -45 } << false
                               << QList<int> { 7, 25 } << QList<int> { 75, 180, 180, 225, 225, 230 } << 1 << u""_s;
        QTest::newRow("battery") << int(BatteryGauge) << int(Battery) << QList<double> { 145, 35 } << false
                                 << QList<int> { 5, 9 } << QList<int> {} << 1 << u""_s;
        // The angles span a full turn starting at the top, and the two needles are the hands.
        QTest::newRow("clock") << int(ClockGauge) << int(Clock) << QList<double> { 90, -270 } << false << QList<int> {}
                               << QList<int> {} << 2 << u""_s;
        // On a mirrored dial the angles are reflected in the horizontal, so a start of 55 puts
        // empty 55 degrees below it, and values grow upwards.
        QTest::newRow("fuel") << int(FuelGauge) << int(Fuel) << QList<double> { 55, -55 } << true << QList<int> { 5 }
                              << QList<int> { 0, 20 } << 1 << u""_s;
        QTest::newRow("tachometer") << int(TachometerGauge) << int(Tachometer) << QList<double> { 225, -45 } << false
                                    << QList<int> { 7, 31 } << QList<int> { 1900, 2600, 2600, 2700, 2700, 2800 } << 1
                                    << u""_s;
        QTest::newRow("oil") << int(TemperatureGauge) << int(OilTemperature) << QList<double> { 75, -75 } << true
                             << QList<int> { 5, 17 } << QList<int> { 70, 100, 110, 130 } << 1 << u"right"_s;
        QTest::newRow("water") << int(TemperatureGauge) << int(WaterTemperature) << QList<double> { 255, 105 } << false
                               << QList<int> { 5, 17 } << QList<int> { 70, 95, 100, 120 } << 1 << u"left"_s;
        QTest::newRow("bar") << int(TireGauge) << int(TirePressureBar) << QList<double> { 225, -45 } << false
                             << QList<int> { 7 } << QList<int> {} << 0 << u""_s;
        // Over 0 to 220 the three scales have a tick every 110, every 10 and every 20.
        QTest::newRow("psi") << int(TireGauge) << int(TirePressurePsi) << QList<double> { 225, -45 } << false
                             << QList<int> { 3, 23, 12 } << QList<int> { 115, 220 } << 1 << u""_s;
        QTest::newRow("turbo") << int(TurboGauge) << int(TurboPressure) << QList<double> { 270, 0 } << false
                               << QList<int> { 7, 13 } << QList<int> { -100, -25, 25, 120, 120, 200 } << 1 << u"left"_s;
    }

    void describesItsFaces()
    {
        QFETCH(int, index);
        QFETCH(int, quantity);
        QFETCH(QList<double>, angles);
        QFETCH(bool, mirrored);
        QFETCH(QList<int>, tickCounts);
        QFETCH(QList<int>, zoneBounds);
        QFETCH(int, needles);
        QFETCH(QString, icons);
        const Dial dial = gauge(index).dials().at(quantity);
        QCOMPARE((QList<double> { dial.startAngle, dial.endAngle }), angles);
        QCOMPARE(dial.mirrored, mirrored);
        QList<int> counts;
        for (const Dial::Scale &scale : dial.scales) {
            counts.append(scale.count);
            // Every scale spans the same angles as its dial; otherwise its ticks would not line up
            // with the needle.
            QCOMPARE((QList<double> { scale.startAngle, scale.endAngle }), angles);
        }
        QCOMPARE(counts, tickCounts);
        QList<int> bounds;
        for (const Dial::Zone &zone : dial.zones) {
            // Flattens the zones into the from and to pairs of the table, so their order counts as
            // well.
            bounds << zone.from << zone.to;
            QCOMPARE(zone.width, 7.0);
        }
        QCOMPARE(bounds, zoneBounds);
        QCOMPARE(dial.needles.size(), needles);
        QCOMPARE(dial.lineWidth, 2.0);
        QCOMPARE(dial.leftIcon.isNull(), icons != u"left"_s);
        QCOMPARE(dial.rightIcon.isNull(), icons != u"right"_s);
        for (const Dial::Needle &needle : dial.needles)
            QCOMPARE(needle.colour, Misc::DesignColors::primaryColor());
    }

    // The bar scale stands inside the psi one, in the primary colour; only psi has a needle.
    void nestsTheTirePressureScales()
    {
        // The map is kept in a local because the references below point into it.
        const auto dials = gauge(TireGauge).dials();
        const Dial &bar = dials.at(TirePressureBar);
        QCOMPARE(bar.colour, Misc::DesignColors::primaryColor());
        const Dial::Scale &inner = bar.scales.constFirst();
        // The radii are fractions of the face's radius: the labels sit at 0.375, further in than
        // the ticks from 0.49 to 0.55.
        QCOMPARE((QList<double> { inner.tickInner, inner.tickOuter, inner.labelRadius }),
            (QList<double> { 0.49, 0.55, 0.375 }));
        const Dial &psi = dials.at(TirePressurePsi);
        // The ticks every 20 psi begin further in than those every 10.
        QCOMPARE((QList<double> { psi.scales[1].tickInner, psi.scales[2].tickInner }), (QList<double> { 0.90, 0.84 }));
        QCOMPARE(bar.decorations.size(), 1);
        QCOMPARE(psi.decorations.size(), 1);
    }

    // The hands of the clock as fractions of a turn: the hour hand moves with the minutes.
    void turnsTheClockHands_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("hour");
        QTest::addColumn<double>("minute");
        // 12600 seconds are 3.5 hours, so the hour hand has made 3.5 / 12 of a turn and the minute
        // hand half of one.
        QTest::newRow("03:30") << 12600 << 3.5 / 12 << 0.5;
        QTest::newRow("15:30, twelve hours on") << 55800 << 3.5 / 12 << 0.5;
        QTest::newRow("00:00") << 0 << 0.0 << 0.0;
        // The 59 seconds move neither hand: both stand exactly where they do at 11:45.
        QTest::newRow("11:45:59") << 42359 << 11.75 / 12 << 0.75;
        // The end of the day comes back to 0, not to a whole turn; the comparison of doubles is
        // relative, so a 0.0 here has to be met exactly.
        QTest::newRow("24:00") << 86400 << 0.0 << 0.0;
    }

    void turnsTheClockHands()
    {
        QFETCH(int, value);
        QFETCH(double, hour);
        QFETCH(double, minute);
        const Dial dial = gauge(ClockGauge).dials().at(Clock);
        // The order of the needles matters: the hour hand, shorter and broader, comes first and
        // the minute hand second.
        QCOMPARE(dial.needles[0].fraction(value, 0, 86400), hour);
        QCOMPARE(dial.needles[0].length, 0.6);
        QCOMPARE(dial.needles[0].baseHalfAngle, 5.0);
        QCOMPARE(dial.needles[1].fraction(value, 0, 86400), minute);
        QCOMPARE(dial.needles[1].length, 0.95);
        QCOMPARE(dial.needles[1].baseHalfAngle, 3.0);
    }

private:
    // Lives as long as the test object, so it is there before initTestCase() and until the last
    // test has ended.
    TestSupport::KindEnvironment m_environment;
};

// Supplies main(), which creates the application before the test object. The .moc file has to be
// included after it because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(GaugeTest)
#include "gauge_test.moc"
