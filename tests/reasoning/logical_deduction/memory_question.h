#pragma once

#include "core/questions/composite_question.h"

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Reasoning::LogicalDeduction {

// A syllogism between two pages of memory: four shapes of a 3 × 3 matrix to memorise for ten seconds
// before it, the matrix to rebuild after it, shown page after page as any composite question is.
class MemoryQuestion final : public Core::Questions::CompositeQuestion
{
    Q_DISABLE_COPY_MOVE(MemoryQuestion)

public:
    // The shapes are placed first, then the syllogism drawn.
    explicit MemoryQuestion(Core::Tests::RandomSource &random);
    ~MemoryQuestion() override = default;
};

} // namespace Tests::Reasoning::LogicalDeduction
