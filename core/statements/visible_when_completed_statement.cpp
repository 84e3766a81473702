/*
 * Fixes the base class's flag to true: the child shows after completion.
 */
#include "core/statements/visible_when_completed_statement.h"

namespace Core::Statements {

VisibleWhenCompletedStatement::VisibleWhenCompletedStatement(Statement *statement)
    : WhenCompletedStatement(statement, true)
{ }

} // namespace Core::Statements
