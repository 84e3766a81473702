/*
 * Lets a calculation be left, returned to and changed by setting its navigation at construction,
 * and has it drawn by the Question.qml scene of its kind.
 */
#include "tests/reasoning/mental_calculation/question.h"

#include "tests/reasoning/mental_calculation/test.h"

using namespace Qt::StringLiterals;

namespace Tests::Reasoning::MentalCalculation {

Question::Question(Core::Statements::Statement *statement, Core::Answers::Answer *answer)
    : StatementsAnswersQuestion(statement, answer, 0)
{
    setCompleteOnLeave(0);
    allowGoingToPrevious();
    allowGoingToNext();
    setSizingPolicy(Fit);
}

QUrl Question::qmlUrl() const
{
    return Test::sceneUrl(u"Question.qml"_s);
}

} // namespace Tests::Reasoning::MentalCalculation
