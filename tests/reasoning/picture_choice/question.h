#pragma once

#include <QString>

#include "core/questions/statements_answers_question.h"

namespace Tests::Reasoning::PictureChoice {

// A question picture and eight answer pictures, remembering which question of which set it asks so
// that later questions of the instance ask others. It has no meta-object of its own: the engine's
// statements-and-answers scene shows it.
class Question final : public Core::Questions::StatementsAnswersQuestion
{
    Q_DISABLE_COPY_MOVE(Question)

public:
    // number counts from 1.
    Question(QString setName, int number, Core::Statements::Statement *statement, Core::Answers::Answer *answer);
    ~Question() override = default;

    const QString &setName() const;
    int number() const;

private:
    const QString m_setName;
    const int m_number;
};

} // namespace Tests::Reasoning::PictureChoice
