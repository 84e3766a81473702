/*
 * Works out a question's score from the live state of its answer group on each call, so a kind may
 * still change the three scores after construction.
 */
#include "core/tests/question_file_test_question.h"

#include <algorithm>
#include <utility>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"

namespace Core::Tests {

QuestionFileTest::Question::Question(Record record)
    : StatementsAnswersQuestion(0)
    , record(std::move(record))
{ }

int QuestionFileTest::Question::score() const
{
    const auto *group = qobject_cast<const Core::Answers::CompositeAnswer *>(answer());
    if (!group)
        return unansweredScore;
    // A group that is not verified splits in two: some ticked box makes the answer wrong, and no
    // ticked box leaves the question unanswered.
    if (group->verified())
        return points;
    const QList<Core::Answers::Answer *> &members = group->answers();
    const bool ticked = std::any_of(members.begin(), members.end(), [](const Core::Answers::Answer *member) {
        const auto *box = qobject_cast<const Core::Answers::CheckableAnswer *>(member);
        return box && box->checkState() == Qt::Checked;
    });
    return ticked ? wrongScore : unansweredScore;
}

unsigned int QuestionFileTest::Question::maxScore() const
{
    return static_cast<unsigned int>(std::max(points, 0));
}

} // namespace Core::Tests
