/*
 * Wraps one statement: control calls go down to it, its timing signals come back up as the
 * wrapper's own. Visibility is applied to the child's item and not to the child, so a hidden
 * statement still starts and times out.
 */
#include "core/statements/when_completed_statement.h"

#include <utility>

#include <QQuickItem>

namespace Core::Statements {

WhenCompletedStatement::WhenCompletedStatement(Statement *statement, bool visibleWhenCompleted)
    : m_statement(statement)
    , m_visibleWhenCompleted(visibleWhenCompleted)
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

Statement *WhenCompletedStatement::childStatement() const
{
    return m_statement;
}

void WhenCompletedStatement::start()
{
    if (m_statement)
        m_statement->start();
}

void WhenCompletedStatement::pause()
{
    if (m_statement)
        m_statement->pause();
}

void WhenCompletedStatement::resume()
{
    if (m_statement)
        m_statement->resume();
}

QQuickItem *WhenCompletedStatement::createVisualItem(
    QQuickItem *visualParent, SetupContextFunction setupContextFn) const
{
    if (!m_statement)
        return nullptr;
    QQuickItem *item = m_statement->createVisualItem(visualParent, std::move(setupContextFn));
    if (!item)
        return nullptr;
    // The signal reports only later changes, so the initial state is set here. With the flag true
    // and the question still open, false == true hides the item.
    item->setVisible(questionCompleted() == m_visibleWhenCompleted);
    // With the item as context object the connection ends when the item is destroyed, so the
    // lambda cannot reach a dangling pointer.
    connect(this, &Statement::questionCompletedChanged, item,
        [this, item](bool completed) { item->setVisible(completed == m_visibleWhenCompleted); });
    return item;
}

} // namespace Core::Statements
