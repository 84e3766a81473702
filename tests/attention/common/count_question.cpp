/*
 * Joins the given texts into one statement and pairs it with a typed answer whose expected text is
 * the count in decimal, so -3 is expected as "-3".
 */
#include "tests/attention/common/count_question.h"

#include "core/answers/input_answer.h"
#include "core/statements/composite_statement.h"

namespace Tests::Attention {

CountQuestion::CountQuestion(const QList<Core::Statements::Statement *> &texts, qint32 expectedCount)
    : StatementsAnswersQuestion(new Core::Statements::CompositeStatement(texts, 0),
        new Core::Answers::InputAnswer(QString::number(expectedCount)))
    , m_expectedCount(expectedCount)
{
    allowGoingToNext();
    setSizingPolicy(Fit);
}

qint32 CountQuestion::expectedCount() const
{
    return m_expectedCount;
}

Core::Answers::InputAnswer *CountQuestion::input() const
{
    // The constructor made the answer an InputAnswer, which is what makes the unchecked cast
    // valid; setting another type of answer would break it.
    return static_cast<Core::Answers::InputAnswer *>(answer());
}

} // namespace Tests::Attention
