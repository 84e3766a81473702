#include "misc/startup_hooks.h"

#include <QTest>

#include "support/unexpected_warnings.h"

extern int unreferencedUnitHookRuns;

namespace {

int sharedHookRuns = 0;
int lateHookRuns = 0;

void sharedHook()
{
    ++sharedHookRuns;
}

void lateHook()
{
    ++lateHookRuns;
}

void queueingHook()
{
    Misc::addQmlRegistration(&lateHook);
}

// Two places of this unit name the same hook: it is queued once.
[[maybe_unused]] const bool first = Misc::QueuedStartupHook<&sharedHook>::queued;
[[maybe_unused]] const bool second = Misc::QueuedStartupHook<&sharedHook>::queued;
[[maybe_unused]] const bool third = Misc::QueuedStartupHook<&queueingHook>::queued;

} // namespace

class StartupHooksTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void runsEachQueuedHookOnce()
    {
        Misc::runQmlRegistrations();
        QCOMPARE(sharedHookRuns, 1);
        QCOMPARE(unreferencedUnitHookRuns, 1);
        // A hook queued while the list runs is not run by that pass.
        QCOMPARE(lateHookRuns, 0);
    }

    void aSecondRunFindsOnlyWhatWasQueuedSince()
    {
        Misc::runQmlRegistrations();
        QCOMPARE(sharedHookRuns, 1);
        QCOMPARE(unreferencedUnitHookRuns, 1);
        QCOMPARE(lateHookRuns, 1);
        Misc::runQmlRegistrations();
        QCOMPARE(lateHookRuns, 1);
    }
};

QTEST_GUILESS_MAIN(StartupHooksTest)
#include "startup_hooks_test.moc"
