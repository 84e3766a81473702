/*
 * Builds the short equations and tells whether they hold. Two operands are cut into signed terms,
 * the right side is computed from the left plus the offset, and only then is the left rewritten in
 * ways that keep its value. Text and truth both come from the finished term lists.
 */
#include "tests/multitasking/two_answer_psychometric/equation.h"

#include <algorithm>

#include "core/tests/random_source.h"

using namespace Qt::StringLiterals;

namespace Tests::Multitasking::TwoAnswerPsychometric {

namespace {

// −99 to −1 and 1 to 99, each as likely.
int drawOperand(Core::Tests::RandomSource &random)
{
    // The gap at 0 is skipped: 98 gives −1 and 99 gives 1.
    const int h = random.uniformInt<int>(0, 197);
    return h - 99 < 0 ? h - 99 : h - 98;
}

// Widened before negation, so that even the smallest int has a magnitude.
Term signedTerm(int value)
{
    return value < 0 ? Term { Term::Minus, quint32(-qint64(value)) } : Term { Term::Plus, quint32(value) };
}

// A lone zero stays, so that a right side worth 0 is still written.
void dropZeros(TermList &side)
{
    if (side.size() > 1)
        std::erase_if(side, [](const Term &term) { return term.operand == 0; });
}

// The largest of 9 down to 3 that divides the operand, else 2 or 1.
quint32 largestSmallDivisor(quint32 operand)
{
    for (quint32 divisor = 9; divisor >= 3; --divisor) {
        if (operand % divisor == 0)
            return divisor;
    }
    return operand % 2 == 0 ? 2 : 1;
}

// Writes the term of the largest divisor among those up to 81 as a product, the first one on a tie.
void makeProduct(TermList &left)
{
    constexpr quint32 largestFactorable = 81;
    auto chosen = left.end();
    quint32 best = 0;
    for (auto term = left.begin(); term != left.end(); ++term) {
        if (term->operand > largestFactorable)
            continue;
        const quint32 divisor = largestSmallDivisor(term->operand);
        if (divisor > best) {
            best = divisor;
            chosen = term;
        }
    }
    if (chosen == left.end())
        return;
    // The sign stays on the first factor: −40 becomes −5 × 8.
    chosen->operand /= best;
    left.insert(chosen + 1, Term { Term::Times, best });
}

} // namespace

bool Equation::isTrue() const
{
    return evaluateTerms(left) == evaluateTerms(right);
}

QString Equation::text() const
{
    return u"%1 = %2"_s.arg(formatTerms(left), formatTerms(right));
}

Equation makeEquation(Core::Tests::RandomSource &random, int offset)
{
    const int first = drawOperand(random);
    const int second = drawOperand(random);
    return makeEquation(first, second, offset);
}

Equation makeEquation(int first, int second, int offset)
{
    TermList left;
    for (const int operand : { first, second }) {
        // Remainder and quotient both truncate toward zero, so units and tens carry the operand's
        // sign: −47 gives −7 and −40.
        left.push_back(signedTerm(operand % 10));
        left.push_back(signedTerm(10 * (operand / 10)));
    }
    // This must come before the right side is computed, which has to match the three terms that
    // remain. Operands 47 and 30 with offset −2 end as 7 + 5 × 8 = 45.
    left.pop_back();
    TermList right { signedTerm(evaluateTerms(std::make_shared<const TermList>(left)) + offset) };
    dropZeros(left);
    dropZeros(right);
    if (left.size() + right.size() < 4 && !left.empty())
        makeProduct(left);

    const auto isMinus = [](const Term &term) { return term.operation == Term::Minus; };
    const std::size_t minus = std::ranges::count_if(left, isMinus) + std::ranges::count_if(right, isMinus);
    // Times terms count in the total but are not flipped, their sign being that of the term they
    // multiply.
    if (minus > (left.size() + right.size()) / 2) {
        for (TermList *side : { &left, &right }) {
            for (Term &term : *side) {
                if (term.operation == Term::Plus)
                    term.operation = Term::Minus;
                else if (term.operation == Term::Minus)
                    term.operation = Term::Plus;
            }
        }
    }
    return { std::make_shared<const TermList>(std::move(left)), std::make_shared<const TermList>(std::move(right)) };
}

} // namespace Tests::Multitasking::TwoAnswerPsychometric
