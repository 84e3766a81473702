#pragma once

#include "core/statements/statement.h"

namespace Core::Statements {

// Shows its child only once the question is completed: an explanation or a correction that stays
// hidden while the candidate works. Without an enclosing question the child stays hidden. The wrapper
// has no meta-object and no item of its own; the scene shows the child.
class VisibleWhenCompletedStatement final : public Statement
{
    Q_DISABLE_COPY_MOVE(VisibleWhenCompletedStatement)

public:
    // The child must not be null.
    explicit VisibleWhenCompletedStatement(Statement *statement);
    ~VisibleWhenCompletedStatement() override = default;

    Statement *childStatement() const;

    void start() override;
    void pause() override;
    void resume() override;

    QQuickItem *createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn = {}) const override;

private:
    Statement *const m_statement;
};

} // namespace Core::Statements
