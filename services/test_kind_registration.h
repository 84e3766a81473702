#pragma once

#include <memory>

#include "misc/startup_hooks.h"
#include "services/test_bank.h"

namespace Services {

// The registration of one test kind: naming `queued` in the kind's unit queues a start-up hook that
// hands `registerInBank` to the application's bank, which constructs the kind during its load.
//
//     [[maybe_unused]] const bool registered = Services::TestKindRegistration<Kind>::queued;
template <typename Kind>
class TestKindRegistration final
{
public:
    static void queueRegistration()
    {
        if (s_added)
            return;
        TestBank *bank = TestBank::applicationBank();
        if (!bank) {
            qWarning() << "No test bank to register the test kind in";
            return;
        }
        bank->addRegistration(&registerInBank);
        s_added = true;
    }

    // Runs on the bank's load task, under its write lock.
    static bool registerInBank()
    {
        TestBank *bank = TestBank::applicationBank();
        return bank && bank->insert(std::make_unique<Kind>());
    }

    // After the hook: a static member's initialiser sees only what the class declared before it.
    static inline const bool queued = Misc::QueuedStartupHook<&TestKindRegistration::queueRegistration>::queued;

private:
    static inline bool s_added = false;
};

} // namespace Services
