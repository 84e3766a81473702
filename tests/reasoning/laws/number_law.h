#pragma once

#include <vector>

#include "tests/reasoning/laws/law.h"

namespace Tests::Reasoning::Laws {

// A whole number, never negative here, with its decimal digits (no sign, no leading zeros).
struct NumberValue
{
    explicit NumberValue(int value);

    // The k-th digit from the left.
    int digit(qsizetype k) const;
    int digitSum() const;

    int value;
    QString digits;
};

class NumberItem final : public StringItem
{
    Q_DISABLE_COPY_MOVE(NumberItem)

public:
    explicit NumberItem(int value);
    ~NumberItem() override = default;

    const NumberValue number;
};

// The laws over whole numbers (types 17 to 35). Every domain, for every parameter, holds numbers that
// follow the law and numbers that break it.
class NumberLaw : public Law
{
    Q_DISABLE_COPY_MOVE(NumberLaw)

public:
    static constexpr int firstType = 17;
    static constexpr int lastType = 35;

    NumberLaw() = default;
    ~NumberLaw() override = default;

    // A number law of the type, or null when the type is not one.
    static std::unique_ptr<NumberLaw> create(int type);

    ItemPointer makeItem(Core::Tests::RandomSource &random) const override;
    bool matches(const Item &item) const override;

    virtual int drawValue(Core::Tests::RandomSource &random) const = 0;
    virtual bool holdsFor(const NumberValue &number) const = 0;
};

// One number law per type and parameter value, types ascending then parameters ascending (89 laws).
std::vector<std::unique_ptr<NumberLaw>> numberLaws();

} // namespace Tests::Reasoning::Laws
