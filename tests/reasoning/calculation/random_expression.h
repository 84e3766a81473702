#pragma once

#include <vector>

#include "tests/reasoning/calculation/expression.h"

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Reasoning::Calculation {

using Literals = std::vector<std::unique_ptr<Literal>>;

struct ExpressionShape
{
    int minimum = 0;
    int maximum = 0;
    // The calculation ends with "+ a × b" (or "− a × b"): two more literals than the tree holds.
    bool endWithMultiplication = false;
    bool allowProducts = false;
};

// The literals' values: nonzero and uniform over the range when it holds 0, [minimum + 1, maximum]
// for positive ranges, the one value of a range of one.
int randomLiteralValue(Core::Tests::RandomSource &random, int minimum, int maximum);

// A random calculation of literalCount literals, those already in literals (the variables of an
// equation, consumed) first. Null, logged, when the range is reversed or the count leaves no literal
// for the tree (0, or below 3 when ending with a product), or when it exceeds the given variables by
// more than maximumLiteralCount.
ExpressionPointer randomExpression(
    Core::Tests::RandomSource &random, const ExpressionShape &shape, int literalCount, Literals literals = {});

// More literals than any calculation to be done in one's head.
inline constexpr int maximumLiteralCount = 64;

} // namespace Tests::Reasoning::Calculation
