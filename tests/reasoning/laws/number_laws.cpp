/*
 * Holds the number laws as a table of rules rather than one class each. NumberLaw::create looks up
 * the Rule of a type and wraps it in a TableNumberLaw, which passes its current parameter to the
 * rule's functions on each call. The draw function offers candidates that may follow the law or
 * break it; the holds function alone decides which.
 */
#include <cmath>
#include <functional>

#include "core/tests/random_source.h"
#include "tests/reasoning/laws/number_law.h"
#include "tests/reasoning/laws/translatable.h"

namespace Tests::Reasoning::Laws {

namespace {

using Random = Core::Tests::RandomSource;

// Marks a rule without parameter; TableNumberLaw::description compares the range with it.
constexpr std::pair<int, int> none { -1, -1 };

// One number law: its sentence (with the parameter in "%1" where it takes one), its parameter range,
// its candidates and its rule.
struct Rule
{
    Translatable description;
    std::pair<int, int> range;
    std::function<int(Random &, int p)> draw;
    std::function<bool(const NumberValue &, int p)> holds;
};

// Reads the parameter at call time, not at construction, so one law can be given a new parameter
// between calls.
class TableNumberLaw final : public NumberLaw
{
    Q_DISABLE_COPY_MOVE(TableNumberLaw)

public:
    explicit TableNumberLaw(Rule rule)
        : m_rule(std::move(rule))
    { }
    ~TableNumberLaw() override = default;

