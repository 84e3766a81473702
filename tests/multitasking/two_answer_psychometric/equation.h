#pragma once

#include <memory>

#include <QString>

#include "tests/multitasking/term_list.h"

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Multitasking::TwoAnswerPsychometric {

// A short equation of the queue, "7 + 5 × 8 = 45": true when both sides are worth the same. The sides are
// shared, read-only, by the questions whose queues hold the equation.
struct Equation
{
    std::shared_ptr<const TermList> left;
    std::shared_ptr<const TermList> right;

    bool isTrue() const;
    QString text() const;
};

// Two signed two-digit operands split into units and tens, less the last tens, on the left; on the right
// their value moved by offset. Zero terms go, a small term may become a product, and the signs all flip
// when most of them are minus: none of it changes the truth, so an offset of 0 gives a true equation and
// any other one sides that differ by it.
Equation makeEquation(Core::Tests::RandomSource &random, int offset);
// The same of these operands.
Equation makeEquation(int first, int second, int offset);

} // namespace Tests::Multitasking::TwoAnswerPsychometric
