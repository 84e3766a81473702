/*
 * Passes start, pause and resume to the statement when there is one and falls back to the base
 * class otherwise. The score and its maximum are both fixed at 0.
 */
#include "core/questions/statement_only_question.h"

#include "core/statements/statement.h"

namespace Core::Questions {

// The 0 given to Question means that leave() does not complete it, unless setCompleteOnLeave()
// changes that later.
StatementOnlyQuestion::StatementOnlyQuestion(Statements::Statement *statement)
    : Question(0)
    , HasChild(this, statement)
{ }

void StatementOnlyQuestion::start()
{
    if (child)
        child->start();
    else
        Question::start();
}

void StatementOnlyQuestion::pause()
{
    if (child)
        child->pause();
    else
        Question::pause();
}

void StatementOnlyQuestion::resume()
{
    if (child)
        child->resume();
    else
        Question::resume();
}

int StatementOnlyQuestion::score() const
{
    return 0;
}

unsigned int StatementOnlyQuestion::maxScore() const
{
    return 0;
}

Statements::Statement *StatementOnlyQuestion::statement() const
{
    // The holder's child is the statement given to the constructor.
    return static_cast<Statements::Statement *>(child);
}

} // namespace Core::Questions
