#pragma once

#include <QList>

#include "core/questions/statements_answers_question.h"

namespace Core::Answers {
class InputAnswer;
}

namespace Tests::Attention {

// Rich texts shown together and a count typed as a decimal number, 1 point when it is right; the
// candidate may move on at any time.
class CountQuestion : public Core::Questions::StatementsAnswersQuestion
{
    Q_DISABLE_COPY_MOVE(CountQuestion)

public:
    CountQuestion(const QList<Core::Statements::Statement *> &texts, qint32 expectedCount);
    ~CountQuestion() override = default;

    qint32 expectedCount() const;
    Core::Answers::InputAnswer *input() const;

private:
    const qint32 m_expectedCount;
};

} // namespace Tests::Attention
