/*
 * Builds a question that carries its generator's group and kind, and looks up the explanation
 * inside its statement.
 */
#include "tests/reasoning/series/question.h"

#include "core/statements/spoiler_statement.h"

namespace Tests::Reasoning::Series {

Question::Question(Core::Statements::Statement *statement, Core::Answers::Answer *answer, int group, int kind)
    : StatementsAnswersQuestion(statement, answer, 0)
    , group(group)
    , kind(kind)
{
    setSizingPolicy(Fit);
}

// Searches the statement's descendants at all depths; null without a statement or a spoiler.
Core::Statements::SpoilerStatement *Question::explanation() const
{
    return statement() ? statement()->findChild<Core::Statements::SpoilerStatement *>() : nullptr;
}

} // namespace Tests::Reasoning::Series
