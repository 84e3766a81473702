/*
 * Holds the flag that tells whether the application is up to date and emits a signal when it is
 * set; the check here settles the matter within the call itself.
 */
#include "services/update_supervisor.h"

namespace Services {

UpdateSupervisor::UpdateSupervisor() = default;

UpdateSupervisor::~UpdateSupervisor() = default;

void UpdateSupervisor::checkForUpdates()
{
    if (m_checkTriggered) {
        qCInfo(lc()) << "Update check already triggered";
        return;
    }
    qCInfo(lc()) << "Updates are not available for this platform.";
    // Set before the signal, so that a directly connected slot that asks isUpToDate() already gets
    // true.
    m_upToDate = true;
    emit upToDate();
    m_checkTriggered = false;
}

bool UpdateSupervisor::isUpToDate() const
{
    return m_upToDate;
}

void UpdateSupervisor::setUpToDate(bool yes)
{
    m_upToDate = yes;
    // Going back to false is silent, while true is announced on each call, even if the flag was
    // already set.
    if (yes)
        emit upToDate();
}

} // namespace Services
