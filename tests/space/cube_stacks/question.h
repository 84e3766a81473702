#pragma once

#include "core/questions/statements_answers_question.h"

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Space::CubeStacks {

// Three pictures of a square board of stacks, each turned about the vertical axis: two of the same
// board and one of its mirror image, which no turn brings onto it, to be picked. Boards grow from
// 3 × 3 to 5 × 5 over the instance. Shown by the Question.qml of the kind's folder.
class Question final : public Core::Questions::StatementsAnswersQuestion
{
    Q_DISABLE_COPY_MOVE(Question)

public:
    // progress is the share of the instance's questions made before this one, in [0, 1).
    Question(Core::Tests::RandomSource &random, double progress);
    ~Question() override = default;

    // The side of the boards at that progress: 3, 4 or 5, also for a progress outside [0, 1).
    static quint64 sideAt(double progress);

    QUrl qmlUrl() const override;
};

} // namespace Tests::Space::CubeStacks
