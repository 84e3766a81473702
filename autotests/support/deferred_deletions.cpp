/*
 * Sends the posted deletion events of all receivers in this thread, leaving other posted events
 * queued.
 */
#include "support/deferred_deletions.h"

#include <QCoreApplication>
#include <QEvent>

namespace TestSupport {

void runDeferredDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace TestSupport
