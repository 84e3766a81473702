#pragma once

#include <vector>

#include "tests/reasoning/series/item_generator.h"

namespace Tests::Reasoning::Series {

// A generator whose terms are a window of consecutive entries of one ordered list.
class ListItemGenerator : public ItemGenerator
{
    Q_DISABLE_COPY_MOVE(ListItemGenerator)

public:
    ListItemGenerator() = default;
    ~ListItemGenerator() override = default;

    // A window at a uniform start; none, logged, when the list is shorter than count.
    Terms makeTerms(int count, Core::Tests::RandomSource &random) const override;
    // Whether the terms are consecutive entries of the list from the first occurrence of the first
    // term, stepping over a repeated entry when the terms do not repeat it.
    bool checkAnswer(const Terms &terms) const override;

    // The whole sequence for the parameter, in order.
    virtual Terms allTerms() const = 0;
};

// A well-known sequence of whole numbers, written in decimal.
class NumberSequenceItemGenerator : public ListItemGenerator
{
    Q_DISABLE_COPY_MOVE(NumberSequenceItemGenerator)

public:
    NumberSequenceItemGenerator() = default;
    ~NumberSequenceItemGenerator() override = default;

    int group() const override { return 1; }
    QString description() const override;
    // A random value, whatever the answer.
    QString makeDistractor(const QString &answer, Core::Tests::RandomSource &random) const override;
    Terms allTerms() const override;

    virtual QString sequenceName() const = 0;
    virtual std::vector<quint32> allValues() const = 0;
    virtual quint32 randomValue(Core::Tests::RandomSource &random) const = 0;
};

} // namespace Tests::Reasoning::Series
