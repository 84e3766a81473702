#pragma once

#include "core/base/has_child.h"
#include "core/questions/question.h"

namespace Core::Statements {
class Statement;
}

namespace Core::Questions {

// Shows a statement and asks for nothing: a pause or an instruction between questions. It scores 0
// of 0 and completes only when told to.
class StatementOnlyQuestion final : public Question, public Core::Base::HasChild
{
    Q_OBJECT
    Q_MOC_INCLUDE("core/statements/statement.h")
    Q_DISABLE_COPY_MOVE(StatementOnlyQuestion)
    Q_PROPERTY(Core::Statements::Statement *statement READ statement CONSTANT)

public:
    explicit StatementOnlyQuestion(Statements::Statement *statement);
    ~StatementOnlyQuestion() override = default;

    // The statement's; without one, the question's own signals.
    void start() override;
    void pause() override;
    void resume() override;

    int score() const override;
    unsigned int maxScore() const override;

    Statements::Statement *statement() const;
};

} // namespace Core::Questions
