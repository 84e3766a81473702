/*
 * Draws figures, angles, circle strokes, polygons and arcs from seeded random sources and measures
 * the geometry they return, rather than comparing them with stored pictures. Helpers recompute the
 * property in question, such as an opening or the sense of the turns, from the returned
 * coordinates, and isPainted then confirms that rendering leaves a mark. The sweeps start a new
 * random source for each drawing, so a case can be replayed from its seed alone. The predicates on
 * pairs of lines are also fed hand-made lines on both sides of their limits.
 */
#include "tests/reasoning/laws/figure_drawing.h"

#include <QTest>

#include "core/tests/random_source.h"
#include "support/unexpected_warnings.h"
#include "tests/reasoning/laws/figure.h"

using namespace Qt::StringLiterals;
using namespace Tests::Reasoning::Laws;
using Core::Tests::RandomSource;

namespace {

// Sweeps use the seeds 0 to 299; those that also try both values of a flag make 600 drawings.
constexpr int seeds = 300;

double openingAngle(const Angle &angle)
{
    // angleTo measures one way round, from 0 up to 360, so the same opening reads 40 or 320
    // depending on which end comes first; the smaller way round is 40 for both.
    const double between = QLineF(angle.vertex, angle.first).angleTo(QLineF(angle.vertex, angle.second));
    return std::min(between, 360 - between);
}

// Five units clear of each edge of a 100 by 100 picture, with the limits themselves allowed.
bool insideStrokeMargin(QPointF point)
{
    return point.x() >= 5 && point.x() <= 95 && point.y() >= 5 && point.y() <= 95;
}

// The signs of the turns at the vertices: all alike for a convex outline.
std::pair<bool, bool> turnSigns(const QPolygon &polygon)
{
    bool left = false;
    bool right = false;
    const qsizetype n = polygon.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPoint a = polygon[i];
        // The indices wrap so that the corners at the closing edge are tested too: with five
        // vertices, i = 4 takes the vertices 4, 0 and 1.
        const QPoint b = polygon[(i + 1) % n];
        const QPoint c = polygon[(i + 2) % n];
        // The cross product of two successive edges has the sign of the turn between them: (0,0),
        // (10,0), (10,10) gives 10 * 10 - 0 * 0 = 100. Three vertices in a straight line give 0
        // and set neither flag.
        const int cross = (b.x() - a.x()) * (c.y() - b.y()) - (b.y() - a.y()) * (c.x() - b.x());
        left = left || cross > 0;
        right = right || cross < 0;
    }
    return { left, right };
}

bool insideEllipseOf(const QRectF &box, QPointF point)
{
    // Scaling by the half axes turns the ellipse into a unit circle. In the box (10, 20, 80, 50)
    // the centre is (50, 45), so (50, 70) gives 0 and 1: a point on the outline does not count as
    // inside.
    const QPointF d = point - box.center();
    const double x = d.x() / (box.width() / 2);
    const double y = d.y() / (box.height() / 2);
    return x * x + y * y < 1;
}

// The boxes are restated here instead of being read from the drawing, so moving or resizing the
// large arc means changing them as well. With arch set the box lies 20 lower.
QRectF largeEllipseBox(const Arcs &arcs)
{
    return arcs.arch ? QRectF(10, 40, 80, 50) : QRectF(10, 20, 80, 50);
}

// Counts a pixel of any opacity, so the check tells something only while the background stays
// fully transparent. An empty picture has no pixels and is not painted.
bool isPainted(const QImage &picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) != 0)
                return true;
        }
    }
    return false;
}

bool isStyle(Qt::PenStyle style)
{
    // begin and end come from separate calls, so lineStyles() must give the same container each
    // time.
    return std::find(lineStyles().begin(), lineStyles().end(), style) != lineStyles().end();
}

} // namespace

class FigureDrawingTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before each test function and again for each data row.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void randomFiguresHoldTogether()
    {
        for (int seed = 0; seed < seeds; ++seed) {
            RandomSource random(seed);
            // The counts cycle through 3, 4, 5 and 6 as the seed grows.
            const int count = 3 + seed % 4;
            const auto figure = Figure::random(random, QSize(100, 100), QMarginsF(1, 1, 1, 1), count);
            QCOMPARE(int(figure->lines.size()), count);
            for (std::size_t i = 0; i < figure->lines.size(); ++i) {
                const QLineF line = figure->lines[i].line;
                QVERIFY2(line.length() >= 35, qPrintable(QString::number(seed)));
                // Margins of 1 on a 100 by 100 picture leave the square from 1 to 99 for the ends.
                QVERIFY(QRectF(1, 1, 98, 98).contains(line.p1()) && QRectF(1, 1, 98, 98).contains(line.p2()));
                QVERIFY(isStyle(Qt::PenStyle(figure->lines[i].style)));
                for (std::size_t j = 0; j < i; ++j) {
                    const double a = foldedAngle(figure->lines[j].line, line);
                    // A pair of lines must be clearly one thing or the other. An angle of 170 is
                    // 10 from parallel and 80 from perpendicular, so it fails: neither within half
                    // a degree of one nor at least 15 from both.
                    const double fromParallel = std::min(a, 180 - a);
                    const double fromPerpendicular = std::abs(a - 90);
                    QVERIFY2(fromParallel <= 0.5 || fromPerpendicular <= 0.5
                            || (fromParallel >= 15 && fromPerpendicular >= 15),
                        qPrintable(u"seed %1: %2°"_s.arg(seed).arg(a)));
                }
            }
            QVERIFY(isPainted(figure->render()));
        }
    }

    void judgesParallelAndPerpendicularLines_data()
    {
        // Exactly 15 degrees away from parallel or perpendicular still conflicts, hence the rows
        // 15, 75 and 165. Angles past 90 show that the opposite direction of a line makes no
        // difference: 179.6 is 0.4 from parallel.
        QTest::addColumn<double>("degrees");
        QTest::addColumn<bool>("parallel");
        QTest::addColumn<bool>("perpendicular");
        QTest::addColumn<bool>("conflicting");
        QTest::newRow("0.4°") << 0.4 << true << false << false;
        QTest::newRow("179.6°") << 179.6 << true << false << false;
        QTest::newRow("0.6°") << 0.6 << false << false << true;
        QTest::newRow("15°") << 15.0 << false << false << true;
        QTest::newRow("15.5°") << 15.5 << false << false << false;
        QTest::newRow("75°") << 75.0 << false << false << true;
        QTest::newRow("74.5°") << 74.5 << false << false << false;
        QTest::newRow("90.3°") << 90.3 << false << true << false;
        QTest::newRow("270.3°") << 270.3 << false << true << false;
        QTest::newRow("104.9°") << 104.9 << false << false << true;
        QTest::newRow("105.5°") << 105.5 << false << false << false;
        QTest::newRow("165°") << 165.0 << false << false << true;
    }

    void judgesParallelAndPerpendicularLines()
    {
        QFETCH(double, degrees);
        QFETCH(bool, parallel);
        QFETCH(bool, perpendicular);
        QFETCH(bool, conflicting);
        // Far apart, so that only their directions can conflict.
        const QLineF a(0, 0, 40, 0);
        // fromPolar starts at the origin, so the angle to the first line is the given one. Once
        // moved down by 60, the line reaches up to y = 20 at most and cannot touch the first line
        // at y = 0.
        QLineF b = QLineF::fromPolar(40, degrees);
        b.translate(0, 60);
        QCOMPARE(areParallel(a, b), parallel);
        QCOMPARE(arePerpendicular(a, b), perpendicular);
        QCOMPARE(conflict(a, b), conflicting);
        // The order of the two lines must not change the verdict.
        QCOMPARE(conflict(b, a), conflicting);
    }

    void linesRunningAlongEachOtherConflict()
    {
        // Both pairs are exactly parallel, which is no conflict by direction, so the gap decides:
        // 2 is too close, 20 is not.
        QVERIFY(conflict(QLineF(10, 10, 60, 10), QLineF(10, 12, 60, 12)));
        QVERIFY(!conflict(QLineF(10, 10, 60, 10), QLineF(10, 30, 60, 30)));
    }

    void anglesAreAcuteOrObtuse()
    {
        for (int seed = 0; seed < seeds; ++seed) {
            for (const bool acute : { true, false }) {
                RandomSource random(seed);
                const Angle angle = Angle::random(random, acute);
                QVERIFY(insideStrokeMargin(angle.first) && insideStrokeMargin(angle.second));
                const double opening = openingAngle(angle);
                // The ends are whole pixels: a few degrees off the drawn opening.
                QVERIFY2(acute ? opening > 7 && opening < 83 : opening > 97 && opening < 173,
                    qPrintable(u"seed %1: %2°"_s.arg(seed).arg(opening)));
                QCOMPARE(angle.styles.size(), 2u);
                QVERIFY(isPainted(angle.render()));
            }
        }
    }

    void strokesMissOrCrossTheCircle()
    {
        for (int seed = 0; seed < seeds; ++seed) {
            for (const bool crossing : { true, false }) {
                RandomSource random(seed);
                const CircleStrokes drawing = CircleStrokes::random(random, crossing);
                const auto &circle = drawing.circle;
                QVERIFY(!CircleStrokes::intersects(circle, CircleStrokes::extension(drawing.first)));
                // For a crossing, the extension must cut even a circle shrunk by 4 on each side,
                // so merely grazing the outline is not enough.
                QCOMPARE(
                    CircleStrokes::intersects(circle.adjusted(4, 4, -4, -4), CircleStrokes::extension(drawing.second)),
                    crossing);
                // The stroke itself stays off the circle in both cases; only its extension tells
                // them apart.
                QVERIFY(!CircleStrokes::intersects(circle, drawing.second));
                for (const QLineF &stroke : { drawing.first, drawing.second })
                    QVERIFY(stroke.length() >= 35 && stroke.length() <= 65);
                QCOMPARE(CircleStrokes::extension(drawing.first).length(), 200.0);
                QVERIFY(isPainted(drawing.render()));
            }
        }
    }

    void polygonsAreConvexOrDented()
    {
        for (int seed = 0; seed < seeds; ++seed) {
            for (const bool convex : { true, false }) {
                RandomSource random(seed);
                const Polygon polygon = Polygon::random(random, convex);
                QVERIFY(polygon.vertices.size() >= 5 && polygon.vertices.size() <= 7);
                const auto [left, right] = turnSigns(polygon.vertices);
                // A convex outline turns in exactly one sense, so the inequality also rejects one
                // with no turn at all; a dented outline needs both.
                QVERIFY2(convex ? left != right : left && right, qPrintable(QString::number(seed)));
                QVERIFY(isPainted(polygon.render()));
            }
        }
    }

    void aBoxWithoutRoomForADentGivesUp()
    {
        RandomSource random(1);
        // This box covers a single whole-pixel point, so no outline fits and the call has to
        // return nothing instead of searching on.
        QCOMPARE(Polygon::concaveIn(random, QRect(50, 50, 1, 1), 1000), std::nullopt);
    }

    void smallArcsLieOutsideOrInside()
    {
        for (int seed = 0; seed < seeds; ++seed) {
            for (const bool outside : { true, false }) {
                RandomSource random(seed);
                const Arcs arcs = Arcs::random(random, outside);
                QCOMPARE(arcs.smallBoxes.size(), 2u);
                QVERIFY(std::abs(arcs.smallBoxes[0].x() - arcs.smallBoxes[1].x()) > 9);
                for (const QRectF &box : arcs.smallBoxes)
                    QVERIFY2(insideEllipseOf(largeEllipseBox(arcs), box.center()) != outside,
                        qPrintable(QString::number(seed)));
                QCOMPARE(arcs.styles.size(), 3u);
                QVERIFY(isPainted(arcs.render()));
            }
        }
    }

    void aSeedDrawsTheSamePicture()
    {
        RandomSource a(7);
        RandomSource b(7);
        QCOMPARE(Polygon::random(a, false).render(), Polygon::random(b, false).render());
        // Equal next values show that both sources were left in the same state, which equal
        // pictures alone would not prove.
        QCOMPARE(a(), b());
    }
};

QTEST_MAIN(FigureDrawingTest)
#include "figure_drawing_test.moc"
