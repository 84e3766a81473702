/*
 * Generates fuel-truck questions from fixed seeds and checks their levels, instructions, maps,
 * right answers and scores, and that unusable parameters are refused. Each test gives a KindRunner
 * a seed, a parameter map and the number of questions in the instance, then reads what comes out
 * through RouteReading; the refusal test calls generate() itself to see the null result.
 * Properties of random draws are checked over many seeds, and a failing seed can be run again.
 */
#include "tests/reasoning/fuel_truck/test.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "core/questions/composite_question.h"
#include "core/questions/statement_only_question.h"
#include "core/statements/textual_statement.h"
#include "models/test_variant.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/unexpected_warnings.h"
#include "tests/reasoning/fuel_truck/route_reading.h"
#include "tests/reasoning/fuel_truck/section.h"

using namespace Qt::StringLiterals;
using Tests::Reasoning::FuelTruck::Parameters;
using Tests::Reasoning::FuelTruck::Test;
using TestSupport::KindRunner;

namespace {

// The text of the instructions page before the question, empty without one.
QString page(Core::Questions::Question *question)
{
    // A question with a page is a composite whose first child holds only the instructions; a
    // question that is no composite has no page.
    auto *composite = dynamic_cast<Core::Questions::CompositeQuestion *>(question);
    if (!composite)
        return {};
    const auto *first = qobject_cast<Core::Questions::StatementOnlyQuestion *>(composite->childQuestions().at(0));
    return qobject_cast<Core::Statements::TextualStatement *>(first->statement())->text();
}

// Gives a reference to the question's record, not a copy, so use it only while the question is
// alive.
const Parameters &drawn(Core::Questions::Question *question)
{
    return *RouteReading::route(question)->parameters();
}

// Opening sentences of the later levels' pages. A change of wording in the instructions has to be
// repeated here.
const QString levelOneStill = u"The instructions of level 1 still apply."_s;
const QString levelsOneAndTwoStill = u"The instructions of levels 1 and 2 still apply."_s;

} // namespace

class FuelTruckTest : public QObject
{
    Q_OBJECT

private slots:
    // The pages write numbers through the default locale, and the tests expect forms such as
    // "1,500". Without a fixed locale the result would depend on the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Qt Test calls this before each test function and each data row, so a test that provokes a
    // warning has to announce it with ignoreMessage().
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void levelsRiseOverTheInstance_data()
    {
        QTest::addColumn<QString>("levels");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("1 to 3 over 12") << u"1;3"_s << 12 << QList<int> { 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3 };
        // When the questions don't divide evenly, the earlier levels take the extra ones: 4 over
        // three levels gives 2, 1 and 1, and 5 over two levels gives 3 and 2.
        QTest::newRow("1 to 3 over 4") << u"1;3"_s << 4 << QList<int> { 1, 1, 2, 3 };
        QTest::newRow("2 to 3 over 5") << u"2;3"_s << 5 << QList<int> { 2, 2, 2, 3, 3 };
        QTest::newRow("2 alone") << u"2;2"_s << 3 << QList<int> { 2, 2, 2 };
    }

    void levelsRiseOverTheInstance()
    {
        QFETCH(QString, levels);
        QFETCH(int, questions);
        QFETCH(QList<int>, expected);
        Test kind;
        // The instance length goes to the runner because the levels are spread over it. Asking
        // next() for the same number then shows the whole spread.
        KindRunner runner(kind, 5, RouteReading::parameters({ { u"level"_s, levels } }), quint32(questions));
        QList<int> shown;
        // levelIndex() counts from 0, while the parameter and the expected lists count from 1.
        for (auto *question : runner.next(std::size_t(questions)))
            shown.append(RouteReading::route(question)->levelIndex() + 1);
        QCOMPARE(shown, expected);
    }

