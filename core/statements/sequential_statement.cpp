/*
 * Holds an index into a fixed list of statements and moves it one step at a time, stopping at both
 * ends without a signal.
 */
#include "core/statements/sequential_statement.h"

namespace Core::Statements {

SequentialStatement::SequentialStatement(const std::vector<Statement *> &statements)
    : m_statements(statements)
{
    // Null entries keep their place, so currentStatement() can be null at a valid index.
    for (Statement *statement : m_statements) {
        if (statement)
            statement->setParent(this);
    }
}

const std::vector<Statement *> &SequentialStatement::statements() const
{
    return m_statements;
}

std::size_t SequentialStatement::currentIndex() const
{
    return m_currentIndex;
}

Statement *SequentialStatement::currentStatement() const
{
    return m_currentIndex < m_statements.size() ? m_statements[m_currentIndex] : nullptr;
}

void SequentialStatement::goToPrevious()
{
    if (m_currentIndex == 0)
        return;
    --m_currentIndex;
    emit currentIndexChanged();
}

void SequentialStatement::goToNext()
{
    // Adding to the index, rather than subtracting from size(), keeps an empty list from wrapping
    // below zero.
    if (m_currentIndex + 1 >= m_statements.size())
        return;
    ++m_currentIndex;
    emit currentIndexChanged();
}

} // namespace Core::Statements
