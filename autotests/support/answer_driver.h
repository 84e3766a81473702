#pragma once

#include <memory>
#include <vector>

#include <QList>

class QQuickItem;
class QQuickWindow;

namespace Core::Answers {
class Answer;
}
namespace Core::Questions {
class Question;
}

namespace TestSupport {

// Where a candidate answers on screen: the window, which receives the input events, and the item of the
// question's scene in it, where the answers' items are looked for.
struct AnswerScreen
{
    QQuickWindow *window = nullptr;
    QQuickItem *scene = nullptr;
};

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
    // The same through mouse and key events sent to the window at the places where the scene shows the
    // answers, never through the answers' setters. False when the driver finds no item of the scene for
    // an answer or cannot act on it by input (then nothing was sent), or, wrongly, no wrong answer could
    // be given.
    virtual bool answerOnScreen(
        const AnswerScreen &screen, const QList<Core::Answers::Answer *> &answers, bool rightly) const;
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
