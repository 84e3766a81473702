#include "core/statements/visible_when_completed_statement.h"

#include <utility>

#include <QQuickItem>

namespace Core::Statements {

VisibleWhenCompletedStatement::VisibleWhenCompletedStatement(Statement *statement)
    : m_statement(statement)
{
    if (!m_statement) {
        qCWarning(lc()) << "A statement shown by completion was given no statement";
        return;
    }
    m_statement->setParent(this);
    connect(m_statement, &Statement::started, this, &Statement::started);
    connect(m_statement, &Statement::paused, this, &Statement::paused);
    connect(m_statement, &Statement::resumed, this, &Statement::resumed);
    connect(m_statement, &Statement::timeout, this, &Statement::timeout);
    connect(this, &Statement::questionCompletedChanged, m_statement, &Statement::questionCompletedChanged);
}

Statement *VisibleWhenCompletedStatement::childStatement() const
{
    return m_statement;
}

void VisibleWhenCompletedStatement::start()
{
    if (m_statement)
        m_statement->start();
}

void VisibleWhenCompletedStatement::pause()
{
    if (m_statement)
        m_statement->pause();
}

void VisibleWhenCompletedStatement::resume()
{
    if (m_statement)
        m_statement->resume();
}

QQuickItem *VisibleWhenCompletedStatement::createVisualItem(
    QQuickItem *visualParent, SetupContextFunction setupContextFn) const
{
    if (!m_statement)
        return nullptr;
    QQuickItem *item = m_statement->createVisualItem(visualParent, std::move(setupContextFn));
    if (!item)
        return nullptr;
    item->setVisible(questionCompleted());
    connect(this, &Statement::questionCompletedChanged, item, &QQuickItem::setVisible);
    return item;
}

} // namespace Core::Statements
