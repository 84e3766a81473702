/*
 * Turns a variant's parameters into a question, or logs a reason and returns null. The texts are
 * read leniently into numbers, then defect checks them in an order where each test relies on the
 * earlier ones, ending with the count of situations that a search might have to visit. Only
 * parameters that pass reach makeQuestion, which gets the random source and a search budget and
 * may still find nothing.
 */
#include "tests/reasoning/tubes_and_balls/test.h"

#include <algorithm>
#include <numeric>

#include <QDebug>

#include "models/test_variant.h"
#include "tests/reasoning/tubes_and_balls/question.h"
#include "tests/reasoning/tubes_and_balls/statement.h"

using namespace Qt::StringLiterals;

namespace Tests::Reasoning::TubesAndBalls {

namespace {

// Each item in base 10; one that is no such number is a tube of capacity 0.
std::vector<quint32> capacitiesOf(const QString &text)
{
    std::vector<quint32> capacities;
    for (const QString &item : Models::TestVariant::splitStringIntoList(text)) {
        bool read = false;
        // A failed read, such as "-3" or "x", keeps its place in the list: the items "4", "x" and
        // "3" become 4, 0 and 3, and the log then shows which tube was not understood.
        const quint32 capacity = item.trimmed().toUInt(&read, 10);
        capacities.push_back(read ? capacity : 0);
    }
    return capacities;
}

QString listed(const std::vector<quint32> &capacities)
{
    QStringList items;
    for (const quint32 capacity : capacities)
        items.append(QString::number(capacity));
    return u'[' + items.join(u';') + u']';
}

// Why no question can be made of these parameters; empty when one can.
QString defect(const std::vector<quint32> &capacities, qint64 balls, MoveRange moves)
{
    // This comes first because max_element below is dereferenced, which needs at least one tube.
    if (capacities.empty() || capacities.size() > Test::mostTubes)
        return u"The tubes %1 are not 1 to %2"_s.arg(listed(capacities)).arg(Test::mostTubes);
    const quint32 widest = *std::max_element(capacities.cbegin(), capacities.cend());
    if (widest == 0 || widest > Statement::ballsShown(capacities.size())) {
        return u"The tubes %1 hold no ball or more than the %2 balls a tube shows"_s.arg(listed(capacities))
            .arg(Statement::ballsShown(capacities.size()));
    }
    // From here on the count is known to be non-negative, so the conversion to quint64 below keeps
    // its value.
    if (balls < 0 || balls > Test::mostBalls)
        return u"The ball count %1 is not within [0, %2]"_s.arg(balls).arg(Test::mostBalls);
    if (moves.min > moves.max || moves.max > Test::mostMoves)
        return u"The move range %1;%2 is not within [0, %3]"_s.arg(moves.min).arg(moves.max).arg(Test::mostMoves);
    // The 64-bit start value makes the whole sum 64-bit, so large capacities do not wrap around.
    const quint64 places = std::accumulate(capacities.cbegin(), capacities.cend(), quint64(0));
    // A move needs a ball and a free place. With a minimum of 0 moves, empty or full tubes are
    // accepted, since a situation is 0 moves away from itself.
    if (moves.min > 0 && (balls == 0 || quint64(balls) >= places))
        return u"No ball can move with %1 balls in the tubes %2"_s.arg(balls).arg(listed(capacities));
    // Last, because the limits above on tubes, capacities and balls keep this count cheap.
    if (Test::situationCount(capacities, balls) > Test::mostSituations) {
        return u"The %1 balls make more than %2 situations in the tubes %3"_s.arg(balls)
            .arg(Test::mostSituations)
            .arg(listed(capacities));
    }
    return {};
}

} // namespace

quint64 Test::situationCount(const std::vector<quint32> &capacities, qint64 ballCount)
{
    const quint64 places = std::accumulate(capacities.cbegin(), capacities.cend(), quint64(0));
    // Balls beyond the places are left out of the tubes, so the count is that of full tubes; a
    // negative count is taken as 0.
    const auto balls = std::size_t(std::clamp<qint64>(ballCount, 0, qint64(places)));
    // The ways to fill the tubes with so many balls, whatever the balls, then their orders.
    std::vector<quint64> fillings(balls + 1, 0);
    // fillings[n] is the number of ways to spread n balls over the tubes handled so far; before
    // the first tube there is one way to place none.
    fillings[0] = 1;
    for (const quint32 capacity : capacities) {
        std::vector<quint64> next(balls + 1, 0);
        // For capacities 2 and 2 and 3 balls, the first tube gives 1, 1, 1, 0 and the second 1, 2,
        // 3, 2: three balls can be split in 2 ways. The sums stop at mostSituations + 1, which is
        // enough to tell that the limit is passed.
        for (std::size_t held = 0; held <= balls; ++held) {
            for (std::size_t added = 0; added <= capacity && held + added <= balls; ++added)
                next[held + added] = std::min(mostSituations + 1, next[held + added] + fillings[held]);
        }
        fillings = std::move(next);
    }
    quint64 count = fillings[balls];
    // Multiplies by the factorial of balls, the orders within one split: 2 * 3! = 12 in the
    // example above. Stopping once the limit is passed keeps the product from overflowing, as 8!
    // alone is beyond 10000.
    for (std::size_t i = 2; i <= balls && count <= mostSituations; ++i)
        count *= i;
    return std::min(count, mostSituations + 1);
}

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &)
{
    const std::vector<quint32> capacities = capacitiesOf(variant->parameterValue("tube_sizes"_L1).toString());
    const qint64 balls = variant->longParameter("ball_count"_L1);
    const auto [min, max] = variant->parameterUIntPair("move_count"_L1);
    if (const QString why = defect(capacities, balls, { min, max }); !why.isEmpty()) {
        qWarning().noquote() << why + u": no question is made"_s;
        return nullptr;
    }
    // questionsMaximum is the divisor of the time per question below.
    if (variant->questionsMaximum() == 0) {
        qWarning() << "No question to share the time of the tubes and balls over: no question is made";
        return nullptr;
    }
    // defect has bounded balls to 0 to mostBalls, so the narrowing to quint32 loses nothing. A
    // null result is logged and handed on to the caller.
    auto *question = makeQuestion(variant->effectiveAllottedTimeMs() / variant->questionsMaximum(), capacities,
        quint32(balls), { min, max }, random, searchBudget);
    if (!question) {
        qWarning().nospace() << "No pair of situations " << min << " to " << max << " moves apart within "
                             << searchBudget << " situations searched: no question is made";
    }
    return question;
}

} // namespace Tests::Reasoning::TubesAndBalls
