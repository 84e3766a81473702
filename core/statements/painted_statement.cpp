/*
 * Bridges a painted statement to the scene: createVisualItem builds an item that calls back into
 * the statement to paint, and updateVisualItem asks that item for a repaint.
 */
#include "core/statements/painted_statement.h"

#include "core/statements/painted_statement_item.h"

namespace Core::Statements {

QColor PaintedStatement::backgroundColor() const
{
    return Qt::transparent;
}

QQuickItem *PaintedStatement::createVisualItem(QQuickItem *visualParent, SetupContextFunction) const
{
    if (!visualParent) {
        qCCritical(lc()) << "A painted statement was asked for an item without a visual parent";
        return nullptr;
    }
    auto *item = new PaintedStatementItem(this, visualParent);
    item->setFillColor(backgroundColor());
    const QSizeF size = implicitSize();
    item->setImplicitWidth(size.width());
    item->setImplicitHeight(size.height());
    // Kept in a mutable QPointer, since this method is const and the scene may destroy the item
    // first.
    m_item = item;
    return item;
}

void PaintedStatement::updateVisualItem()
{
    if (m_item)
        m_item->update();
}

} // namespace Core::Statements
