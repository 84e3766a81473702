/*
 * Makes the owner the child's QObject parent, so that the child is deleted with it, and relays
 * four timing signals: a timeout emitted on the child becomes the owner's timeout as well.
 */
#include "core/base/has_child.h"

#include "core/base/timeable_visualizable.h"

namespace Core::Base {

HasChild::HasChild(TimeableVisualizable *owner, TimeableVisualizable *child)
    : child(child)
{
    if (!child)
        return;
    child->setParent(owner);
    QObject::connect(child, &TimeableVisualizable::started, owner, &TimeableVisualizable::started);
    QObject::connect(child, &TimeableVisualizable::paused, owner, &TimeableVisualizable::paused);
    QObject::connect(child, &TimeableVisualizable::resumed, owner, &TimeableVisualizable::resumed);
    QObject::connect(child, &TimeableVisualizable::timeout, owner, &TimeableVisualizable::timeout);
}

} // namespace Core::Base
