#pragma once

#include <optional>
#include <vector>

#include "core/tests/kind.h"
#include "tests/multitasking/four_task_psychometric/weights.h"

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Multitasking::FourTaskPsychometric {

// The four-task exercise: aiming, calculation, gauges and letters at once, one continuous exercise cut
// into questions of equal time whose weights are "score_multipliers" (one list of four a question) or
// drawn. Each question is made only when the instance reaches it, and continues the aiming, gauges and
// letters of the one before.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "1e8f6d17-2e3c-4716-bdae-88ef144f8aa7";
    // A question shorter than a second would have no score to earn.
    static constexpr qint64 shortestQuestionMs = 1000;

    Test() = default;
    ~Test() override = default;

    int canGenerateAhead() const override;
    // Null, logged, for no question at all, a question shorter than a second or beyond what a timer
    // holds, a failure rate outside 0 to 100, or multipliers that are not lists of whole numbers.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;

    // One sub-task, drawn uniformly, weighs a in {0.1, 0.25, 0.4, 0.55, 0.7} and the others share the rest,
    // or all weigh a quarter, each with one chance in two.
    static Weights drawWeights(Core::Tests::RandomSource &random);
    // The weights of the question of that index from the multipliers' lists: none when that question has
    // no list, when the list is not four numbers or sums to 0 or beyond 32 bits (logged).
    static std::optional<Weights> listedWeights(const std::vector<std::vector<quint32>> &lists, std::size_t index);
};

} // namespace Tests::Multitasking::FourTaskPsychometric
