#include "misc/startup_hooks.h"

#include <vector>

namespace Misc {

namespace {

// Built on first use, because static initialisation order between units is unspecified. Its
// destruction is recorded so that a hook queued during exit is dropped instead of touching freed
// memory.
struct HookList
{
    std::vector<StartupHook> hooks;
    static inline bool destroyed = false;
    ~HookList() { destroyed = true; }
};

HookList *hookList()
{
    if (HookList::destroyed)
        return nullptr;
    static HookList list;
    return &list;
}

} // namespace

void addQmlRegistration(StartupHook hook)
{
    if (auto *list = hookList())
        list->hooks.push_back(hook);
}

void runQmlRegistrations()
{
    auto *list = hookList();
    if (!list)
        return;
    const std::vector<StartupHook> hooks = std::move(list->hooks);
    list->hooks.clear();
    for (const StartupHook hook : hooks)
        hook();
}

} // namespace Misc