    std::pair<int, int> parameterRange() const override { return m_rule.range; }
    QString description() const override
    {
        const QString text = m_rule.description.translated();
        // arg is skipped for sentences without "%1", as QString::arg logs a warning when there is
        // no place marker to fill.
        return m_rule.range == none ? text : text.arg(parameter);
    }
    int drawValue(Random &random) const override { return m_rule.draw(random, parameter); }
    bool holdsFor(const NumberValue &number) const override { return m_rule.holds(number, parameter); }

private:
    const Rule m_rule;
};

// For rules whose candidates don't depend on the parameter. The bounds are captured by value
// because the function outlives this call.
std::function<int(Random &, int)> uniform(int a, int b)
{
    return [a, b](Random &random, int) { return random.uniformInt(a, b); };
}

int cubed(int digit)
{
    return int(std::pow(digit, 3));
}

// Trial division up to the square root: for 97 the divisors 2 to 9 are tried, as 10 * 10 is
// already above it. 0 and 1 are not prime.
bool isPrime(int n)
{
    if (n < 2)
        return false;
    for (int d = 2; d * d <= n; ++d) {
        if (n % d == 0)
            return false;
    }
    return true;
}

// The digit at position k from the right, k = 0 for the units; the number has more than k digits.
int digitFromRight(const NumberValue &number, qsizetype k)
{
    // For 1234 and k = 2 this reads position 4 - 1 - 2 = 1 from the left, which is the 2.
    return number.digit(number.digits.size() - 1 - k);
}

// Compares each digit with its right neighbour. Equal neighbours break both directions, so 133 is
// neither increasing nor decreasing, while a single digit passes as both.
bool isMonotonic(const NumberValue &number, bool increasing)
{
    for (qsizetype k = 0; k + 1 < number.digits.size(); ++k) {
        const int a = number.digit(k);
        const int b = number.digit(k + 1);
        if (increasing ? a >= b : a <= b)
            return false;
    }
    return true;
}

// About half of the candidates are a digit followed by its cube.
int drawCubeCandidate(Random &random)
{
    // Numbers that follow the rule are too rare to leave to a plain draw. With b = 4 the digits
    // "4" and "64" are joined into 464; 8 and 9 give 8512 and 9729, above the range of the plain
    // draw below.
    if (random() % 100 < 50) {
        const int b = random.uniformInt(1, 9);
        return (QString::number(b) + QString::number(cubed(b))).toInt();
    }
    return random.uniformInt(1, 7500);
}

bool firstCubedEqualsOthers(const NumberValue &number)
{
    // 327 passes because 27 is 3 cubed. The length test comes first because a single digit has
    // nothing after it to compare.
    return number.digits.size() >= 2 && number.digits.mid(1).toInt() == cubed(number.digit(0));
}

// Three digits at least, and the one at position sum equal to the other two.
bool digitsAdd(const NumberValue &number, int a, int b, int sum)
{
    // The length is tested before any digit is read, so positions 0 to 2 exist. With a = 0, b = 2
    // and sum = 1 the number 374 passes, as 3 + 4 = 7; with a = 0, b = 1 and sum = 2 it is 347.
    return number.digits.size() > 2 && number.digit(a) + number.digit(b) == number.digit(sum);
}

// Expects a type of 17 to 35, which create has checked: the default branch stands for 35 and would
// take any other number too. The candidate ranges are chosen per rule so that they hold numbers on
// both sides of it.
Rule ruleOf(int type)
{
    switch (type) {
    case 17:
        return { QT_TRANSLATE_NOOP3("QObject", "Even numbers", "A law relative to numbers"), none, uniform(0, 999),
            [](const NumberValue &n, int) { return n.value % 2 == 0; } };
    case 18:
        return { QT_TRANSLATE_NOOP3("QObject", "Numbers that have an even digits sum", "A law relative to numbers"),
            none, uniform(10, 999), [](const NumberValue &n, int) { return n.digitSum() % 2 == 0; } };
    case 19:
        return { QT_TRANSLATE_NOOP3("QObject", "Numbers with an even first digit", "A law relative to numbers"), none,
            uniform(1, 999), [](const NumberValue &n, int) { return n.digit(0) % 2 == 0; } };
    case 20:
        return { QT_TRANSLATE_NOOP3(
                     "QObject", "Numbers where the first digit cubed equals the others", "A law relative to numbers"),
            none, [](Random &random, int) { return drawCubeCandidate(random); },
            [](const NumberValue &n, int) { return firstCubedEqualsOthers(n); } };
    case 21:
        return { QT_TRANSLATE_NOOP3("QObject", "Numbers where the first digit plus the third digit equal the second",
                     "A law relative to numbers"),
            none, uniform(100, 500), [](const NumberValue &n, int) { return digitsAdd(n, 0, 2, 1); } };
    case 22:
        return { QT_TRANSLATE_NOOP3("QObject", "Numbers where the first digit plus the second digit equal the third",
                     "A law relative to numbers"),
            none, uniform(100, 500), [](const NumberValue &n, int) { return digitsAdd(n, 0, 1, 2); } };
    case 23:
        // Comparing the remainder with 1 relies on the value not being negative, since in C++ -3 %
        // 2 is -1.
        return { QT_TRANSLATE_NOOP3("QObject", "Odd numbers", "A law relative to numbers"), none, uniform(0, 600),
            [](const NumberValue &n, int) { return n.value % 2 == 1; } };
    case 24:
        return { QT_TRANSLATE_NOOP3("QObject", "Numbers with an odd first digit", "A law relative to numbers"), none,
            uniform(10, 999), [](const NumberValue &n, int) { return n.digit(0) % 2 == 1; } };
    case 25:
        return { QT_TRANSLATE_NOOP3("QObject", "Perfect square numbers", "A law relative to numbers"), none,
            uniform(15, 200), [](const NumberValue &n, int) {
                // Rounds the root to the nearest integer and squares it again in integers, so the
                // test doesn't depend on floating-point equality: 196 gives 14 and 196 again,
                // while 200 also gives 14 but 196 is not 200.
                const int root = qRound(std::sqrt(double(n.value)));
                return n.value >= 0 && root * root == n.value;
            } };
    case 26:
        return { QT_TRANSLATE_NOOP3("QObject", "Prime numbers", "A law relative to numbers"), none, uniform(0, 100),
            [](const NumberValue &n, int) { return isPrime(n.value); } };
    case 27:
        return { QT_TRANSLATE_NOOP3("QObject", "Numbers that have a prime digits sum", "A law relative to numbers"),
            none, uniform(10, 999), [](const NumberValue &n, int) { return isPrime(n.digitSum()); } };
    // Both ends of the parameter range can be reached below 1000: 13 has the sum 4 and 699 the sum
    // 24.
    case 28:
        return { QT_TRANSLATE_NOOP3("QObject", "Numbers whose sum of digits equals %1", "A law relative to numbers"),
            { 4, 24 }, uniform(10, 999), [](const NumberValue &n, int p) { return n.digitSum() == p; } };
    // The parameter range starts at 3, so the remainder is never taken by zero. A law whose
    // parameter was left at -1 would hold for every number.
    case 29:
        return { QT_TRANSLATE_NOOP3("QObject", "Numbers that can be divided by %1", "A law relative to numbers"),
            { 3, 24 }, uniform(10, 999), [](const NumberValue &n, int p) { return n.value % p == 0; } };
    // Stopping at 150 keeps the short numbers frequent enough: up to 999, those of one digit would
    // be about one in a hundred.
    case 30:
        return { QT_TRANSLATE_NOOP3("QObject", "Numbers of %1 digits", "A law relative to numbers"), { 1, 3 },
            uniform(0, 150), [](const NumberValue &n, int p) { return n.digits.size() == p; } };
    case 31:
        return { QT_TRANSLATE_NOOP3("QObject", "Numbers that have %1 as hundreds digit", "A law relative to numbers"),
            { 0, 9 },
            // Below 1000 a hundreds digit of 0 would be a leading zero, which no number shows.
            [](Random &random, int p) { return random.uniformInt(p == 0 ? 1000 : 100, 1999); },
            [](const NumberValue &n, int p) { return n.value >= 100 && digitFromRight(n, 2) == p; } };
    case 32:
        // A tens digit of 0 first shows at 100, as in 105, so the draw for 0 leaves out the
        // two-digit numbers, none of which could follow.
        return { QT_TRANSLATE_NOOP3("QObject", "Numbers that have %1 as tens digit", "A law relative to numbers"),
            { 0, 9 }, [](Random &random, int p) { return random.uniformInt(p == 0 ? 100 : 10, 999); },
            [](const NumberValue &n, int p) { return n.value >= 10 && digitFromRight(n, 1) == p; } };
    case 33:
        return { QT_TRANSLATE_NOOP3("QObject", "Numbers that have %1 as units digit", "A law relative to numbers"),
            { 0, 9 }, uniform(0, 999), [](const NumberValue &n, int p) { return digitFromRight(n, 0) == p; } };
    case 34:
        return { QT_TRANSLATE_NOOP3(
                     "QObject", "Numbers whose successive digits are strictly increasing", "A law relative to numbers"),
            none, uniform(100, 1999), [](const NumberValue &n, int) { return isMonotonic(n, true); } };
    // Type 35. Followers are found below 1000 only: a number from 1000 to 1999 starts with 1, so
    // the next digit would have to be 0 and the one after it has nothing lower to be.
    default:
        return { QT_TRANSLATE_NOOP3(
                     "QObject", "Numbers whose successive digits are strictly decreasing", "A law relative to numbers"),
            none, uniform(100, 1999), [](const NumberValue &n, int) { return isMonotonic(n, false); } };
    }
}

} // namespace

// The range test has to come before ruleOf, whose default branch accepts any type.
std::unique_ptr<NumberLaw> NumberLaw::create(int type)
{
    if (type < firstType || type > lastType)
        return nullptr;
    return std::make_unique<TableNumberLaw>(ruleOf(type));
}

} // namespace Tests::Reasoning::Laws
