/*
 * Runs several statements as one. The constructor drops null entries, adopts the rest and wires
 * their signals to its own, so start, pause and resume just loop over the children and emit
 * nothing themselves. The list of children is fixed from then on, and QML reads it through
 * statementList.
 */
#include "core/statements/composite_statement.h"

#include <utility>

namespace Core::Statements {

namespace {

// Filters before the const member is initialised, so that no loop over the children needs a null
// check.
QList<Statement *> withoutNulls(QList<Statement *> statements, const QLoggingCategory &category)
{
    if (statements.removeAll(nullptr) > 0)
        qCWarning(category) << "A composite statement was given a null statement";
    return statements;
}

} // namespace

CompositeStatement::CompositeStatement(QList<Statement *> statements, double spacing)
    : m_statements(withoutNulls(std::move(statements), lc()))
    , m_spacing(spacing)
{
    for (Statement *statement : m_statements) {
        statement->setParent(this);
        // Relayed once per child: with three children that each emit started, the group emits it
        // three times.
        connect(statement, &Statement::started, this, &Statement::started);
        connect(statement, &Statement::paused, this, &Statement::paused);
        connect(statement, &Statement::resumed, this, &Statement::resumed);
        connect(statement, &Statement::timeout, this, &Statement::timeout);
        // Signal to signal and downwards, so completion passes through nested groups to their
        // innermost children.
        connect(this, &Statement::questionCompletedChanged, statement, &Statement::questionCompletedChanged);
    }
}

const QList<Statement *> &CompositeStatement::statements() const
{
    return m_statements;
}

double CompositeStatement::spacing() const
{
    return m_spacing;
}

CompositeStatement::SizingPolicy CompositeStatement::sizingPolicy() const
{
    return m_sizingPolicy;
}

void CompositeStatement::setSizingPolicy(SizingPolicy sizingPolicy)
{
    m_sizingPolicy = sizingPolicy;
}

void CompositeStatement::start()
{
    for (Statement *statement : m_statements)
        statement->start();
}

void CompositeStatement::pause()
{
    for (Statement *statement : m_statements)
        statement->pause();
}

void CompositeStatement::resume()
{
    for (Statement *statement : m_statements)
        statement->resume();
}

QQmlListProperty<Statement> CompositeStatement::statementList()
{
    // The const_cast only satisfies the void pointer of QQmlListProperty: both callbacks cast back
    // to a const list, so nothing writes through it.
    return QQmlListProperty<Statement>(
        this, const_cast<QList<Statement *> *>(&m_statements),
        [](QQmlListProperty<Statement> *list) { return static_cast<const QList<Statement *> *>(list->data)->size(); },
        [](QQmlListProperty<Statement> *list, qsizetype index) {
            return static_cast<const QList<Statement *> *>(list->data)->at(index);
        });
}

} // namespace Core::Statements
