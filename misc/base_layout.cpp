/*
 * Turns the changes that affect the placing of children into direct calls of relayout(), which a
 * subclass supplies. The layout's own properties reach it through signals connected in the
 * constructor, its geometry and its list of children through QQuickItem's virtual hooks, and a
 * child's changes through connections that last while it is watched.
 */
#include "misc/base_layout.h"

namespace Misc {

BaseLayout::BaseLayout(QQuickItem *parent)
    : QQuickItem(parent)
{
    connect(this, &BaseLayout::directionChanged, this, &BaseLayout::relayout);
    connect(this, &BaseLayout::spacingChanged, this, &BaseLayout::relayout);
}

BaseLayout::~BaseLayout()
{
    // The base item releases the children after this object has stopped being a layout: what they
    // signal then must not reach the pass.
    const QList<QQuickItem *> children = childItems();
    // The subclass part, with its relayout(), is already gone here, so a late signal would find no
    // implementation to call.
    for (QQuickItem *child : children)
        unwatchChild(child);
}

BaseLayout::LayoutDirection BaseLayout::direction() const
{
    return m_direction;
}

void BaseLayout::setDirection(LayoutDirection direction)
{
    if (m_direction == direction)
        return;
    m_direction = direction;
    emit directionChanged();
}

double BaseLayout::spacing() const
{
    return m_spacing;
}

void BaseLayout::setSpacing(double spacing)
{
    // The comparison is relative: setting the initial 0 again changes nothing, while going from 0
    // to 0.5 counts as a change.
    if (qFuzzyCompare(m_spacing, spacing))
        return;
    m_spacing = spacing;
    emit spacingChanged();
}

void BaseLayout::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemChildAddedChange) {
        watchChild(value.item);
        relayout();
    } else if (change == ItemChildRemovedChange) {
        unwatchChild(value.item);
        relayout();
    }
    QQuickItem::itemChange(change, value);
}

void BaseLayout::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    relayout();
    QQuickItem::geometryChange(newGeometry, oldGeometry);
}

// Connections add up: a child watched twice would start two passes for each signal, so pair each
// call with unwatchChild().
void BaseLayout::watchChild(QQuickItem *child)
{
    connect(child, &QQuickItem::visibleChanged, this, &BaseLayout::relayout);
    connect(child, &QQuickItem::implicitHeightChanged, this, &BaseLayout::relayout);
    connect(child, &QQuickItem::implicitWidthChanged, this, &BaseLayout::relayout);
}

void BaseLayout::unwatchChild(QQuickItem *child)
{
    disconnect(child, &QQuickItem::visibleChanged, this, &BaseLayout::relayout);
    disconnect(child, &QQuickItem::implicitHeightChanged, this, &BaseLayout::relayout);
    disconnect(child, &QQuickItem::implicitWidthChanged, this, &BaseLayout::relayout);
}

} // namespace Misc
