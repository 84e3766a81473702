#pragma once

#include "core/questions/statements_answers_question.h"

namespace Core::Tests {

// A question shown by the "Question.qml" of its kind's folder in the test pack. It has no meta-object
// of its own: to QML it is a statements-and-answers question.
template <typename Kind> class KindQuestion final : public Core::Questions::StatementsAnswersQuestion
{
    Q_DISABLE_COPY_MOVE(KindQuestion)

public:
    KindQuestion(Core::Statements::Statement *statement, Core::Answers::Answer *answer, int sequentialDisplay = 0)
        : StatementsAnswersQuestion(statement, answer, sequentialDisplay)
    { }
    ~KindQuestion() override = default;

    QUrl qmlUrl() const override { return Kind::sceneUrl(QString::fromLatin1("Question.qml")); }
};

} // namespace Core::Tests
