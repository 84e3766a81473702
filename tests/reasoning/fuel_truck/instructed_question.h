#pragma once

#include "core/questions/composite_question.h"

namespace Tests::Reasoning::FuelTruck {

class Question;

// A page of instructions and the question it comes before. It has no meta-object of its own: to QML
// it is a composite question, shown by the kind's scene, which follows its current page.
class InstructedQuestion final : public Core::Questions::CompositeQuestion
{
    Q_DISABLE_COPY_MOVE(InstructedQuestion)

public:
    InstructedQuestion(Core::Questions::Question *page, FuelTruck::Question *question);
    ~InstructedQuestion() override = default;

    // The question after the page.
    FuelTruck::Question *question() const;
};

} // namespace Tests::Reasoning::FuelTruck
