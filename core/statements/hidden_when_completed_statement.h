#pragma once

#include "core/statements/when_completed_statement.h"

namespace Core::Statements {

// Shows its child only until the question is completed: help that must not stay beside the
// correction. Without an enclosing question the child stays visible.
class HiddenWhenCompletedStatement final : public WhenCompletedStatement
{
    Q_DISABLE_COPY_MOVE(HiddenWhenCompletedStatement)

public:
    // The child must not be null.
    explicit HiddenWhenCompletedStatement(Statement *statement);
    ~HiddenWhenCompletedStatement() override = default;
};

} // namespace Core::Statements