    // All instructions come first; each new level brings its own page, with only what it adds.
    void instructionsComeAtEachNewLevel()
    {
        Test kind;
        KindRunner runner(kind, 8, RouteReading::parameters(), 12);
        const auto questions = runner.next(12);
        QCOMPARE(questions.size(), std::size_t(12));
        // Twelve questions over three levels make four of each, so a new level begins at 0, 4 and
        // 8, and the other questions must have no page.
        for (std::size_t i = 0; i < questions.size(); ++i)
            QCOMPARE(!page(questions[i]).isEmpty(), i == 0 || i == 4 || i == 8);
        // The values drawn for the first question serve for the later pages too, which holds
        // because the whole instance shares one record, as the loop at the end checks.
        const Parameters &p = drawn(questions[0]);
        const QString first = page(questions[0]);
        // What the map's arrows are, then the truck (its plural is the translation's: see the scene test).
        QVERIFY(first.startsWith(u"The map shows the truck's route as arrows"_s));
        QVERIFY(first.contains(u"<br><br>The truck has <b>%1</b> tank"_s.arg(p.truckTankCount)));
        QVERIFY(first.contains(u" of <b>%1 L</b> each.<br><br>"_s.arg(p.truckTankCapacity)));
        QVERIFY(first.contains(u"flat</i> (cost of <b>%1 L</b>"_s.arg(p.flatCost)));
        QVERIFY(first.contains(u"src=\"qrc:/tests/43d12145-96eb-49a6-91d7-bd1bca5f3426/arrow_normal_black.png\""_s));
        QVERIFY(first.endsWith(u"<br><br>"_s));
        // A page must not give away what a later level adds.
        QVERIFY(!first.contains(u"wide"_s));
        const QString second = page(questions[4]);
        QVERIFY(second.startsWith(levelOneStill + u"<br><br>The sections"_s));
        QVERIFY(second.contains(u"<i>wide</i> (additional cost of <b>%1</b>"_s.arg(
            p.wideCost < 0 ? u"\u2212 %1 L"_s.arg(-p.wideCost) : u"+ %1 L"_s.arg(p.wideCost))));
        // The truck was described on the first page and is not described again.
        QVERIFY(!second.contains(u"The truck has"_s));
        QVERIFY(page(questions[8]).startsWith(levelsOneAndTwoStill + u"<br><br>The sections"_s));
        QVERIFY(page(questions[8]).contains(u"<i>dangerous</i>"_s));
        // One record for the whole instance.
        for (auto *question : questions)
            QCOMPARE(RouteReading::route(question)->parameters(), RouteReading::route(questions[0])->parameters());
    }

    // With no level 1 question before it, the first page has to carry the text of level 1 as well
    // as what level 2 adds, in that order.
    void aLaterFirstLevelGetsTheFullText()
    {
        Test kind;
        KindRunner runner(kind, 3, RouteReading::parameters({ { u"level"_s, u"2;2"_s } }), 4);
        const auto questions = runner.next(4);
        const QString first = page(questions[0]);
        QVERIFY(first.startsWith(u"The map shows"_s) && first.contains(u"The truck has"_s));
        QVERIFY(first.contains(u"<br><br>"_s + levelOneStill
            + u"<br><br>The sections through which the truck passes can be <i>wide</i>"_s));
        QVERIFY(!first.contains(u"dangerous"_s));
        // The level stays at 2 for the whole instance, so no further page is due.
        for (std::size_t i = 1; i < questions.size(); ++i)
            QVERIFY(page(questions[i]).isEmpty());
    }

    // Every question's route is one the tanks and at most 9 containers of each size carry exactly, and
    // the total asked is the route's whole fuel, tanks included.
    void acceptedRoutesSplitExactly()
    {
        Test kind;
        int withContainers = 0;
        for (quint64 seed = 1; seed <= 40; ++seed) {
            KindRunner runner(kind, seed, RouteReading::parameters(), 12);
            for (auto *question : runner.next(12)) {
                const Parameters &p = drawn(question);
                quint32 total = 0;
                // Adds up the costs from the map itself, so the expected total doesn't depend on
                // the answer being checked.
                for (const auto &[point, section] : RouteReading::map(question)->sections())
                    total += section.cost();
                QCOMPARE(RouteReading::total(question)->trueAnswers(), QStringList { QString::number(total) });
                const auto counts = RouteReading::rightCounts(question);
                // Also proves that exactly one box is right in each group, since rightCounts()
                // goes negative for none or several.
                for (const int count : counts)
                    QVERIFY(count >= 0 && count <= 9);
                // Widened before multiplying, so that the product can't overflow 32 bits.
                const auto truck = qint64(p.truckTankCapacity) * p.truckTankCount;
                // Strictly more: a route that the tanks alone could cover is not accepted, so at
                // least one container is needed.
                QVERIFY(qint64(total) > truck);
                // For example, two tanks of 10 L with one barrel of 50, one big jerrican of 25 and
                // two small ones of 5 make 20 + 50 + 25 + 10 = 105 L.
                QCOMPARE(truck + qint64(counts[0]) * p.barrelCapacity + qint64(counts[1]) * p.bigJerricanCapacity
                        + qint64(counts[2]) * p.smallJerricanCapacity,
                    qint64(total));
                withContainers += counts[0] + counts[1] + counts[2] > 0;
            }
        }
        // Fails if the runner gave no questions at all, in which case the checks in the loop would
        // have passed without testing anything.
        QVERIFY(withContainers > 0);
    }

