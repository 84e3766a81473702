#pragma once

#include <QtGlobal>

#include "tests/reasoning/calculation/random_expression.h"

namespace Core::Questions {
class Question;
}

namespace Tests::Reasoning::MentalCalculation {

struct Parameters
{
    Calculation::ExpressionShape shape;
    int literalCount = 0;
    // The number of the first question whose system asks for D instead of C.
    quint64 askForDFrom = 0;
};

// Each null, logged, when its calculation cannot be made.
Core::Questions::Question *typedResult(const Parameters &parameters, Core::Tests::RandomSource &random);
Core::Questions::Question *equationSystem(
    const Parameters &parameters, quint64 questionNumber, Core::Tests::RandomSource &random);
Core::Questions::Question *narrowestInterval(const Parameters &parameters, Core::Tests::RandomSource &random);
Core::Questions::Question *containingIntervals(const Parameters &parameters, Core::Tests::RandomSource &random);

} // namespace Tests::Reasoning::MentalCalculation
