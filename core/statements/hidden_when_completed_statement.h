#pragma once

#include "core/statements/statement.h"

namespace Core::Statements {

// Shows its child only until the question is completed: help that must not stay beside the
// correction. Without an enclosing question the child stays visible. The wrapper has no meta-object
// and no item of its own; the scene shows the child.
class HiddenWhenCompletedStatement final : public Statement
{
    Q_DISABLE_COPY_MOVE(HiddenWhenCompletedStatement)

public:
    // The child must not be null.
    explicit HiddenWhenCompletedStatement(Statement *statement);
    ~HiddenWhenCompletedStatement() override = default;

    Statement *childStatement() const;

    void start() override;
    void pause() override;
    void resume() override;

    QQuickItem *createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn = {}) const override;

private:
    Statement *const m_statement;
};

} // namespace Core::Statements