    // Whatever the instance draws from the defaults, some route splits: a small jerrican of 5 litres
    // takes any remainder that the costs, all multiples of 5, leave.
    void everyInstanceOfTheDefaultsHasRoutes()
    {
        Test kind;
        for (quint64 seed = 1; seed <= 100; ++seed) {
            // Level 3 throughout, where widths and safeties may both change the costs, so the
            // first question already draws on every kind of cost.
            KindRunner runner(kind, seed, RouteReading::parameters({ { u"level"_s, u"3;3"_s } }), 12);
            QVERIFY(runner.next());
        }
    }

    void sectionKindsFollowTheLevel()
    {
        Test kind;
        for (quint64 seed = 1; seed <= 10; ++seed) {
            KindRunner runner(kind, seed, RouteReading::parameters(), 12);
            for (auto *question : runner.next(12)) {
                const int levelIndex = RouteReading::route(question)->levelIndex();
                for (const auto &[point, section] : RouteReading::map(question)->sections()) {
                    // Each line is an implication written with "or": below level 2 the width must
                    // be normal, below level 3 the safety must be. From those levels on other
                    // kinds are allowed but not required, as a route may happen to have none.
                    QVERIFY(levelIndex >= 1 || section.width == Tests::Reasoning::FuelTruck::Width::Normal);
                    QVERIFY(levelIndex >= 2 || section.safety == Tests::Reasoning::FuelTruck::Safety::Normal);
                }
            }
        }
    }

    void drawsTheParametersInSteps_data()
    {
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QList<int>>("values");
        // Routes of 16 to 20 sections cost more than the largest tank holds.
        QTest::newRow("tank capacity") << QVariantMap { { u"truck_tank_capacity_multiple"_s, 50 },
            { u"truck_tank_capacity"_s, u"100;300"_s }, { u"truck_tank_count"_s, u"1;1"_s },
            { u"section_count"_s, u"16;20"_s }, { u"flat_cost"_s, u"20;25"_s }, { u"slopping_cost"_s, u"25;30"_s } }
                                       << u"truckTankCapacity"_s << QList<int> { 100, 150, 200, 250, 300 };
        // Steps of 5 in 5;30 would give 5 to 30, but a slope must cost more than the flat 10, so 5
        // and 10 are never drawn.
        QTest::newRow("slopping above flat")
            << QVariantMap { { u"flat_cost"_s, u"10;10"_s }, { u"slopping_cost"_s, u"5;30"_s } } << u"sloppingCost"_s
            << QList<int> { 15, 20, 25, 30 };
        // Flat 20 and slopping 25 leave 15 litres either way for the added costs; a sinuous cost of
        // -15 would leave none for the safeties, and the costs are drawn again.
        QTest::newRow("added cost cut to the limit") << QVariantMap { { u"flat_cost"_s, u"20;20"_s },
            { u"slopping_cost"_s, u"25;25"_s }, { u"sinuous_cost"_s, u"-50;50"_s }, { u"wide_cost"_s, u"20;20"_s } }
                                                     << u"sinuousCost"_s << QList<int> { -10, -5, 0, 5, 10, 15 };
    }

