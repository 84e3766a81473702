#pragma once

namespace Core::Questions {
class Question;
}

namespace TestSupport {

// Answers a generated question as a candidate would, through what the scenes write: the check boxes
// and the typed inputs (answers with the properties "trueAnswers" and "userInput") anywhere in the
// question's tree, timed wrappers included. Other answers (buttons, preset options) are left alone.
class Candidate final
{
public:
    struct Result
    {
        int score = 0;
        unsigned int maxScore = 0;
    };

    // Ticks exactly the boxes of the right options, in their expected order where one is expected,
    // and types the first accepted answer. False when there was nothing to answer.
    static bool answerRightly(Core::Questions::Question *question);
    // Leaves every right option unticked and ticks the first wrong one, and types a text that is not
    // accepted. False when there was nothing to answer or no wrong answer could be given.
    static bool answerWrongly(Core::Questions::Question *question);
    // Completes the question and reads its score, as the end of a run does.
    static Result complete(Core::Questions::Question *question);
};

} // namespace TestSupport
