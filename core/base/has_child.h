#pragma once

#include <QtGlobal>

namespace Core::Base {

class TimeableVisualizable;

// Lets a wrapper own one child and present the child's timing signals as its own. The child may be
// null: the wrapper then has nothing to forward.
struct HasChild
{
    Q_DISABLE_COPY_MOVE(HasChild)

    // The child becomes a QObject child of owner.
    HasChild(TimeableVisualizable *owner, TimeableVisualizable *child);
    ~HasChild() = default;

    TimeableVisualizable *const child;
};

} // namespace Core::Base
