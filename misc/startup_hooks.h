#pragma once

namespace Misc {

// Hooks queued during static initialisation and run once by the application object, after Qt is
// set up and before the first scene: QML registrations, test-kind and factory registrations.
using StartupHook = void (*)();

void addQmlRegistration(StartupHook hook);

// Calls every queued hook once, in queue order, then empties the list.
void runQmlRegistrations();

// Queues Hook at most once per process, however many units instantiate it: the instantiation of
// `queued` runs during static initialisation of the unit that names it.
template <StartupHook Hook> struct QueuedStartupHook
{
    static inline const bool queued = (addQmlRegistration(Hook), true);
};

} // namespace Misc
