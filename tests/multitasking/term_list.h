#pragma once

#include <memory>
#include <vector>

#include <QString>
#include <QtGlobal>

namespace Tests::Multitasking {

// One term of a flat expression: how it joins what stands before it, and its operand. The first term's
// operation is the sign of the first number.
struct Term
{
    enum Operation : qint32 { Plus = 0, Minus = 1, Times = 2, Divide = 3 };

    qint32 operation = Plus;
    quint32 operand = 0;
};

using TermList = std::vector<Term>;

// "12 + 5 − 3 × 4"; an operation outside the four has no sign. An empty list gives an empty text.
QString formatTerms(const std::shared_ptr<const TermList> &terms);
// Products and quotients bind tighter and fold into the term before them, left to right; the sum is taken
// in 32-bit two's complement, a term of another operation than Plus or Minus counting 0. A division by 0
// counts 0 and is logged, and an empty list is worth 0.
int evaluateTerms(const std::shared_ptr<const TermList> &terms);

} // namespace Tests::Multitasking
