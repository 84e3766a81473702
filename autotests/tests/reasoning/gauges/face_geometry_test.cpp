// Where the parts of a gauge face go: the bands of the zones, the outline, the ticks and their values,
// and the needles.
#include "tests/reasoning/gauges/face_geometry.h"

#include <cmath>
#include <numbers>

#include <QLineF>
#include <QRectF>
#include <QTest>

#include "support/kind_environment.h"
#include "support/unexpected_warnings.h"
#include "tests/reasoning/gauges/gauge.h"

using namespace Tests::Reasoning::Gauges;

namespace {

Dial faceOf(int index, int quantity)
{
    return gauges().at(std::size_t(index))->dials().at(quantity);
}

bool closeTo(const QPointF &actual, const QPointF &expected)
{
    return (actual - expected).manhattanLength() < 1e-6;
}

} // namespace

class FaceGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    // The icons of the faces come from the test pack.
    void initTestCase() { QVERIFY(m_environment.packsRegistered()); }
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // A band runs a third of its width past both values, reflected on a mirrored face.
    void placesTheZones_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("span");
        // From about 52.7 to 35.4 degrees below the horizontal, on the right.
        QTest::newRow("fuel 0-20, mirrored") << 3 << int(Fuel) << 0 << -843 << 277;
        // 75 and 180 km/h at 140.625 and 22.5 degrees.
        QTest::newRow("speed 75-180") << 0 << int(Speed) << 0 << 2213 << -1815;
        QTest::newRow("speed 225-230") << 0 << int(Speed) << 2 << -487 << -15;
        QTest::newRow("oil 110-130, mirrored") << 5 << int(OilTemperature) << 1 << 637 << 525;
        QTest::newRow("turbo below 0") << 7 << int(TurboPressure) << 0 << 4283 << -1005;
    }

    void placesTheZones()
    {
        QFETCH(int, index);
        QFETCH(int, quantity);
        QFETCH(int, zone);
        QFETCH(int, start);
        QFETCH(int, span);
        const Gauge &gauge = *gauges().at(std::size_t(index));
        const Dial dial = faceOf(index, quantity);
        const auto arc
            = zoneArc(dial, dial.zones.at(zone), gauge.minimums().at(quantity), gauge.maximums().at(quantity));
        QCOMPARE(arc, std::make_pair(start, span));
    }

    // The outline is never reflected; the clock's is a full turn from 12 o'clock.
    void drawsTheOutline()
    {
        QCOMPARE(outlineArc(faceOf(2, Clock)), std::make_pair(1440, -5760));
        QCOMPARE(outlineArc(faceOf(3, Fuel)), std::make_pair(880, -1760));
        QCOMPARE(outlineArc(faceOf(5, WaterTemperature)), std::make_pair(4080, -2400));
    }

    void spreadsTheTicks()
    {
        const Dial psi = faceOf(6, TirePressurePsi);
        const QList<double> labelled = tickAngles(psi.scales[0]);
        QCOMPARE(labelled, (QList<double> { 225, 90, -45 }));
        // The finer scales end on the last labelled tick.
        QCOMPARE(tickAngles(psi.scales[1]).size(), 23);
        QCOMPARE(tickAngles(psi.scales[1]).constLast(), -45.0);
        QCOMPARE(tickAngles(psi.scales[2]).size(), 12);
        QCOMPARE(tickAngles(psi.scales[2]).constLast(), -45.0);
        // Counter-clockwise, a scale draws nothing.
        Dial::Scale reversed = psi.scales[0];
        std::swap(reversed.startAngle, reversed.endAngle);
        QVERIFY(tickAngles(reversed).isEmpty());
        Dial::Scale single = psi.scales[0];
        single.count = 1;
        QCOMPARE(tickAngles(single), (QList<double> { 225 }));
    }

    void readsTheTickValues_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<int>("value");
        QTest::newRow("start") << 225.0 << 0;
        QTest::newRow("2.5 rounded up") << 180.0 << 3;
        QTest::newRow("7.5 rounded up") << 90.0 << 8;
        QTest::newRow("end") << -45.0 << 15;
    }

    void readsTheTickValues()
    {
        QFETCH(double, angle);
        QFETCH(int, value);
        QCOMPARE(tickValue(faceOf(6, TirePressureBar).scales[0], angle, 0, 15), value);
    }

    // In item coordinates, y downward: 90 degrees is up, reflected down on a mirrored face.
    void pointsAtAnAngle()
    {
        const QPointF centre(100, 100);
        QVERIFY(closeTo(pointAt(centre, 90, 10, false), { 100, 90 }));
        QVERIFY(closeTo(pointAt(centre, 90, 10, true), { 100, 110 }));
        QVERIFY(closeTo(pointAt(centre, 0, 10, true), { 110, 100 }));
        QVERIFY(closeTo(pointAt(centre, 180, 10, false), { 90, 100 }));
    }

    // The tip at the needle's length from the pivot, the base near the pivot, either side.
    void shapesTheNeedles()
    {
        const QRectF area(4, 4, 184, 184);
        const Dial fuel = faceOf(3, Fuel);
        const QPolygonF empty = needleTriangle(fuel, fuel.needles[0], area, 96, 0, 0, 100);
        QCOMPARE(empty.size(), 3);
        // 0 points 55 degrees below the horizontal on the right.
        QVERIFY(closeTo(empty[0], pointAt({ 96, 96 }, -55, 0.95 * 96, false)));
        const QPolygonF full = needleTriangle(fuel, fuel.needles[0], area, 96, 100, 0, 100);
        QVERIFY(closeTo(full[0], pointAt({ 96, 96 }, 55, 0.95 * 96, false)));
        for (const QPointF &corner : { empty[1], empty[2] }) {
            QVERIFY(QLineF(corner, { 96, 96 }).length() < 6);
            QVERIFY(QLineF(corner, empty[0]).length() > 90);
        }
        // The middle of the base lies on the needle's line, cos(3 degrees) of the way back to the pivot.
        const QPointF pivot(96, 96);
        QVERIFY(
            closeTo((empty[1] + empty[2]) / 2, empty[0] + std::cos(3 * std::numbers::pi / 180) * (pivot - empty[0])));
    }

private:
    TestSupport::KindEnvironment m_environment;
};

QTEST_MAIN(FaceGeometryTest)
#include "face_geometry_test.moc"
