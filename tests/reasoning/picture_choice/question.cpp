/*
 * Passes the statement and answer on to its base and keeps a set name and number, both const, for
 * Test::generate() to read back.
 */
#include "tests/reasoning/picture_choice/question.h"

namespace Tests::Reasoning::PictureChoice {

Question::Question(QString setName, int number, Core::Statements::Statement *statement, Core::Answers::Answer *answer)
    : StatementsAnswersQuestion(statement, answer, 0)
    , m_setName(std::move(setName))
    , m_number(number)
{ }

const QString &Question::setName() const
{
    return m_setName;
}

int Question::number() const
{
    return m_number;
}

} // namespace Tests::Reasoning::PictureChoice
