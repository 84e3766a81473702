/*
 * Keeps a statement, its button label and a width limit, fixed from construction on, for the scene
 * to read.
 */
#include "core/statements/spoiler_statement.h"

#include <utility>

namespace Core::Statements {

SpoilerStatement::SpoilerStatement(Statement *statementToSpoil, QString showButtonLabel, double maximumStatementWidth)
    : m_statementToSpoil(statementToSpoil)
    , m_showButtonLabel(std::move(showButtonLabel))
    , m_maximumStatementWidth(maximumStatementWidth)
{
    // The parent link lets the child's questionCompleted() climb to the question; a null statement
    // is tolerated.
    if (m_statementToSpoil)
        m_statementToSpoil->setParent(this);
}

Statement *SpoilerStatement::statementToSpoil() const
{
    return m_statementToSpoil;
}

QString SpoilerStatement::showButtonLabel() const
{
    return m_showButtonLabel;
}

double SpoilerStatement::maximumStatementWidth() const
{
    return m_maximumStatementWidth;
}

} // namespace Core::Statements
