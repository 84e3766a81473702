#pragma once

#include "core/statements/statement.h"

namespace Core::Statements {

// Shows its child only on one side of the question's completion. Like the child's own signals, the
// completion is passed down. The wrapper has no meta-object and no item of its own; the scene shows
// the child.
class WhenCompletedStatement : public Statement
{
    Q_DISABLE_COPY_MOVE(WhenCompletedStatement)

public:
    ~WhenCompletedStatement() override = default;

    Statement *childStatement() const;

    void start() override;
    void pause() override;
    void resume() override;

    QQuickItem *createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn = {}) const override;

protected:
    // The child must not be null. visibleWhenCompleted tells on which side of completion it shows.
    WhenCompletedStatement(Statement *statement, bool visibleWhenCompleted);

private:
    Statement *const m_statement;
    const bool m_visibleWhenCompleted;
};

} // namespace Core::Statements
