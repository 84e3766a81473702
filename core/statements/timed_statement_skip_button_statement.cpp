/*
 * Forwards the button's click as a timeout emitted on the target phase.
 */
#include "core/statements/timed_statement_skip_button_statement.h"

namespace Core::Statements {

TimedStatementSkipButtonStatement::TimedStatementSkipButtonStatement()
{
    connect(this, &TimedStatementSkipButtonStatement::clicked, this, &TimedStatementSkipButtonStatement::skip);
}

Base::TimeableVisualizable *TimedStatementSkipButtonStatement::target() const
{
    return m_target;
}

void TimedStatementSkipButtonStatement::setTarget(Base::TimeableVisualizable *target)
{
    m_target = target;
}

void TimedStatementSkipButtonStatement::skip()
{
    // Null before setTarget() and once the target is destroyed: the click then does nothing.
    if (m_target)
        emit m_target->timeout();
}

} // namespace Core::Statements
