/*
 * Turns a row-major list of cells into a list of exactly rows times columns entries, some of them
 * possibly null, for QML to read.
 */
#include "core/statements/matrix_statement.h"

#include <utility>

namespace Core::Statements {

MatrixStatement::MatrixStatement(Grid grid)
    : m_statements(std::move(grid.cells))
    , m_rowCount(grid.rowCount)
    , m_colCount(grid.colCount)
{
    // Every given cell is owned, shown or not, so that none leaks.
    for (Statement *statement : std::as_const(m_statements)) {
        if (statement)
            statement->setParent(this);
    }
    // A 2 x 3 grid has 6 positions: 4 given cells cause the warning and gain two nulls, while 8
    // given cells lose the last two from the list, which stay children and die with the grid.
    const std::size_t cellCount = m_rowCount * m_colCount;
    if (static_cast<std::size_t>(m_statements.size()) < cellCount)
        qCWarning(lc()) << "A grid of" << m_rowCount << "x" << m_colCount << "was given only" << m_statements.size()
                        << "cells";
    // Value-initialised pointers fill a short list with empty positions.
    m_statements.resize(static_cast<qsizetype>(cellCount));
}

const QList<Statement *> &MatrixStatement::statements() const
{
    return m_statements;
}

std::size_t MatrixStatement::rowCount() const
{
    return m_rowCount;
}

std::size_t MatrixStatement::colCount() const
{
    return m_colCount;
}

QQmlListProperty<Statement> MatrixStatement::statementList()
{
    return QQmlListProperty<Statement>(
        this, &m_statements,
        [](QQmlListProperty<Statement> *list) { return static_cast<QList<Statement *> *>(list->data)->size(); },
        [](QQmlListProperty<Statement> *list, qsizetype index) {
            // Null for an empty position, which QML sees as null.
            return static_cast<QList<Statement *> *>(list->data)->at(index);
        });
}

uint MatrixStatement::publishedRowCount() const
{
    // Narrowed to the uint of the QML property; the constructor sizes the list with the
    // std::size_t member.
    return static_cast<uint>(m_rowCount);
}

uint MatrixStatement::publishedColCount() const
{
    return static_cast<uint>(m_colCount);
}

} // namespace Core::Statements
