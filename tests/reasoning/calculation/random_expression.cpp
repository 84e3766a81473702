/*
 * Grows a random calculation by cutting a list of literals in two again and again until single
 * ones are left as leaves. randomExpression() checks the request, tops the list up with random
 * numbers and starts the recursion. Sums take their operands from buildTree() and products from
 * buildFactor(), which puts sums in parentheses so that the printed text reads as the tree
 * computes. The lists are moved down the recursion, so each literal ends up in exactly one leaf.
 */
#include "tests/reasoning/calculation/random_expression.h"

#include <QDebug>

#include "core/tests/random_source.h"

namespace Tests::Reasoning::Calculation {

namespace {

bool coin(Core::Tests::RandomSource &random)
{
    // Remainders 0 to 49 out of 100 give even odds.
    return random() % 100 <= 49;
}

// The last k literals in reverse order, then the others in reverse order; both non-empty.
std::pair<Literals, Literals> splitAtRandom(Literals &list, Core::Tests::RandomSource &random)
{
    // Needs at least two literals, which the callers ensure by returning single ones first. With
    // a, b, c, d and k = 1 the parts are d and c, b, a.
    const auto k = random.uniformInt<quint64>(1, list.size() - 1);
    Literals first;
    Literals second;
    for (quint64 taken = 0; !list.empty(); ++taken) {
        (taken < k ? first : second).push_back(std::move(list.back()));
        list.pop_back();
    }
    return { std::move(first), std::move(second) };
}

// Declared ahead because sums and trees call each other.
ExpressionPointer buildTree(Core::Tests::RandomSource &random, bool allowProducts, Literals list);

ExpressionPointer buildSum(Core::Tests::RandomSource &random, bool allowProducts, Literals list)
{
    auto [first, second] = splitAtRandom(list, random);
    // The left side is finished before the right one starts, which fixes the order of the random
    // draws; as arguments of one call their order would be unspecified.
    auto left = buildTree(random, allowProducts, std::move(first));
    auto right = buildTree(random, allowProducts, std::move(second));
    return std::make_unique<Sum>(std::move(left), std::move(right));
}

ExpressionPointer buildFactor(Core::Tests::RandomSource &random, bool allowProducts, Literals list);

ExpressionPointer buildProduct(Core::Tests::RandomSource &random, bool allowProducts, Literals list)
{
    auto [first, second] = splitAtRandom(list, random);
    auto left = buildFactor(random, allowProducts, std::move(first));
    auto right = buildFactor(random, allowProducts, std::move(second));
    return std::make_unique<Product>(std::move(left), std::move(right));
}

ExpressionPointer buildFactor(Core::Tests::RandomSource &random, bool allowProducts, Literals list)
{
    if (list.size() == 1)
        return std::move(list.front());
    if (allowProducts && coin(random))
        return buildProduct(random, true, std::move(list));
    // Without the parentheses 2 times the sum of 3 and 4 would print as "2 × 3 + 4". A product
    // used as a factor needs none.
    return std::make_unique<Parentheses>(buildSum(random, allowProducts, std::move(list)));
}

ExpressionPointer buildTree(Core::Tests::RandomSource &random, bool allowProducts, Literals list)
{
    if (list.size() == 1)
        return std::move(list.front());
    if (allowProducts && coin(random))
        return buildProduct(random, true, std::move(list));
    return buildSum(random, allowProducts, std::move(list));
}

} // namespace

int randomLiteralValue(Core::Tests::RandomSource &random, int minimum, int maximum)
{
    // A range of one value would otherwise ask for a draw from minimum to minimum - 1.
    if (minimum == maximum)
        return minimum;
    // Draws from one value fewer, then moves everything from 0 upwards up by one to step over 0:
    // for -2 to 2 the draw is -2 to 1, where 0 becomes 1 and 1 becomes 2.
    const int drawn = random.uniformInt(minimum, maximum - 1);
    return drawn >= 0 ? drawn + 1 : drawn;
}

ExpressionPointer randomExpression(
    Core::Tests::RandomSource &random, const ExpressionShape &shape, int literalCount, Literals literals)
{
    if (shape.minimum > shape.maximum) {
        qWarning().nospace() << "The literal range " << shape.minimum << ";" << shape.maximum
                             << " is reversed: no calculation is made";
        return nullptr;
    }
    const int productLiterals = shape.endWithMultiplication ? 2 : 0;
    // Five literals ending with a product leave three for the tree, variables included.
    const int treeLiterals = literalCount - productLiterals;
    const int given = int(literals.size());
    // The last test bounds the numbers the loop below has to make.
    if (treeLiterals < 1 || treeLiterals < given || treeLiterals - given > maximumLiteralCount) {
        qWarning().nospace() << "A calculation of " << literalCount << " literals with " << given << " variables"
                             << (shape.endWithMultiplication ? " ending with a product" : "")
                             << " cannot be made: no calculation is made";
        return nullptr;
    }
    while (int(literals.size()) < treeLiterals)
        literals.push_back(std::make_unique<Literal>(randomLiteralValue(random, shape.minimum, shape.maximum)));
    auto tree = buildTree(random, shape.allowProducts, std::move(literals));
    if (!shape.endWithMultiplication)
        return tree;
    // Drawn after the tree and joined to it by a sum at the top, so the product is printed last
    // and binds its two numbers alone.
    const int a = randomLiteralValue(random, shape.minimum, shape.maximum);
    const int b = randomLiteralValue(random, shape.minimum, shape.maximum);
    auto product = std::make_unique<Product>(std::make_unique<Literal>(a), std::make_unique<Literal>(b));
    return std::make_unique<Sum>(std::move(tree), std::move(product));
}

} // namespace Tests::Reasoning::Calculation
