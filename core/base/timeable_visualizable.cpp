/*
 * Supplies the defaults of an untimed object: its times are 0, and start, pause and resume just
 * emit the matching signal, so that listeners further up still hear of them.
 */
#include "core/base/timeable_visualizable.h"

namespace Core::Base {

bool TimeableVisualizable::isTimed() const
{
    return false;
}

qint64 TimeableVisualizable::allottedTime() const
{
    return 0;
}

qint64 TimeableVisualizable::elapsedTime() const
{
    return 0;
}

qint64 TimeableVisualizable::remainingTime() const
{
    return 0;
}

void TimeableVisualizable::start()
{
    emit started();
}

void TimeableVisualizable::pause()
{
    emit paused();
}

void TimeableVisualizable::resume()
{
    emit resumed();
}

} // namespace Core::Base
