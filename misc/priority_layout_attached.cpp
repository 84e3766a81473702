/*
 * Keeps one child's wishes next to the visibility that the layout decides for it. A layout pass
 * reads the priorities and calls setIconVisible and setLabelVisible with whether each one reaches
 * the current threshold; the change signals carry the outcome to QML bindings. The setters ignore
 * an equal value, so a pass that alters nothing emits nothing.
 */
#include "misc/priority_layout_attached.h"

#include <limits>

namespace Misc {

// INT_MAX reaches every threshold, so a part without a priority of its own stays shown.
PriorityLayoutAttached::PriorityLayoutAttached(QObject *child)
    : QObject(child)
    , m_labelPriority(std::numeric_limits<int>::max())
    , m_iconPriority(std::numeric_limits<int>::max())
{
    // Either signal announces visible, even when its value stays the same, as when the icon goes
    // while the label remains.
    connect(this, &PriorityLayoutAttached::iconVisibleChanged, this, &PriorityLayoutAttached::visibleChanged);
    connect(this, &PriorityLayoutAttached::labelVisibleChanged, this, &PriorityLayoutAttached::visibleChanged);
}

int PriorityLayoutAttached::iconPriority() const
{
    return m_iconPriority;
}

void PriorityLayoutAttached::setIconPriority(int iconPriority)
{
    if (m_iconPriority == iconPriority)
        return;
    m_iconPriority = iconPriority;
    emit iconPriorityChanged(iconPriority);
}

int PriorityLayoutAttached::labelPriority() const
{
    return m_labelPriority;
}

void PriorityLayoutAttached::setLabelPriority(int labelPriority)
{
    if (m_labelPriority == labelPriority)
        return;
    m_labelPriority = labelPriority;
    emit labelPriorityChanged(labelPriority);
}

bool PriorityLayoutAttached::fillWidth() const
{
    return m_fillWidth;
}

void PriorityLayoutAttached::setFillWidth(bool fillWidth)
{
    if (m_fillWidth == fillWidth)
        return;
    m_fillWidth = fillWidth;
    emit fillWidthChanged(fillWidth);
}

bool PriorityLayoutAttached::fillHeight() const
{
    return m_fillHeight;
}

void PriorityLayoutAttached::setFillHeight(bool fillHeight)
{
    if (m_fillHeight == fillHeight)
        return;
    m_fillHeight = fillHeight;
    emit fillHeightChanged(fillHeight);
}

bool PriorityLayoutAttached::iconVisible() const
{
    return m_iconVisible;
}

// With priority 3, a threshold of 3 still shows the icon and 4 hides it. A layout run starts from
// the lowest threshold, so a hidden icon may be switched on and off again within one run.
void PriorityLayoutAttached::setIconVisible(bool iconVisible)
{
    if (m_iconVisible == iconVisible)
        return;
    m_iconVisible = iconVisible;
    emit iconVisibleChanged(iconVisible);
}

bool PriorityLayoutAttached::labelVisible() const
{
    return m_labelVisible;
}

void PriorityLayoutAttached::setLabelVisible(bool labelVisible)
{
    if (m_labelVisible == labelVisible)
        return;
    m_labelVisible = labelVisible;
    emit labelVisibleChanged(labelVisible);
}

bool PriorityLayoutAttached::visible() const
{
    return m_iconVisible || m_labelVisible;
}

} // namespace Misc
