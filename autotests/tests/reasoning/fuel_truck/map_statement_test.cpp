/*
 * Checks how a route is drawn on the map, how angles snap to the arrows' directions and what a
 * section costs. The sections are keyed by cell and carry no order, so the helpers first rebuild
 * the route from which cells touch and then compare each arrow with the line between its
 * neighbours. That works only because a route never runs beside itself. Where the start point
 * matters, a second random source of the same seed tells what was drawn for it.
 */
#include "tests/reasoning/fuel_truck/map_statement.h"

#include <QLineF>
#include <QTest>

#include "core/tests/random_source.h"
#include "support/unexpected_warnings.h"
#include "tests/reasoning/fuel_truck/section.h"

using namespace Qt::StringLiterals;
using namespace Tests::Reasoning::FuelTruck;

namespace {

using Point = MapStatement::Point;

// Diagonal neighbours count and a point does not touch itself: (3, 4) touches (4, 5) but not (5,
// 4).
bool touch(const Point &a, const Point &b)
{
    return a != b && std::abs(a.first - b.first) <= 1 && std::abs(a.second - b.second) <= 1;
}

// The sections in route order, from either end: they touch only their neighbours along the route.
QList<Point> chain(const MapStatement::Sections &sections)
{
    QList<Point> order;
    for (const auto &[point, section] : sections) {
        int neighbours = 0;
        for (const auto &[other, ignored] : sections)
            neighbours += touch(point, other);
        // An end of the route has one neighbour and a lone section has none; those in between have
        // two. Which end is found first depends on the map's order, not on the route's direction.
        if (neighbours <= 1) {
            order.append(point);
            break;
        }
    }
    while (order.size() < qsizetype(sections.size())) {
        const Point last = order.constLast();
        Point next = last;
        for (const auto &[other, ignored] : sections) {
            // Leaving out the points already taken keeps the walk from turning back, so at most
            // one candidate is left on a route that does not touch itself.
            if (touch(last, other) && !order.contains(other))
                next = other;
        }
        // Nothing left to step to: without this the loop would not end. The list comes back too
        // short, which the caller sees by its size.
        if (next == last)
            break;
        order.append(next);
    }
    return order;
}

double direction(const Point &a, const Point &b)
{
    // QLineF measures angles counter-clockwise, the arrows clockwise with 90 pointing down. From
    // (2, 2) to (2, 3) QLineF gives 270, which becomes 90; a line to the right gives 0, which
    // becomes 360.
    return snappedAngle(360 - QLineF(a.first, a.second, b.first, b.second).angle());
}

// Every section but the last points along the chord from its predecessor to its successor, the first
// to the second, the last from its predecessor: read in one of the two directions of the route.
bool pointsAlong(const MapStatement::Sections &sections, QList<Point> order)
{
    // The chain may have started at either end, so a failed first pass is repeated on the reversed
    // order.
    for (int pass = 0; pass < 2; ++pass) {
        bool along = true;
        for (qsizetype i = 0; i < order.size() && along; ++i) {
            const Point before = order.value(i - 1, order[i]);
            const Point after = i + 1 < order.size() ? order[i + 1] : order[i];
            // Needs at least two points, as the first arrow is read from order[1]. For a middle
            // one, (1, 1) before and (3, 2) after give about 26.6 degrees, which snaps to 45.
            const double expected = i == 0 ? direction(order[0], order[1])
                : i + 1 == order.size()    ? direction(before, order[i])
                                           : direction(before, after);
            // Exact comparison of doubles works here, since snapped angles are whole multiples of
            // 45.
            along = sections.at(order[i]).angle == expected;
        }
        if (along)
            return true;
        std::reverse(order.begin(), order.end());
    }
    return false;
}

} // namespace

class MapStatementTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void snapsToTheArrowsDirections_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("snapped");
        // 0 and 360 both point right yet each is kept as it is, so the two must not be taken for
        // the same value when angles are compared.
        QTest::newRow("right, from a point to itself") << 360.0 << 360.0;
        QTest::newRow("zero") << 0.0 << 0.0;
        QTest::newRow("a tie keeps the smaller") << 22.5 << 0.0;
        QTest::newRow("past the tie") << 22.6 << 45.0;
        QTest::newRow("down") << 90.0 << 90.0;
        QTest::newRow("near up") << 280.0 << 270.0;
        QTest::newRow("a tie with 360 keeps 315") << 337.5 << 315.0;
        QTest::newRow("near 360") << 350.0 << 360.0;
    }

    void snapsToTheArrowsDirections()
    {
        QFETCH(double, angle);
        QFETCH(double, snapped);
        QCOMPARE(snappedAngle(angle), snapped);
    }

    void costsByKind_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("safety");
        QTest::addColumn<quint32>("cost");
        QTest::newRow("flat") << 360.0 << int(Width::Normal) << int(Safety::Normal) << 10U;
        QTest::newRow("flat down") << 90.0 << int(Width::Normal) << int(Safety::Normal) << 10U;
        QTest::newRow("slopping") << 45.0 << int(Width::Normal) << int(Safety::Normal) << 15U;
        QTest::newRow("sinuous") << 180.0 << int(Width::Sinuous) << int(Safety::Normal) << 13U;
        QTest::newRow("wide") << 270.0 << int(Width::Wide) << int(Safety::Normal) << 6U;
        QTest::newRow("dangerous slopping") << 315.0 << int(Width::Normal) << int(Safety::Dangerous) << 20U;
        QTest::newRow("safe and wide") << 360.0 << int(Width::Wide) << int(Safety::Safe) << 4U;
    }

    void costsByKind()
    {
        QFETCH(double, angle);
        QFETCH(int, width);
        QFETCH(int, safety);
        QFETCH(quint32, cost);
        // The last six values make up the expected costs: 10 for a flat section, 15 for a diagonal
        // one, then 3 for sinuous, -4 for wide, 5 for dangerous and -2 for safe. Dangerous and
        // diagonal is 15 + 5 = 20; safe and wide is 10 - 4 - 2 = 4.
        const Parameters parameters { 1, 20, 50, 20, 5, 10, 15, 3, -4, 5, -2 };
        QCOMPARE((Section { angle, Width(width), Safety(safety), &parameters }).cost(), cost);
    }

    // Whatever the seed, the route holds its sections in the map's columns 1 to 14 and rows 1 to 9,
    // never runs beside itself, and each arrow points along it.
    void routesRunAlongThemselves_data()
    {
        QTest::addColumn<int>("levelIndex");
        QTest::addColumn<quint32>("sections");
        QTest::newRow("2 flat") << 0 << 2U;
        QTest::newRow("8 of every width") << 1 << 8U;
        QTest::newRow("24 of every kind") << 2 << 24U;
    }

    void routesRunAlongThemselves()
    {
        QFETCH(int, levelIndex);
        QFETCH(quint32, sections);
        const Parameters parameters {};
        QSet<int> widths;
        QSet<int> safeties;
        QSet<double> angles;
        for (quint64 seed = 1; seed <= 200; ++seed) {
            Core::Tests::RandomSource random(seed);
            MapStatement map;
            map.build(random, levelIndex, sections, parameters);
            // The sections are keyed by their cell, so a route crossing its own cell would leave
            // fewer than asked for.
            QCOMPARE(map.sections().size(), std::size_t(sections));
            for (const auto &[point, section] : map.sections()) {
                QVERIFY(point.first >= 1 && point.first <= 14 && point.second >= 1 && point.second <= 9);
                // A section points to the parameters given to build() and holds no copy, so they
                // must outlive any call of its cost().
                QCOMPARE(section.parameters, &parameters);
                widths.insert(int(section.width));
                safeties.insert(int(section.safety));
                angles.insert(section.angle);
            }
            const QList<Point> order = chain(map.sections());
            // A full chain shows that the route is in one piece.
            QCOMPARE(order.size(), qsizetype(sections));
            QVERIFY2(pointsAlong(map.sections(), order), qPrintable(u"seed %1"_s.arg(seed)));
        }
        // Taken over all 200 seeds: the widths vary from level index 1 on, the safeties only at 2.
        // Below that a single kind is drawn.
        QCOMPARE(widths.size(), levelIndex >= 1 ? 3 : 1);
        QCOMPARE(safeties.size(), levelIndex >= 2 ? 3 : 1);
        // All eight directions turn up, and right is always stored as 360, never as 0.
        QCOMPARE(angles, (QSet<double> { 45, 90, 135, 180, 225, 270, 315, 360 }));
    }

    void anEmptyRouteDrawsOnlyItsStart()
    {
        Core::Tests::RandomSource random(7);
        Core::Tests::RandomSource twin(7);
        MapStatement map;
        map.build(random, 2, 0, Parameters {});
        QVERIFY(map.sections().empty());
        QCOMPARE(map.totalCost(), 0U);
        // Two values are skipped for the start's column and row; the sources agree afterwards only
        // if build() drew nothing else.
        twin();
        twin();
        QCOMPARE(random(), twin());
    }

    // The start point is not a section: a one-section route may lie on it and then points right.
    void aSingleSectionMayLieOnTheStart()
    {
        bool onStart = false;
        for (quint64 seed = 1; seed <= 200 && !onStart; ++seed) {
            Core::Tests::RandomSource random(seed);
            Core::Tests::RandomSource twin(seed);
            const int x = twin.uniformInt(0, 14);
            // The start may fall in column 0 or row 0, where no section goes, so not every start
            // can hold the section.
            const Point start { x, twin.uniformInt(0, 9) };
            MapStatement map;
            map.build(random, 0, 1, Parameters {});
            QCOMPARE(map.sections().size(), std::size_t(1));
            const auto &[point, section] = *map.sections().begin();
            // The only section lies on the start or on one of the cells around it.
            QVERIFY(touch(start, point) || start == point);
            if (start == point) {
                onStart = true;
                // The direction from a point to itself comes out as 360, which is the arrow to the
                // right.
                QCOMPARE(section.angle, 360.0);
            }
        }
        // Fails if no seed put the section on its start, since the angle would then never have
        // been checked.
        QVERIFY(onStart);
    }
};

QTEST_GUILESS_MAIN(MapStatementTest)
#include "map_statement_test.moc"
