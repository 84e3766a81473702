/*
 * Holds the shared parameters and the level index of one route question, and builds the page of
 * instructions that can stand in front of it. The statement and the answers are set from outside
 * after construction. The parameters pointer must not be null, as withInstructions reads through
 * it.
 */
#include "tests/reasoning/fuel_truck/question.h"

#include <utility>

#include "core/questions/statement_only_question.h"
#include "core/statements/textual_statement.h"
#include "tests/reasoning/fuel_truck/instructed_question.h"
#include "tests/reasoning/fuel_truck/instructions.h"
#include "tests/reasoning/fuel_truck/test.h"

using namespace Qt::StringLiterals;

namespace Tests::Reasoning::FuelTruck {

Question::Question(std::shared_ptr<const Parameters> parameters, int levelIndex)
    : StatementsAnswersQuestion(0)
    , m_parameters(std::move(parameters))
    , m_levelIndex(levelIndex)
{ }

const std::shared_ptr<const Parameters> &Question::parameters() const
{
    return m_parameters;
}

int Question::levelIndex() const
{
    return m_levelIndex;
}

Core::Questions::CompositeQuestion *Question::withInstructions(bool full)
{
    auto *page = new Core::Questions::StatementOnlyQuestion(new Core::Statements::TextualStatement(
        instructions(*m_parameters, m_levelIndex, full), Core::Statements::TextualStatement::Normal));
    page->setCompleteOnLeave(0);
    page->setSizingPolicy(Fit);
    page->allowGoingToNext();
    // The question passes itself on here, so a caller goes on with the returned composite in its
    // place.
    return new InstructedQuestion(page, this);
}

} // namespace Tests::Reasoning::FuelTruck