    void drawsTheParametersInSteps()
    {
        QFETCH(QVariantMap, changes);
        QFETCH(QString, field);
        QFETCH(QList<int>, values);
        Test kind;
        QSet<int> seen;
        // One instance per seed, and its first question is enough because the draw is shared by
        // the instance. There must be enough seeds for each expected value to turn up at least
        // once.
        for (quint64 seed = 1; seed <= 200; ++seed) {
            KindRunner runner(kind, seed, RouteReading::parameters(changes), 3);
            const Parameters &p = drawn(runner.next());
            // Any field name other than these two reads the sinuous cost, so a row for another
            // field needs its own branch here.
            seen.insert(field == "truckTankCapacity"_L1 ? p.truckTankCapacity
                    : field == "sloppingCost"_L1        ? p.sloppingCost
                                                        : p.sinuousCost);
        }
        // Equality of the sets checks both ways: no value outside the list was drawn, and none in
        // the list was missed.
        QCOMPARE(seen, QSet<int>(values.cbegin(), values.cend()));
    }

    // The labels write the capacities as bare digits, the instructions through the locale.
    void labelsWriteBareCapacities()
    {
        Test kind;
        // Ranges with equal ends fix the capacities, and 1500 and 1000 are large enough for a
        // thousands separator to show. Tanks of 0 L leave the whole cost of the route to the
        // containers.
        KindRunner runner(kind, 2,
            RouteReading::parameters(
                { { u"containers_capacity_multiple"_s, 500 }, { u"barrel_capacity"_s, u"1500;1500"_s },
                    { u"big_jerrican_capacity"_s, u"1000;1000"_s }, { u"small_jerrican_capacity"_s, u"500;500"_s },
                    { u"cost_multiple"_s, 250 }, { u"flat_cost"_s, u"500;750"_s },
                    { u"slopping_cost"_s, u"750;1000"_s }, { u"truck_tank_capacity"_s, u"0;0"_s } }),
            3);
        auto *question = runner.next();
        QVERIFY(question);
        // The label belongs to the composite around each part's boxes or input, not to the boxes
        // themselves.
        const auto labelOf = [question](int part) {
            return qobject_cast<Core::Answers::CompositeAnswer *>(RouteReading::parts(question).at(part))->label;
        };
        QCOMPARE(labelOf(0), u"Barrels 1500 L"_s);
        QCOMPARE(labelOf(1), u"Jerricans 1000 L"_s);
        QCOMPARE(labelOf(2), u"Jerricans 500 L"_s);
        QCOMPARE(labelOf(3), u"Total L"_s);
        // The same capacity as in the first label, here with the separator of the locale set in
        // initTestCase().
        QVERIFY(page(question).contains(u"<i>barrels</i> of <b>1,500 L</b>"_s));
    }

    void anEmptyRouteNeedsNothing()
    {
        Test kind;
        // Zero sections is a valid range, unlike the reversed or oversized ones refused below.
        KindRunner runner(kind, 4, RouteReading::parameters({ { u"section_count"_s, u"0;0"_s } }), 3);
        for (auto *question : runner.next(3)) {
            QVERIFY(RouteReading::map(question)->sections().empty());
            // The box "0" must be right in each group; a group without a right box would give -1.
            // This is the one case where the total, 0, is less than the tanks hold, so the rule
            // that a route needs more than the tanks doesn't apply.
            QCOMPARE(RouteReading::rightCounts(question), (std::array<int, 3> { 0, 0, 0 }));
            QCOMPARE(RouteReading::total(question)->trueAnswers(), QStringList { u"0"_s });
        }
    }

    void scoresTheWholeAnswer()
    {
        Test kind;
        KindRunner runner(kind, 6, RouteReading::parameters(), 4);
        const auto questions = runner.next(4);
        QVERIFY(TestSupport::Candidate::answerRightly(questions[0]));
        // The whole answer is worth a single point, however many parts it has.
        QCOMPARE(TestSupport::Candidate::complete(questions[0]).score, 1);
        QCOMPARE(TestSupport::Candidate::complete(questions[0]).maxScore, 1U);
        QVERIFY(TestSupport::Candidate::answerWrongly(questions[1]));
        QCOMPARE(TestSupport::Candidate::complete(questions[1]).score, 0);
        // One part wrong loses the question: a count, or the total typed without the tanks.
        QVERIFY(TestSupport::Candidate::answerRightly(questions[2]));
        auto boxes = RouteReading::choices(questions[2], 2);
        // Needs exactly one right box in the group, as a negative count would be used as an index
        // below.
        const int right = RouteReading::rightCounts(questions[2])[2];
        boxes[right]->setCheckState(Qt::Unchecked);
        // Moves the tick to the next count, and from 9 round to 0. One box stays ticked, so the
        // wrong count is the only mistake.
        boxes[(right + 1) % 10]->setCheckState(Qt::Checked);
        QCOMPARE(TestSupport::Candidate::complete(questions[2]).score, 0);
        QVERIFY(TestSupport::Candidate::answerRightly(questions[3]));
        const Parameters &p = drawn(questions[3]);
        const auto *total = RouteReading::total(questions[3]);
        // Everything else stays right. With a total of 105 L and two tanks of 10 L, this types 85.
        RouteReading::total(questions[3])
            ->setUserInput(QString::number(
                total->trueAnswers().at(0).toLongLong() - qint64(p.truckTankCapacity) * p.truckTankCount));
        QCOMPARE(TestSupport::Candidate::complete(questions[3]).score, 0);
    }

