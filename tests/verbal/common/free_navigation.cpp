/*
 * Configures an existing question in place for free movement; the pointer is dereferenced
 * directly, so it must not be null.
 */
#include "tests/verbal/common/free_navigation.h"

#include "core/questions/question.h"

namespace Tests::Verbal {

void letMoveFreely(Core::Questions::Question *question)
{
    question->setCompleteOnLeave(0);
    question->allowGoingToPrevious();
    question->allowGoingToNext();
    question->setSizingPolicy(Core::Questions::Question::Fit);
}

} // namespace Tests::Verbal
