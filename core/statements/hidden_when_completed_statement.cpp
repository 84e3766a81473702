/*
 * Consists of a constructor that passes the child and a fixed false to the base class.
 */
#include "core/statements/hidden_when_completed_statement.h"

namespace Core::Statements {

HiddenWhenCompletedStatement::HiddenWhenCompletedStatement(Statement *statement)
    : WhenCompletedStatement(statement, false)
{ }

} // namespace Core::Statements
