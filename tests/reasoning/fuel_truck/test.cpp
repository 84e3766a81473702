/*
 * Makes the questions of a fuel truck instance from the ranges of its variant. generate refuses
 * unusable ranges before it draws anything, takes the truck and the costs from the previous
 * question or draws them, then lets makeQuestion redraw routes until the fuel beyond the tanks
 * splits exactly into containers. checkRanges divides by the same multiples as the draw helpers,
 * so a bound changed in one has to change in the other.
 */
#include "tests/reasoning/fuel_truck/test.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QDebug>

#include "core/answers/composite_answer.h"
#include "core/answers/input_answer.h"
#include "core/answers/textual_answer.h"
#include "core/statements/composite_statement.h"
#include "core/tests/random_source.h"
#include "models/test_variant.h"
#include "tests/reasoning/fuel_truck/instructed_question.h"
#include "tests/reasoning/fuel_truck/map_statement.h"
#include "tests/reasoning/fuel_truck/question.h"
#include "tests/reasoning/fuel_truck/section.h"

using namespace Qt::StringLiterals;
using Core::Answers::CompositeAnswer;

namespace Tests::Reasoning::FuelTruck {

namespace {

using Range = std::pair<quint32, quint32>;
using SignedRange = std::pair<qint32, qint32>;

// What the variant gives to draw the instance's parameters from, as read.
struct Ranges
{
    Range tankCount;
    // 0 leaves the tanks' capacity at 0, so the containers carry the whole route.
    qint64 tankMultiple = 0;
    Range tankCapacity;
    qint64 containerMultiple = 0;
    Range barrel;
    Range bigJerrican;
    Range smallJerrican;
    qint64 costMultiple = 0;
    SignedRange flat;
    SignedRange slopping;
    SignedRange sinuous;
    SignedRange wide;
    SignedRange dangerous;
    SignedRange safe;
};

Ranges readRanges(const Models::TestVariant &variant)
{
    // Aggregate initialisation fills Ranges by position, so this list keeps the order of its
    // fields; two swapped pairs of one type would still compile.
    return { variant.parameterUIntPair("truck_tank_count"_L1), variant.longParameter("truck_tank_capacity_multiple"_L1),
        variant.parameterUIntPair("truck_tank_capacity"_L1), variant.longParameter("containers_capacity_multiple"_L1),
        variant.parameterUIntPair("barrel_capacity"_L1), variant.parameterUIntPair("big_jerrican_capacity"_L1),
        variant.parameterUIntPair("small_jerrican_capacity"_L1), variant.longParameter("cost_multiple"_L1),
        variant.parameterIntPair("flat_cost"_L1), variant.parameterIntPair("slopping_cost"_L1),
        variant.parameterIntPair("sinuous_cost"_L1), variant.parameterIntPair("wide_cost"_L1),
        variant.parameterIntPair("dangerous_cost"_L1), variant.parameterIntPair("safe_cost"_L1) };
}

bool refuse(const char *what, qint64 lo, qint64 hi, const char *why)
{
    qWarning().nospace() << "The " << what << " " << lo << ";" << hi << " " << why << ": no question is made";
    return false;
}

bool withinLitres(qint64 value, qint64 most)
{
    return value >= -most && value <= most;
}

// Every draw below is defined and every capacity positive, whatever the draws before it gave: the
// capacities are checked against the smallest container above them, the slopping cost against the
// largest flat cost.
bool checkRanges(const Ranges &r)
{
    if (r.tankCount.first > r.tankCount.second || r.tankCount.second > Test::mostTanks)
        return refuse("truck tank count", r.tankCount.first, r.tankCount.second, "is not a range within 0 to 100");
    const qint64 m = r.tankMultiple;
    // m > 0 comes before the divisions, since 0 is accepted here. Both ends are rounded down to
    // whole steps: with a multiple of 50, 120;140 is step 2 to step 2, a capacity of 100.
    if (m < 0 || m > Test::mostLitres || r.tankCapacity.second > Test::mostLitres
        || (m > 0 && r.tankCapacity.first / m > r.tankCapacity.second / m))
        return refuse("truck tank capacity", r.tankCapacity.first, r.tankCapacity.second,
            "is no range of steps of its multiple within the most litres");
    const qint64 x = r.containerMultiple;
    if (x < 1 || x > Test::mostLitres)
        return refuse("containers' capacity multiple", x, x, "is no positive step of litres");
    const qint64 barrels = r.barrel.first / x;
    const qint64 bigs = r.bigJerrican.first / x;
    const qint64 smalls = r.smallJerrican.first / x;
    if (r.barrel.second > Test::mostLitres || barrels < 1 || barrels > r.barrel.second / x)
        return refuse("barrel capacity", r.barrel.first, r.barrel.second, "gives no positive capacity");
    // barrels is the fewest steps a barrel can have, so a big jerrican has to fit in one step
    // less: steps of 5 and barrels from 50 give 10, and the big jerrican's range has to start at
    // 49 or below.
    if (bigs < 1 || bigs > std::min<qint64>(r.bigJerrican.second / x, barrels - 1))
        return refuse("big jerrican capacity", r.bigJerrican.first, r.bigJerrican.second,
            "gives no positive capacity below every barrel");
    if (smalls < 1 || smalls > std::min<qint64>(r.smallJerrican.second / x, bigs - 1))
        return refuse("small jerrican capacity", r.smallJerrican.first, r.smallJerrican.second,
            "gives no positive capacity below every big jerrican");
    const qint64 c = r.costMultiple;
    if (c < 1 || c > Test::mostCostLitres)
        return refuse("cost multiple", c, c, "is no positive step of litres");
    for (const auto &[lo, hi] : { r.flat, r.slopping, r.sinuous, r.wide, r.dangerous, r.safe }) {
        if (lo > hi || !withinLitres(lo, Test::mostCostLitres) || !withinLitres(hi, Test::mostCostLitres))
            return refuse("cost range", lo, hi, "is no range within the most litres either way");
    }
    // A flat cost of one step leaves no room for the added costs: at least one draw must be larger.
    if (r.flat.first / c < 1 || r.flat.second / c < 2)
        return refuse("flat cost", r.flat.first, r.flat.second, "gives no positive cost above one step");
    // Tests the draw that follows the largest flat cost. With steps of 5 and a flat range of 10;22
    // that cost is 20, so the slopping draw starts at 25 or higher and its range has to reach that
    // far.
    if (std::max<qint64>(c * (r.flat.second / c) + c, r.slopping.first) / c > r.slopping.second / c)
        return refuse("slopping cost", r.slopping.first, r.slopping.second, "is not above every flat cost");
    return true;
}

quint32 drawStep(Core::Tests::RandomSource &random, qint64 multiple, qint64 lo, qint64 hi)
{
    // Draws a number of steps, not of litres: 120 to 260 by 50 draws from 2 to 5 and gives 100 to
    // 250. The caller makes sure that the multiple is not 0 and the steps are not reversed.
    return quint32(multiple) * random.uniformInt(quint32(lo / multiple), quint32(hi / multiple));
}

qint32 drawCost(Core::Tests::RandomSource &random, qint32 multiple, qint32 lo, qint32 hi)
{
    // Signed division rounds toward zero, so -12 to 7 by 5 becomes -2 to 1, a cost from -10 to 5.
    return multiple * random.uniformInt(lo / multiple, hi / multiple);
}

qint32 drawAdded(Core::Tests::RandomSource &random, qint32 multiple, const SignedRange &range, qint32 limit)
{
    // Clamping both ends keeps them in order, and a range wholly beyond the limit shrinks to one
    // value: 30;40 with a limit of 12 and steps of 5 becomes 12;12, which draws 10. The limit must
    // not be negative, or std::clamp gets reversed bounds.
    return drawCost(random, multiple, std::clamp(range.first, -limit, limit), std::clamp(range.second, -limit, limit));
}

// Null when the costs were drawn mostCostDraws times without leaving room for the added costs.
std::shared_ptr<const Parameters> drawParameters(const Ranges &r, Core::Tests::RandomSource &random)
{
    auto p = std::make_shared<Parameters>();
    p->truckTankCount = qint32(random.uniformInt(r.tankCount.first, r.tankCount.second));
    if (r.tankMultiple)
        p->truckTankCapacity = qint32(drawStep(random, r.tankMultiple, r.tankCapacity.first, r.tankCapacity.second));
    const qint64 x = r.containerMultiple;
    p->barrelCapacity = qint32(drawStep(random, x, r.barrel.first, r.barrel.second));
    // A barrel drawn at 50 with steps of 5 caps the big jerrican at 45, and the small one is
    // capped below that in turn; split takes the containers in this falling order.
    p->bigJerricanCapacity = qint32(
        drawStep(random, x, r.bigJerrican.first, std::min<qint64>(r.bigJerrican.second, p->barrelCapacity - x)));
    p->smallJerricanCapacity = qint32(drawStep(
        random, x, r.smallJerrican.first, std::min<qint64>(r.smallJerrican.second, p->bigJerricanCapacity - x)));
    const auto c = qint32(r.costMultiple);
    for (int draw = 0; draw < Test::mostCostDraws; ++draw) {
        p->flatCost = drawCost(random, c, r.flat.first, r.flat.second);
        p->sloppingCost = drawCost(random, c, std::max(p->flatCost + c, r.slopping.first), r.slopping.second);
        // One step less than the cheaper base cost: 20 and 25 with steps of 5 leave 15 either way
        // for the width.
        const qint32 limit = std::min(std::abs(p->flatCost), std::abs(p->sloppingCost)) - c;
        if (limit < 1)
            continue;
        p->sinuousCost = drawAdded(random, c, r.sinuous, limit);
        p->wideCost = drawAdded(random, c, r.wide, limit);
        // The lower width cost changes the room left: with a limit of 15, -10 for sinuous and 5
        // for wide leave 5 for safety, so a flat sinuous section still costs at least 20 - 10 - 5
        // = 5.
        const qint32 secondLimit = limit + std::min(p->sinuousCost, p->wideCost);
        if (secondLimit <= 0)
            continue;
        p->dangerousCost = drawAdded(random, c, r.dangerous, secondLimit);
        p->safeCost = drawAdded(random, c, r.safe, secondLimit);
        return p;
    }
    qWarning() << "No draw of" << Test::mostCostDraws << "left room for the added costs: no question is made";
    return nullptr;
}

// The previous question's route question, through its instructions page.
const Question *routeQuestion(Core::Questions::Question *question)
{
    // generate returns some questions wrapped behind instructions, so the wrapper is tried first.
    // A null result makes generate start afresh with new parameters and full instructions.
    if (const auto *instructed = dynamic_cast<const InstructedQuestion *>(question))
        return instructed->question();
    return dynamic_cast<const Question *>(question);
}

// Ten choices of a count, "0" to "9", the right one verified.
CompositeAnswer *countAnswer(quint32 count, const QString &label)
{
    QList<Core::Answers::Answer *> choices;
    for (quint32 i = 0; i < 10; ++i)
        choices.append(new Core::Answers::TextualAnswer(QString::number(i), i == count));
    auto *answer
        = new CompositeAnswer(CompositeAnswer::wrapInCheckableAnswers, choices, CompositeAnswer::SingleChoice, 0);
    answer->label = label;
    answer->landscapeFlow = 0;
    answer->portraitFlow = 0;
    return answer;
}

struct Split
{
    quint32 barrels = 0;
    quint32 bigJerricans = 0;
    quint32 smallJerricans = 0;
};

// The containers that carry the route's fuel beyond the tanks, 9 of each at most; none for a route
// that costs nothing (an empty one), whatever an earlier route needed.
std::optional<Split> split(quint32 total, const Parameters &p)
{
    // Without this an empty route would fail the tanks test below, and a section count fixed at 0
    // could never give a question.
    if (total == 0)
        return Split {};
    const quint32 truck = quint32(p.truckTankCapacity) * quint32(p.truckTankCount);
    if (total <= truck)
        return std::nullopt;
    quint32 rest = total - truck;
    // Largest container first, each taking what it can. Tanks of 200 with containers of 50, 20 and
    // 5 turn 345 into a rest of 145: 2 barrels, then 2 big jerricans from 45, then 1 small from 5.
    Split split { rest / quint32(p.barrelCapacity) };
    rest %= quint32(p.barrelCapacity);
    split.bigJerricans = rest / quint32(p.bigJerricanCapacity);
    rest %= quint32(p.bigJerricanCapacity);
    split.smallJerricans = rest / quint32(p.smallJerricanCapacity);
    rest %= quint32(p.smallJerricanCapacity);
    // In that example 347 would leave 2 litres over and is refused. A negative sum that wrapped to
    // a huge number fails here too, by its count of barrels.
    if (split.barrels > 9 || split.bigJerricans > 9 || split.smallJerricans > 9 || rest != 0)
        return std::nullopt;
    return split;
}

} // namespace

int Test::level(quint32 lo, quint32 hi, quint32 questions, std::size_t previousCount)
{
    // Spreads the levels evenly: 1 to 3 over 10 questions grows by 3 * n / 10 rounded down, so
    // level 2 starts after 4 questions and level 3 after 7. The cap holds the level at hi once n
    // reaches questions, which must not be 0.
    const auto grown = qint64(double(previousCount) / double(questions) * double(hi - lo + 1));
    return int(std::min<qint64>(hi, lo + grown));
}

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    const auto [lo, hi] = variant->parameterUIntPair("level"_L1);
    const Range sectionCounts = variant->parameterUIntPair("section_count"_L1);
    const Ranges ranges = readRanges(*variant);
    if (lo < 1 || lo > hi || hi > 3) {
        qWarning().nospace() << "The level range " << lo << ";" << hi << " is not within 1 to 3: no question is made";
        return nullptr;
    }
    if (sectionCounts.first > sectionCounts.second || sectionCounts.second > mostSections) {
        refuse("section count", sectionCounts.first, sectionCounts.second, "is not a range within 0 to 24");
        return nullptr;
    }
    if (variant->questionsMaximum() == 0) {
        qWarning() << "No question to spread the levels over: no question is made";
        return nullptr;
    }
    if (!checkRanges(ranges))
        return nullptr;
    const int levelIndex = level(lo, hi, variant->questionsMaximum(), previousQuestions.size()) - 1;
    const Question *last = previousQuestions.empty() ? nullptr : routeQuestion(previousQuestions.back());
    // Taking over the pointer keeps the truck, the containers and the costs the same from question
    // to question; a draw happens when there is no route question to take them from.
    std::shared_ptr<const Parameters> parameters = last ? last->parameters() : drawParameters(ranges, random);
    if (!parameters)
        return nullptr;
    auto question = std::make_unique<Question>(parameters, levelIndex);
    if (!makeQuestion(*question, sectionCounts, random))
        return nullptr;
    if (last && last->levelIndex() == levelIndex)
        return question.release();
    // The full instructions go before a first question; a later one gets what its new level adds.
    return question.release()->withInstructions(!last);
}

