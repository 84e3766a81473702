/*
 * Forwards paint calls to the statement, held by a QPointer because the item can outlive it.
 */
#include "core/statements/painted_statement_item.h"

#include <QPainter>

#include "core/statements/painted_statement.h"

namespace Core::Statements {

PaintedStatementItem::PaintedStatementItem(const PaintedStatement *statement, QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_statement(statement)
{ }

void PaintedStatementItem::paint(QPainter *painter)
{
    // Set before the call, so the statement's drawing starts with it.
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_statement)
        m_statement->paint(painter);
}

} // namespace Core::Statements
