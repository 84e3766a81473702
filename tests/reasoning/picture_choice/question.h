#pragma once

#include <QString>

#include "core/questions/statements_answers_question.h"

namespace Tests::Reasoning::PictureChoice {

// A question picture and eight answer pictures, remembering which question of which set it asks so
// that later questions of the instance ask others. Shown by the kind's "Question.qml"; it has no
// meta-object of its own.
class Question final : public Core::Questions::StatementsAnswersQuestion
{
    Q_DISABLE_COPY_MOVE(Question)

public:
    // number counts from 1.
    Question(QString setName, int number, Core::Statements::Statement *statement, Core::Answers::Answer *answer);
    ~Question() override = default;

    const QString &setName() const;
    int number() const;

    QUrl qmlUrl() const override;

private:
    const QString m_setName;
    const int m_number;
};

} // namespace Tests::Reasoning::PictureChoice
