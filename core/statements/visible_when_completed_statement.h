#pragma once

#include "core/statements/when_completed_statement.h"

namespace Core::Statements {

// Shows its child only once the question is completed: an explanation or a correction that stays
// hidden while the candidate works. Without an enclosing question the child stays hidden.
class VisibleWhenCompletedStatement final : public WhenCompletedStatement
{
    Q_DISABLE_COPY_MOVE(VisibleWhenCompletedStatement)

public:
    // The child must not be null.
    explicit VisibleWhenCompletedStatement(Statement *statement);
    ~VisibleWhenCompletedStatement() override = default;
};

} // namespace Core::Statements
