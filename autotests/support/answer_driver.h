#pragma once

#include <memory>
#include <vector>

#include <QList>

namespace Core::Answers {
class Answer;
}
namespace Core::Questions {
class Question;
}

namespace TestSupport {

// How a candidate gives one type of answer, through what its scene writes. Each answer type that the
// kinds use brings its driver here and into the list of drivers(); Candidate hands every driver the
// answers of a question that it drives, in the order of the question's tree.
class AnswerDriver
{
public:
    virtual ~AnswerDriver();

    // Every driver, in the order they answer.
    static const std::vector<std::unique_ptr<AnswerDriver>> &drivers();

    virtual bool drives(Core::Answers::Answer *answer) const = 0;
    // Gives the right answer to every one of answers.
    virtual void answerRightly(const QList<Core::Answers::Answer *> &answers) const = 0;
    // Gives a wrong answer where one can be given; false when none could.
    virtual bool answerWrongly(const QList<Core::Answers::Answer *> &answers) const = 0;
};

// How a candidate plays a question that gives no answers but has buttons of its own: objects with a
// clicked() signal that the question lists in its properties and its scene presses. Such a question
// scores what happens while it runs. Rightly, the candidate leaves the buttons be; wrongly, it
// presses every one of them whenever the question signals a change, throwing away what they act on.
class SceneButtonDriver final
{
public:
    static bool drives(Core::Questions::Question *question);
    static void answerRightly(Core::Questions::Question *question);
    // False when the question lists no button.
    static bool answerWrongly(Core::Questions::Question *question);
};

} // namespace TestSupport