bool makeQuestion(Question &question, std::pair<quint32, quint32> sectionCounts, Core::Tests::RandomSource &random)
{
    const Parameters &p = *question.parameters();
    auto map = std::make_unique<MapStatement>();
    // The same map is rebuilt on each try, and the question is touched only once a route splits,
    // so a failure leaves it unchanged.
    for (int route = 0; route < Test::mostRoutes; ++route) {
        const quint32 count = random.uniformInt(sectionCounts.first, sectionCounts.second);
        map->build(random, question.levelIndex(), count, p);
        const quint32 total = map->totalCost();
        const std::optional<Split> containers = split(total, p);
        if (!containers)
            continue;
        const auto containersLabel = [](quint32 capacity) {
            return QCoreApplication::translate("QObject", "Jerricans %1 L", "can be put in a truck")
                .arg(QString::number(capacity));
        };
        auto *typed = new Core::Answers::InputAnswer(QString::number(total));
        typed->numeric = true;
        auto *totalAnswer = new CompositeAnswer({ typed }, CompositeAnswer::SingleChoice, 0);
        totalAnswer->label = QCoreApplication::translate("QObject", "Total L", "total fuel to load in liters");
        totalAnswer->landscapeFlow = 0;
        totalAnswer->portraitFlow = 0;
        // release empties map, so the loop must not go round again after this; it returns below.
        question.setStatement(new Core::Statements::CompositeStatement({ map.release() }, 0));
        question.setAnswer(new CompositeAnswer(
            { countAnswer(containers->barrels,
                  QCoreApplication::translate("QObject", "Barrels %1 L", "can be put in a truck")
                      .arg(QString::number(quint32(p.barrelCapacity)))),
                countAnswer(containers->bigJerricans, containersLabel(quint32(p.bigJerricanCapacity))),
                countAnswer(containers->smallJerricans, containersLabel(quint32(p.smallJerricanCapacity))),
                totalAnswer },
            CompositeAnswer::MultipleChoice, 0));
        question.allowGoingToNext();
        return true;
    }
    qWarning() << "No route of" << Test::mostRoutes << "split into the containers: no question is made";
    return false;
}

} // namespace Tests::Reasoning::FuelTruck
