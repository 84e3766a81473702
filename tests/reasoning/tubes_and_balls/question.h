#pragma once

#include <vector>

#include <QtGlobal>

namespace Core::Questions {
class Question;
}
namespace Core::Statements {
class PreviousNextButtonsStatement;
class SequentialStatement;
} // namespace Core::Statements
namespace Core::Tests {
class RandomSource;
}

namespace Tests::Reasoning::TubesAndBalls {

struct MoveRange
{
    quint32 min = 0;
    quint32 max = 0;
};

// Two situations drawn in turn, start then target, again until the fewest moves from one to the
// other lie within moves; the choices are every count of the range, and once completed the correction
// steps through the first shortest way. Null after 50 attempts, or once their searches have reached
// budget situations, without such a pair: the attempts are whole, so the next call draws on where an
// unbounded loop would have. moves.max must leave room for two more in 32 bits.
Core::Questions::Question *makeQuestion(qint64 allottedMs, const std::vector<quint32> &capacities, quint32 ballCount,
    MoveRange moves, Core::Tests::RandomSource &random, quint64 budget);

// Captions the correction's buttons with the step shown, the start being step 0, of the moves.
void showStep(
    const Core::Statements::SequentialStatement &sequence, Core::Statements::PreviousNextButtonsStatement &buttons);

} // namespace Tests::Reasoning::TubesAndBalls
