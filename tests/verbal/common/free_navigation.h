#pragma once

namespace Core::Questions {
class Question;
}

namespace Tests::Verbal {

// Lets the candidate move back and forth between the questions and change an answer until the run
// ends: leaving does not complete the question, which is scored as it stands at the end.
void letMoveFreely(Core::Questions::Question *question);

} // namespace Tests::Verbal
