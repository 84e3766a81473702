#pragma once

#include "core/base/has_timed_child.h"
#include "core/statements/statement.h"

namespace Core::Statements {

// Gives its child statement a countdown of its own: when it runs out, the child times out as if by
// itself. The wrapper has no meta-object and no item of its own; the scene shows the child. The
// question's completion is not passed down to the child.
class TimedStatement final : public Statement, public Base::HasTimedChild
{
    Q_DISABLE_COPY_MOVE(TimedStatement)

public:
    TimedStatement(Statement *statement, qint64 allottedTime);
    ~TimedStatement() override = default;

    Statement *childStatement() const;

    bool isTimed() const override;
    qint64 allottedTime() const override;
    qint64 elapsedTime() const override;
    qint64 remainingTime() const override;
    void start() override;
    void pause() override;
    void resume() override;

    QQuickItem *createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn = {}) const override;
};

} // namespace Core::Statements
