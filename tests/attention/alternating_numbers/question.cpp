/*
 * Builds a grid of distinct three-digit numbers and defines the chain over them. The constructor
 * draws the even and the odd numbers separately, pads them with empty cells, shuffles and hands
 * the grid to setCells(), which checks the first element through the predicates below.
 */
#include "tests/attention/alternating_numbers/question.h"

#include <QObject>

#include "core/tests/random_source.h"

namespace Tests::Attention::AlternatingNumbers {

namespace {

// Test::maximumNumberCount has to stay equal to this: the resize in the constructor would drop
// numbers beyond it.
constexpr std::size_t gridCells = 45;

// count different numbers of the pool first, first + 2, ... up to 999, in the order drawn.
std::vector<quint32> drawFrom(quint32 first, std::size_t count, Core::Tests::RandomSource &random)
{
    std::vector<quint32> pool;
    for (quint32 number = first; number <= 999; number += 2)
        pool.push_back(number);
    std::vector<quint32> drawn;
    for (std::size_t i = 0; i < count; ++i) {
        // Each pool holds 450 numbers (100 to 998 or 101 to 999), so with at most 45 drawn it
        // never runs empty and the upper bound cannot wrap.
        const auto index = random.uniformInt<std::size_t>(0, pool.size() - 1);
        drawn.push_back(pool[index]);
        pool.erase(pool.begin() + qsizetype(index));
    }
    return drawn;
}

} // namespace

Question::Question(std::size_t count, Core::Tests::RandomSource &random)
{
    std::size_t evens = count / 2;
    // An odd count gives its extra number to either parity: 7 makes 3 or 4 evens, the odd numbers
    // filling the rest.
    if (count % 2 == 1 && random() % 100 < 50)
        ++evens;
    std::vector<std::optional<quint32>> cells;
    for (const quint32 number : drawFrom(100, evens, random))
        cells.emplace_back(number);
    for (const quint32 number : drawFrom(101, count - evens, random))
        cells.emplace_back(number);
    cells.resize(gridCells);
    random.shuffle(cells);
    // Calls the virtual predicates from the constructor, which works because this class is final
    // and its bases are already built.
    setCells(cells);
}

bool Question::hasFirstProperty(const quint32 &value) const
{
    return value % 2 == 0;
}

bool Question::hasSecondProperty(const quint32 &value) const
{
    return value % 2 == 1;
}

bool Question::comesAfter(const quint32 &a, const quint32 &b) const
{
    return a > b;
}

QString Question::elementText(const quint32 &value) const
{
    return QString::number(value);
}

QString Question::hintText(const quint32 &value) const
{
    return value % 2 == 1 ? QObject::tr("odd") : QObject::tr("even");
}

} // namespace Tests::Attention::AlternatingNumbers
