/*
 * Puts an instruction page before a fuel truck question, as the two children of a composite
 * question.
 */
#include "tests/reasoning/fuel_truck/instructed_question.h"

#include "tests/reasoning/fuel_truck/question.h"

namespace Tests::Reasoning::FuelTruck {

InstructedQuestion::InstructedQuestion(Core::Questions::Question *page, FuelTruck::Question *question)
    : CompositeQuestion({ page, question })
{
    setCompleteOnLeave(1);
}

FuelTruck::Question *InstructedQuestion::question() const
{
    // The constructor puts the question last, so the static cast holds.
    return static_cast<FuelTruck::Question *>(childQuestions().back());
}

} // namespace Tests::Reasoning::FuelTruck
