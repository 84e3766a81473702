/*
 * Gives three families of whole numbers as full lists, from which the base class cuts the terms of
 * a question and checks them. Each list is rebuilt on every call, and its last value is the first
 * one beyond the limit, so it can be greater than any wrong candidate, which is drawn evenly from
 * 0 to the limit plus 1.
 */
#include <QCoreApplication>

#include "core/tests/random_source.h"
#include "tests/reasoning/series/item_generators.h"
#include "tests/reasoning/series/list_item_generator.h"

namespace Tests::Reasoning::Series {

namespace {

// The lists run until their first value beyond these.
constexpr quint32 progressionEnd = 299;
// 233 is within this limit, so the list goes on to 377 and holds 14 values.
constexpr quint32 fibonacciEnd = 239;

// 0, d, 2d, ... up to the first value above 299.
class ArithmeticItemGenerator final : public NumberSequenceItemGenerator
{
public:
    int kind() const override { return 0; }
    std::pair<int, int> parameterRange() const override { return { 1, 12 }; }
    QString sequenceName() const override
    {
        return QCoreApplication::translate("QObject", "arithmetic progression of common difference %1").arg(parameter);
    }
    std::vector<quint32> allValues() const override
    {
        // A difference of 0 would never pass the end.
        if (parameter < 1)
            return {};
        // For a difference of 7 the list ends 287, 294, 301: 294 is still within the limit, so one
        // more value is added.
        std::vector<quint32> values { 0 };
        while (values.back() <= progressionEnd)
            values.push_back(values.back() + quint32(parameter));
        return values;
    }
    quint32 randomValue(Core::Tests::RandomSource &random) const override
    {
        return random.uniformInt<quint32>(0, progressionEnd + 1);
    }
};

// Has no parameterRange of its own, so the inherited (-1, -1) gives a single generator.
class FibonacciItemGenerator final : public NumberSequenceItemGenerator
{
public:
    int kind() const override { return 2; }
    QString sequenceName() const override { return QCoreApplication::translate("QObject", "Fibonacci"); }
    std::vector<quint32> allValues() const override
    {
        std::vector<quint32> values { 1, 1 };
        while (values.back() <= fibonacciEnd)
            values.push_back(values.back() + values[values.size() - 2]);
        return values;
    }
    quint32 randomValue(Core::Tests::RandomSource &random) const override
    {
        return random.uniformInt<quint32>(0, fibonacciEnd + 1);
    }
};

// 1, b, b², ... up to the first value above 299.
class PowerItemGenerator final : public NumberSequenceItemGenerator
{
public:
    int kind() const override { return 4; }
    // Base 4 gives the shortest list, 1, 4, 16, 64, 256, 1024: six values, so a window of five has
    // two places to start.
    std::pair<int, int> parameterRange() const override { return { 2, 4 }; }
    QString sequenceName() const override
    {
        return QCoreApplication::translate("QObject", "powers of %1").arg(parameter);
    }
    std::vector<quint32> allValues() const override
    {
        // Powers of 1 or 0 would never pass the end, and the loop below would not stop.
        if (parameter < 2)
            return {};
        std::vector<quint32> values { 1 };
        while (values.back() <= progressionEnd)
            values.push_back(values.back() * quint32(parameter));
        return values;
    }
    quint32 randomValue(Core::Tests::RandomSource &random) const override
    {
        return random.uniformInt<quint32>(0, progressionEnd + 1);
    }
};

} // namespace

void registerArithmeticItemGenerator()
{
    registerItemGenerator([] { return std::make_unique<ArithmeticItemGenerator>(); });
}

void registerFibonacciItemGenerator()
{
    registerItemGenerator([] { return std::make_unique<FibonacciItemGenerator>(); });
}

void registerPowerItemGenerator()
{
    registerItemGenerator([] { return std::make_unique<PowerItemGenerator>(); });
}

} // namespace Tests::Reasoning::Series
