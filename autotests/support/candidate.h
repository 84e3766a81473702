#pragma once

#include <QStringList>

namespace Core::Questions {
class Question;
}

namespace TestSupport {

struct AnswerScreen;

// Answers a generated question as a candidate would, through what the scenes write: every answer
// anywhere in the question's tree, timed wrappers included, of a type that an AnswerDriver drives
// (check boxes, typed inputs), every question played with buttons of its own, and a board of pieces
// laid by the scene's drags. Other answers (buttons, preset options) are left alone.
class Candidate final
{
public:
    struct Result
    {
        int score = 0;
        unsigned int maxScore = 0;
    };

    // Gives every driven answer its right answer. False when there was nothing to answer.
    static bool answerRightly(Core::Questions::Question *question);
    // Gives every driven answer a wrong answer where one can be given. False when there was nothing to
    // answer or no wrong answer could be given.
    static bool answerWrongly(Core::Questions::Question *question);
    // Answers the question shown on the screen as answerRightly or answerWrongly do, through the drivers'
    // input events at the places of the answers' items only. What could not be answered so, one line
    // each: answers whose driver found no item for them or acts through the scene's functions alone,
    // a wrong answer that could not be given, nothing to answer at all. Empty when all was answered.
    static QStringList answerOnScreen(const AnswerScreen &screen, Core::Questions::Question *question, bool rightly);
    // Completes the question and reads its score, as the end of a run does.
    static Result complete(Core::Questions::Question *question);
};

} // namespace TestSupport
