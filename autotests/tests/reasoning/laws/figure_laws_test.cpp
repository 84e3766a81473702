/*
 * Exercises the laws on figures through their factories: the sentence each gives, the items it
 * makes and the items it accepts. For types 36 to 40 a verdict holds only for the law object that
 * drew the picture, so another object of the same type refuses it. Types 41 to 43 judge the lines
 * that a figure item carries, whoever made it. Hand-made figures of two lines pin the angle
 * limits, while seeded random sources supply the drawn items and the checks on even odds.
 */
#include "tests/reasoning/laws/figure_laws.h"

#include <QTest>

#include "core/tests/random_source.h"
#include "support/unexpected_warnings.h"
#include "tests/reasoning/laws/drawn_figure_law.h"
#include "tests/reasoning/laws/figure.h"
#include "tests/reasoning/laws/figure_law.h"

using namespace Qt::StringLiterals;
using namespace Tests::Reasoning::Laws;
using Core::Tests::RandomSource;

namespace {

constexpr int seeds = 200;

// Two lines far apart at the given angle.
std::shared_ptr<Figure> twoLines(double degrees)
{
    auto figure = std::make_shared<Figure>(Figure { QSize(100, 100), QMarginsF(1, 1, 1, 1), {} });
    // Starting from (50, 60) with a length of 40, the second line stays within x 10 to 90 and y 20
    // to 100 at any angle: inside the picture and clear of the first line at y = 5.
    QLineF second = QLineF::fromPolar(40, degrees);
    second.translate(50, 60);
    figure->lines = { { QLineF(5, 5, 45, 5), Qt::SolidLine }, { second, Qt::DashLine } };
    return figure;
}

ItemPointer itemOf(std::shared_ptr<Figure> figure)
{
    return std::make_shared<FigureItem>(std::move(figure));
}

} // namespace

class FigureLawsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Through the factory of every law.
    void saysItself_data()
    {
        // A parameter of -1 marks a law that takes none; only type 43 has a number in its
        // sentence.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("parameter");
        QTest::addColumn<QString>("description");
        QTest::newRow("36") << 36 << -1 << u"Acute angles"_s;
        QTest::newRow("37") << 37 << -1 << u"Lines whose extension intercepts a circle"_s;
        QTest::newRow("38") << 38 << -1 << u"Convex polygons"_s;
        QTest::newRow("39") << 39 << -1 << u"Concave polygons"_s;
        QTest::newRow("40") << 40 << -1 << u"Arc of circles outside a large circular arc"_s;
        QTest::newRow("41") << 41 << -1 << u"Parallel lines"_s;
        QTest::newRow("42") << 42 << -1 << u"Perpendicular lines"_s;
        QTest::newRow("43") << 43 << 5 << u"Figure with 5 lines"_s;
    }

    void saysItself()
    {
        QFETCH(int, type);
        QFETCH(int, parameter);
        QFETCH(QString, description);
        const auto law = Law::create(type);
        QVERIFY(law);
        QCOMPARE(law->parameter, -1);
        // A law without parameter reports the range -1 to -1, so a loop over the range still runs
        // once and leaves the parameter at -1.
        const auto range = parameter == -1 ? std::pair(-1, -1) : std::pair(3, 6);
        QCOMPARE(law->parameterRange(), range);
        // Must come before the sentence is asked for, as the sentence of type 43 is built from it.
        law->parameter = parameter;
        QCOMPARE(law->description(), description);
    }

    void makesNoOtherType()
    {
        // The numbers just outside 36 to 43 are types of other families, which this factory must
        // refuse even though Law::create makes them.
        QVERIFY(!makeFigureLaw(35));
        QVERIFY(!makeFigureLaw(44));
    }

    void drawnItemsFollowOnlyTheLawThatDrewThem_data()
    {
        QTest::addColumn<int>("type");
        for (int type = 36; type <= 40; ++type)
            QTest::addRow("%d", type) << type;
    }

    void drawnItemsFollowOnlyTheLawThatDrewThem()
    {
        QFETCH(int, type);
        const auto law = makeFigureLaw(type);
        const auto twin = makeFigureLaw(type);
        // Type 41 looks for lines, which a drawn picture does not offer; it has to answer no
        // rather than fail on the foreign item.
        const auto figures = makeFigureLaw(41);
        int following = 0;
        for (int seed = 0; seed < seeds; ++seed) {
            RandomSource random(seed);
            const ItemPointer item = law->makeItem(random);
            // A cast to a reference throws when the item is of another kind, so a wrong item
            // cannot slip through as a null pointer.
            const auto &drawn = dynamic_cast<const DrawnFigureItem &>(*item);
            QCOMPARE(drawn.pixmap.size(), QSize(100, 100));
            QCOMPARE(law->matches(*item), drawn.following);
            QVERIFY(!twin->matches(*item));
            QVERIFY(!figures->matches(*item));
            // Adds 1 for a following item and 0 otherwise; of 200 items, 67 to 132 must follow.
            following += drawn.following;
        }
        // An even coin.
        QVERIFY(following > seeds / 3 && following < 2 * seeds / 3);
    }

    void drawnItemsOutliveTheirLaw_data() { drawnItemsFollowOnlyTheLawThatDrewThem_data(); }

    // The law that drew an item is gone, as a board drops its law while the tiles keep the items: the
    // laws made after it, one of which the allocator may well put where it lay, accept none of them.
    void drawnItemsOutliveTheirLaw()
    {
        QFETCH(int, type);
        ItemPointer following;
        // Goes on until a seed gives a following item: one that breaks the law would be refused
        // anyway and prove nothing.
        for (int seed = 0; !following; ++seed) {
            RandomSource random(seed);
            // The law is a temporary that dies at the end of this statement, while the item lives
            // on.
            ItemPointer item = makeFigureLaw(type)->makeItem(random);
            if (dynamic_cast<const DrawnFigureItem &>(*item).following)
                following = std::move(item);
        }
        // Each law is destroyed before the next one is made, which gives its memory several
        // chances to be used again.
        for (int i = 0; i < 8; ++i)
            QVERIFY(!makeFigureLaw(type)->matches(*following));
    }

    // A convex polygon breaks the law of concave ones, and a concave one that of convex ones.
    void polygonLawsDrawEachOthersBreakingPictures()
    {
        const auto convex = makeFigureLaw(38);
        const auto concave = makeFigureLaw(39);
        for (const bool following : { true, false }) {
            // Both sources start from the same seed, so the two laws make the same draws and their
            // pictures can be compared pixel by pixel.
            RandomSource a(11);
            RandomSource b(11);
            QCOMPARE(dynamic_cast<const DrawnFigureLaw &>(*convex).drawPixmap(a, following).toImage(),
                dynamic_cast<const DrawnFigureLaw &>(*concave).drawPixmap(b, !following).toImage());
        }
    }

    void figuresAreJudgedByTheirGeometry_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<bool>("parallel");
        QTest::addColumn<bool>("perpendicular");
        // The limit of half a degree holds around every multiple of 90: 180.5 is still parallel
        // and 269.6 is 0.4 short of perpendicular, whereas 0.6 is neither.
        QTest::newRow("0.4°") << 0.4 << true << false;
        QTest::newRow("180.5°") << 180.5 << true << false;
        QTest::newRow("90.3°") << 90.3 << false << true;
        QTest::newRow("269.6°") << 269.6 << false << true;
        QTest::newRow("45°") << 45.0 << false << false;
        QTest::newRow("0.6°") << 0.6 << false << false;
    }

    void figuresAreJudgedByTheirGeometry()
    {
        QFETCH(double, degrees);
        QFETCH(bool, parallel);
        QFETCH(bool, perpendicular);
        const ItemPointer item = itemOf(twoLines(degrees));
        QCOMPARE(makeFigureLaw(41)->matches(*item), parallel);
        QCOMPARE(makeFigureLaw(42)->matches(*item), perpendicular);
        const auto count = makeFigureLaw(43);
        // The count must be met exactly. Two lies below the range of 3 to 6, so matching does not
        // depend on the parameter being in range.
        count->parameter = 2;
        QVERIFY(count->matches(*item));
        count->parameter = 3;
        QVERIFY(!count->matches(*item));
    }

    void aLoneLineIsParallelToNothing()
    {
        auto figure = twoLines(0);
        // With one line left there is no pair to compare; a law that compared the line with itself
        // would find an angle of 0 and accept it.
        figure->lines.pop_back();
        QVERIFY(!makeFigureLaw(41)->matches(*itemOf(figure)));
    }

    void randomFiguresHaveThreeToSixLinesEvenly()
    {
        // Indexed by the number of lines itself, so 6 needs a seventh slot and the first three
        // stay at zero.
        std::array<int, 7> counts {};
        const auto law = makeFigureLaw(43);
        const auto drawnLaw = makeFigureLaw(36);
        for (int seed = 0; seed < seeds; ++seed) {
            RandomSource random(seed);
            const ItemPointer item = law->makeItem(random);
            const auto &figureItem = dynamic_cast<const FigureItem &>(*item);
            const auto lines = figureItem.figure->lines.size();
            QVERIFY(lines >= 3 && lines <= 6);
            ++counts[lines];
            // Set only after the item is made, so the next item is drawn while the previous count
            // is still in place; the even spread shows that makeItem does not follow it.
            law->parameter = int(lines);
            QVERIFY(law->matches(*item));
            QVERIFY(!drawnLaw->matches(*item));
            QCOMPARE(figureItem.pixmap.toImage(), figureItem.figure->render());
        }
        // An even spread gives about 50 figures for each count; more than 25 is enough to pass.
        for (std::size_t lines = 3; lines <= 6; ++lines)
            QVERIFY2(counts[lines] > seeds / 8, qPrintable(QString::number(lines)));
    }

    void equalPicturesAreEqualItemsButFiguresNeverAre()
    {
        const auto law = makeFigureLaw(36);
        RandomSource a(3);
        RandomSource b(3);
        RandomSource c(4);
        const ItemPointer first = law->makeItem(a);
        // Equality rests on the picture and not on the law: another law object with the same seed
        // makes an equal item.
        QVERIFY(first->equals(*makeFigureLaw(36)->makeItem(b)));
        QVERIFY(!first->equals(*law->makeItem(c)));
        const ItemPointer figure = itemOf(twoLines(45));
        // Not even the same object is equal to itself, so equals cannot be used to find a repeated
        // figure.
        QVERIFY(!figure->equals(*figure));
    }
};

QTEST_MAIN(FigureLawsTest)
#include "figure_laws_test.moc"