    // Each row changes the defaults just enough to be refused. The reason is a piece of the
    // expected warning, mostly the name of the parameter and its range as it was read.
    void refusesWhatCannotBeAsked_data()
    {
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("reason");
        QTest::newRow("level 0") << QVariantMap { { u"level"_s, u"0;2"_s } } << 5 << u"level range 0;2"_s;
        QTest::newRow("level 4") << QVariantMap { { u"level"_s, u"1;4"_s } } << 5 << u"level range 1;4"_s;
        QTest::newRow("levels reversed") << QVariantMap { { u"level"_s, u"3;1"_s } } << 5 << u"level range 3;1"_s;
        // The warning quotes 0;2 and not -1;2, because the -1 doesn't read as a valid number and
        // counts as 0.
        QTest::newRow("levels negative") << QVariantMap { { u"level"_s, u"-1;2"_s } } << 5 << u"level range 0;2"_s;
        QTest::newRow("no question") << QVariantMap {} << 0 << u"No question to spread"_s;
        QTest::newRow("sections reversed")
            << QVariantMap { { u"section_count"_s, u"8;4"_s } } << 5 << u"section count 8;4"_s;
        QTest::newRow("sections beyond the map")
            << QVariantMap { { u"section_count"_s, u"4;150"_s } } << 5 << u"section count 4;150"_s;
        QTest::newRow("tanks reversed") << QVariantMap { { u"truck_tank_count"_s, u"3;1"_s } } << 5
                                        << u"truck tank count 3;1"_s;
        // The largest unsigned 32-bit number still reads correctly, as the quoted range shows, so
        // it is the size that is refused and not the format.
        QTest::newRow("tanks huge") << QVariantMap { { u"truck_tank_count"_s, u"1;4294967295"_s } } << 5
                                    << u"truck tank count 1;4294967295"_s;
        QTest::newRow("tank multiple negative")
            << QVariantMap { { u"truck_tank_capacity_multiple"_s, -10 } } << 5 << u"truck tank capacity 10;15"_s;
        QTest::newRow("tank capacity huge") << QVariantMap { { u"truck_tank_capacity"_s, u"20;2000000000"_s } } << 5
                                            << u"truck tank capacity 20;2000000000"_s;
        // A multiple is a single number but is reported like a range, with the same value at both
        // ends.
        QTest::newRow("container multiple 0")
            << QVariantMap { { u"containers_capacity_multiple"_s, 0 } } << 5 << u"containers' capacity multiple 0;0"_s;
        QTest::newRow("container multiple negative") << QVariantMap { { u"containers_capacity_multiple"_s, -5 } } << 5
                                                     << u"containers' capacity multiple -5;-5"_s;
        // With steps of 5, the only capacity in 0;4 is 0.
        QTest::newRow("barrel of 0") << QVariantMap { { u"barrel_capacity"_s, u"0;4"_s } } << 5
                                     << u"barrel capacity 0;4"_s;
        QTest::newRow("barrels reversed")
            << QVariantMap { { u"barrel_capacity"_s, u"60;50"_s } } << 5 << u"barrel capacity 60;50"_s;
        QTest::newRow("big jerrican of 0")
            << QVariantMap { { u"big_jerrican_capacity"_s, u"0;25"_s } } << 5 << u"big jerrican capacity 0;25"_s;
        // A range is also held against the defaults left in place: here the top, 70, is above the
        // default barrel's 60.
        QTest::newRow("big jerrican above the barrel")
            << QVariantMap { { u"big_jerrican_capacity"_s, u"50;70"_s } } << 5 << u"big jerrican capacity 50;70"_s;
        QTest::newRow("small jerrican of 0")
            << QVariantMap { { u"small_jerrican_capacity"_s, u"0;0"_s } } << 5 << u"small jerrican capacity 0;0"_s;
        QTest::newRow("small jerrican above the big one")
            << QVariantMap { { u"small_jerrican_capacity"_s, u"20;30"_s } } << 5 << u"small jerrican capacity 20;30"_s;
        QTest::newRow("cost multiple 0") << QVariantMap { { u"cost_multiple"_s, 0 } } << 5 << u"cost multiple 0;0"_s;
        QTest::newRow("cost multiple negative")
            << QVariantMap { { u"cost_multiple"_s, -5 } } << 5 << u"cost multiple -5;-5"_s;
        // Text that isn't a number reads as 0, so this ends in the same refusal as a multiple of
        // 0, after a warning about the value itself.
        QTest::newRow("cost multiple not a number")
            << QVariantMap { { u"cost_multiple"_s, u"many"_s } } << 5 << u"cost multiple 0;0"_s;
        QTest::newRow("flat cost of 0") << QVariantMap { { u"flat_cost"_s, u"0;15"_s } } << 5 << u"flat cost 0;15"_s;
        QTest::newRow("flat cost negative")
            << QVariantMap { { u"flat_cost"_s, u"-20;-10"_s } } << 5 << u"flat cost -20;-10"_s;
        // With steps of 5 this range holds just 5, a single step. A flat cost of 10, two steps, is
        // accepted in the draw test above.
        QTest::newRow("flat cost of one step")
            << QVariantMap { { u"flat_cost"_s, u"5;9"_s } } << 5 << u"flat cost 5;9"_s;
        QTest::newRow("cost huge") << QVariantMap { { u"slopping_cost"_s, u"15;2147483647"_s } } << 5
                                   << u"cost range 15;2147483647"_s;
        // A low end under the flat cost is no obstacle in itself, as 5;30 over a flat 10 is
        // accepted above. Here the top, 15, is no higher than the top of the default flat cost.
        QTest::newRow("slopping not above flat")
            << QVariantMap { { u"slopping_cost"_s, u"5;15"_s } } << 5 << u"slopping cost 5;15"_s;
        QTest::newRow("added cost reversed")
            << QVariantMap { { u"wide_cost"_s, u"10;-10"_s } } << 5 << u"cost range 10;-10"_s;
        // The widths always take all the room left: the safeties never get any.
        QTest::newRow("no room for the safeties") << QVariantMap { { u"flat_cost"_s, u"10;10"_s },
            { u"slopping_cost"_s, u"15;15"_s }, { u"sinuous_cost"_s, u"-5;-5"_s } }
                                                  << 5 << u"left room for the added costs"_s;
        // The tanks always hold more than the longest route costs.
        QTest::newRow("no route beyond the tanks")
            << QVariantMap { { u"truck_tank_count"_s, u"100;100"_s }, { u"truck_tank_capacity"_s, u"90000;90000"_s } }
            << 5 << u"split into the containers"_s;
    }

    void refusesWhatCannotBeAsked()
    {
        QFETCH(QVariantMap, changes);
        QFETCH(int, questions);
        QFETCH(QString, reason);
        Test kind;
        KindRunner runner(kind, 3, RouteReading::parameters(changes), quint32(questions));
        // The variant's own word on a value that does not read as a number comes first.
        if (changes.value(u"level"_s) == u"-1;2"_s || changes.value(u"cost_multiple"_s) == u"many"_s)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^The parameter .* is not a"_s));
        // Must be set before generate() runs. It lets the warning past the check in init(), and it
        // also fails the test if the warning never comes. The reason is escaped to match
        // literally, anywhere in the message.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(reason)));
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(kind.generate(runner.variant(), runner.random(), {}), nullptr);
        // A refusal has to come quickly, even where no route can ever be found: 100 tanks of 90000
        // L hold 9,000,000 L, and the search for a costlier route must give up.
        QVERIFY2(timer.elapsed() < 1000, qPrintable(u"%1 ms"_s.arg(timer.elapsed())));
    }
};

// Runs on a QCoreApplication, without a display: the tests read the question objects and draw
// nothing.
QTEST_GUILESS_MAIN(FuelTruckTest)
#include "test_test.moc"
