#pragma once

#include <memory>

#include "core/questions/statements_answers_question.h"

namespace Core::Questions {
class CompositeQuestion;
}

namespace Tests::Reasoning::FuelTruck {

struct Parameters;

// A route to fuel the truck for: the map, then the barrels, big and small jerricans that carry what
// the tanks cannot, and the route's whole fuel typed. It has no meta-object of its own: the engine's
// statements-and-answers scene shows it.
class Question final : public Core::Questions::StatementsAnswersQuestion
{
    Q_DISABLE_COPY_MOVE(Question)

public:
    // The parameters are shared by the questions of one instance; the level index is 0 to 2.
    Question(std::shared_ptr<const Parameters> parameters, int levelIndex);
    ~Question() override = default;

    const std::shared_ptr<const Parameters> &parameters() const;
    int levelIndex() const;

    // The question after a page of instructions, all of them or those its level adds, as one
    // composite question that the candidate goes through page by page.
    Core::Questions::CompositeQuestion *withInstructions(bool full);

private:
    const std::shared_ptr<const Parameters> m_parameters;
    const int m_levelIndex;
};

} // namespace Tests::Reasoning::FuelTruck
