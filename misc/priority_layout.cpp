#include "misc/priority_layout.h"

#include <algorithm>
#include <limits>

namespace Misc {

namespace {

constexpr double zeroLength = 1e-12;

PriorityLayoutAttached *attachedTo(QQuickItem *child)
{
    // The same function as the one the QML engine knows the type by, so that the layout and the scene
    // share one attached object per child.
    const auto function = reinterpret_cast<QQmlAttachedPropertiesFunc>(&PriorityLayout::qmlAttachedProperties);
    return static_cast<PriorityLayoutAttached *>(qmlAttachedPropertiesObject(child, function, true));
}

// An item whose own items are all hidden has nothing to show.
bool showsSomething(const QQuickItem *child)
{
    if (!child->isVisible())
        return false;
    const QList<QQuickItem *> items = child->childItems();
    return items.isEmpty()
        || std::any_of(items.cbegin(), items.cend(), [](QQuickItem *item) { return item->isVisible(); });
}

// The two axes of a pass: along the layout and across it.
struct Axes
{
    bool horizontal;

    qreal along(const QQuickItem *item) const { return horizontal ? item->width() : item->height(); }
    qreal across(const QQuickItem *item) const { return horizontal ? item->height() : item->width(); }
    void setAlongSize(QQuickItem *item, qreal size) const { horizontal ? item->setWidth(size) : item->setHeight(size); }
    void setAcrossSize(QQuickItem *item, qreal size) const
    {
        horizontal ? item->setHeight(size) : item->setWidth(size);
    }
    void setAlongPosition(QQuickItem *item, qreal position) const
    {
        horizontal ? item->setX(position) : item->setY(position);
    }
    void setAcrossPosition(QQuickItem *item, qreal position) const
    {
        horizontal ? item->setY(position) : item->setX(position);
    }
    bool fillsAlong(const PriorityLayoutAttached *attached) const
    {
        return horizontal ? attached->fillWidth() : attached->fillHeight();
    }
    bool fillsAcross(const PriorityLayoutAttached *attached) const
    {
        return horizontal ? attached->fillHeight() : attached->fillWidth();
    }
};

} // namespace

struct PriorityLayout::Placement
{
    // Where the next child would go: every placed child with the spacing behind it.
    qreal end = 0;
    qreal fillingLength = 0;
    QList<QQuickItem *> filling;
    int lowestPriority = std::numeric_limits<int>::max();
    int nextThreshold = std::numeric_limits<int>::max();
};

PriorityLayout::PriorityLayout(QQuickItem *parent)
    : BaseLayout(parent)
{ }

PriorityLayoutAttached *PriorityLayout::qmlAttachedProperties(QObject *child)
{
    return new PriorityLayoutAttached(child);
}

void PriorityLayout::relayout()
{
    switch (direction()) {
    case LeftToRight:
        layOut(Qt::Horizontal);
        break;
    case TopToBottom:
        layOut(Qt::Vertical);
        break;
    }
}

void PriorityLayout::layOut(Qt::Orientation orientation)
{
    const Axes axes { orientation == Qt::Horizontal };
    const qreal length = axes.along(this);
    if (qAbs(length) <= zeroLength || qAbs(axes.across(this)) <= zeroLength)
        return;
    const QList<QQuickItem *> children = childItems();
    if (children.isEmpty())
        return;
    int threshold = std::numeric_limits<int>::min();
    for (;;) {
        const Placement placement = place(children, threshold, orientation);
        // Without a filling child nothing is hidden for lack of room.
        if (placement.filling.isEmpty())
            return;
        // Each gap between two placed children counts once, whichever of them fill.
        const qreal fixedLength = placement.end - spacing() - placement.fillingLength;
        const qreal freeLength = length - fixedLength;
        if (qAbs(freeLength) <= zeroLength)
            return;
        if (freeLength > 0) {
            const qreal share = freeLength / placement.filling.size();
            bool resized = false;
            for (QQuickItem *child : placement.filling) {
                if (!qFuzzyCompare(axes.along(child), share)) {
                    axes.setAlongSize(child, share);
                    resized = true;
                }
            }
            if (!resized)
                return;
            continue;
        }
        // The row overflows; it stays so once only parts that are never hidden are left.
        if (threshold == std::numeric_limits<int>::max() || placement.lowestPriority == std::numeric_limits<int>::max())
            return;
        threshold = placement.nextThreshold;
    }
}

PriorityLayout::Placement PriorityLayout::place(
    const QList<QQuickItem *> &children, int threshold, Qt::Orientation orientation)
{
    const Axes axes { orientation == Qt::Horizontal };
    const qreal acrossLength = axes.across(this);
    Placement placement;
    for (QQuickItem *child : children) {
        PriorityLayoutAttached *attached = attachedTo(child);
        // What showing or hiding the parts changes in the child must not start a pass inside this one.
        unwatchChild(child);
        attached->setIconVisible(attached->iconPriority() >= threshold);
        attached->setLabelVisible(attached->labelPriority() >= threshold);
        watchChild(child);
        if (!showsSomething(child))
            continue;

        axes.setAlongPosition(child, placement.end);
        if (axes.fillsAlong(attached)) {
            placement.filling.append(child);
            placement.fillingLength += axes.along(child);
        }
        if (axes.fillsAcross(attached)) {
            axes.setAcrossPosition(child, 0);
            axes.setAcrossSize(child, acrossLength);
        } else {
            axes.setAcrossPosition(child, 0.5 * (acrossLength - axes.across(child)));
        }
        placement.end += axes.along(child) + spacing();

        for (const int priority : { attached->iconPriority(), attached->labelPriority() }) {
            placement.lowestPriority = std::min(placement.lowestPriority, priority);
            if (priority > threshold)
                placement.nextThreshold = std::min(placement.nextThreshold, priority);
        }
    }
    return placement;
}

} // namespace Misc
