/*
 * Exercises the countdown timer through its signals and its reported times. Some tests run on the
 * real event loop, where wake-ups may come late, so they wait with a long timeout and compare
 * against bounds. The others create a ManualClock ahead of their timers and advance it by hand,
 * which lets them demand exact times down to the nanosecond. Table-driven tests take their rows
 * from the function of the same name ending in _data. Two small helpers turn an enum value from
 * such a row into the disconnect, pause or stop it stands for.
 */
#include "misc/timer.h"

#include <chrono>
#include <limits>
#include <memory>

#include <QElapsedTimer>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>

#include "support/manual_clock.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Misc::Timer;
using TestSupport::ManualClock;
using namespace std::chrono_literals;

namespace {

// Generous: the tests only wait for tens of milliseconds, but sanitizers and loaded machines are slow.
constexpr int waitTimeout = 5000;
// Long enough to catch a tick that should not run (about six ticks of 16 ms).
constexpr int quietPeriod = 100;

// The ways a listener can go away: through its connection handle, through a disconnect naming just
// the receiver, or by dying. The tick has to end after any of them.
enum class LetGo {
    Disconnect,
    DisconnectReceiver,
    DestroyReceiver,
};

// What ends the ticks of an observed countdown, on the manual clock.
enum class Interruption {
    None,
    Pause,
    Stop,
    // Unlike Pause and Stop, this leaves the countdown running and takes away just the reason to
    // tick.
    ObserverLeaves,
};

// The receiver comes as a reference to its unique_ptr because DestroyReceiver empties it; the
// caller must not use the object afterwards. The connection matters to Disconnect alone.
void letGo(LetGo how, Timer &timer, std::unique_ptr<QObject> &receiver, const QMetaObject::Connection &connection)
{
    switch (how) {
    case LetGo::Disconnect:
        QObject::disconnect(connection);
        break;
    case LetGo::DisconnectReceiver:
        // A null signal and a null method are wildcards: whatever connects this timer to this
        // receiver is cut, while other receivers stay connected.
        QObject::disconnect(&timer, nullptr, receiver.get(), nullptr);
        break;
    case LetGo::DestroyReceiver:
        receiver.reset();
        break;
    }
}

// The observer handle is used for ObserverLeaves alone, so a row without an observer may pass an
// empty connection as long as its interruption is another one.
void interrupt(Interruption how, Timer &timer, const QMetaObject::Connection &observer)
{
    switch (how) {
    case Interruption::None:
        break;
    case Interruption::Pause:
        timer.pause();
        break;
    case Interruption::Stop:
        timer.stop();
        break;
    case Interruption::ObserverLeaves:
        QObject::disconnect(observer);
        break;
    }
}

} // namespace

class TimerTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and each data row. A test that provokes a
    // warning on purpose therefore announces it with QTest::ignoreMessage() first.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void exposesSignalsAndSlotsToTheMetaObject()
    {
        const QMetaObject &meta = Timer::staticMetaObject;
        QStringList signatures;
        // Starting at methodOffset() skips what QObject declares. The meta object lists signals
        // before slots, and a slot with a default argument twice, with and without it, hence both
        // start(Misc::Timer::StartPolicy) and start(). The comparison is ordered, so adding,
        // renaming or moving a signal or slot has to be repeated in the list.
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
            signatures << QString::fromLatin1(meta.method(i).methodSignature());
        const QStringList expected {
            u"started()"_s,
            u"elapsedTimeChanged()"_s,
            u"remainingTimeChanged()"_s,
            u"paused()"_s,
            u"resumed()"_s,
            u"stopped()"_s,
            u"timeout()"_s,
            u"start(Misc::Timer::StartPolicy)"_s,
            u"start()"_s,
            u"pause()"_s,
            u"resume()"_s,
            u"startOrResume(Misc::Timer::StartPolicy)"_s,
            u"startOrResume()"_s,
            u"stop()"_s,
        };
        QCOMPARE(signatures, expected);

        Timer timer(10000, false);
        // Looking the enum up by its qualified name must give the same type as the C++ one, as
        // calls by name depend on that spelling.
        QCOMPARE(QMetaType::fromName("Misc::Timer::StartPolicy"), QMetaType::fromType<Timer::StartPolicy>());
        QSignalSpy started(&timer, &Timer::started);
        QVERIFY(QMetaObject::invokeMethod(&timer, "start", Q_ARG(Misc::Timer::StartPolicy, Timer::KeepRunning)));
        QCOMPARE(started.count(), 1);
        // A queued call copies the argument through the meta-type system.
        QVERIFY(QMetaObject::invokeMethod(
            &timer, "startOrResume", Qt::QueuedConnection, Q_ARG(Misc::Timer::StartPolicy, Timer::Restart)));
        // The queued call runs once wait() spins the event loop. Restart makes the already running
        // timer signal started() again, which is what ends the wait.
        QVERIFY(started.wait(waitTimeout));
    }

    // A timer with an interval holds its full time from construction on, so there is something to
    // resume and startOrResume() signals resumed(), not started().
    void startOrResumeOnAFreshTimerResumesTheFullInterval()
    {
        Timer timer(50, false);
        QCOMPARE(timer.remainingTime(), 50);
        QCOMPARE(timer.elapsedTime(), 0);
        QSignalSpy started(&timer, &Timer::started);
        QSignalSpy resumed(&timer, &Timer::resumed);
        QSignalSpy timeout(&timer, &Timer::timeout);

        // The second round shows that a timeout leaves the timer as a fresh one: the 50 ms are
        // stored again and the next call resumes them once more.
        for (int run = 1; run <= 2; ++run) {
            QElapsedTimer clock;
            clock.start();
            timer.startOrResume();
            QCOMPARE(resumed.count(), run);
            QVERIFY(timeout.wait(waitTimeout));
            // Just a lower bound: a busy machine may deliver the timeout late, but it must not
            // come early.
            QCOMPARE_GE(clock.elapsed(), 50);
            // After a timeout the stored time is reported, not 0: the expired flag tells that time is up.
            QVERIFY(timer.hasExpired());
            QCOMPARE(timer.remainingTime(), 50);
            QCOMPARE(timer.elapsedTime(), 0);
        }
        QCOMPARE(started.count(), 0);
    }

    // With interval 0 the remaining time reads -1, meaning nothing is stored. stop() does not
    // change that, resume() finds nothing to do, and startOrResume() falls back to a start.
    void zeroIntervalHasNoStoredTime()
    {
        Timer timer(0, false);
        QCOMPARE(timer.remainingTime(), -1);
        QCOMPARE(timer.elapsedTime(), 0);
        QSignalSpy started(&timer, &Timer::started);
        QSignalSpy resumed(&timer, &Timer::resumed);
        QSignalSpy timeout(&timer, &Timer::timeout);

        timer.stop();
        QCOMPARE(timer.remainingTime(), -1);
        timer.resume();
        QCOMPARE(resumed.count(), 0);

        timer.startOrResume();
        // The opposite of the 50 ms timer above, where the same call counts as a resume.
        QCOMPARE(started.count(), 1);
        QCOMPARE(resumed.count(), 0);
        QVERIFY(timeout.wait(waitTimeout));
        QVERIFY(timer.hasExpired());
        QCOMPARE(timer.remainingTime(), -1);
    }

    void pauseNeedsARunningCountdownStopAlwaysSignals()
    {
        Timer timer(1000, false);
        QSignalSpy paused(&timer, &Timer::paused);
        QSignalSpy stopped(&timer, &Timer::stopped);

        timer.pause();
        QCOMPARE(paused.count(), 0);
        // Each stop() signals, even on a timer that never ran: two here and one after the start
        // below make three.
        timer.stop();
        timer.stop();
        QCOMPARE(stopped.count(), 2);
        QCOMPARE(timer.remainingTime(), 1000);

        timer.start();
        timer.stop();
        // The stop has already ended the countdown, so there is nothing left to pause and no
        // signal.
        timer.pause();
        QCOMPARE(stopped.count(), 3);
        QCOMPARE(paused.count(), 0);
    }

    // Running from a start or resume until a pause, a stop or the end of a single-shot countdown; a
    // repeating one runs on past its timeouts.
    void runsBetweenAStartAndItsEnd()
    {
        ManualClock clock;
        Timer single(100, false);
        Timer repeating(100, true);
        QVERIFY(!single.isRunning());
        single.start();
        repeating.start();
        QVERIFY(single.isRunning());
        single.pause();
        QVERIFY(!single.isRunning());
        single.resume();
        QVERIFY(single.isRunning());
        // The clock stood still until now, so the single-shot still had its whole 100 ms and ends
        // at 100. The repeating one passes timeouts at 100 and 200 and is 50 ms into its third
        // period.
        clock.advance(250ms);
        QVERIFY(!single.isRunning());
        QVERIFY(repeating.isRunning());
        repeating.stop();
        QVERIFY(!repeating.isRunning());
    }

    void startPolicies_data()
    {
        QTest::addColumn<Timer::StartPolicy>("policy");
        QTest::addColumn<bool>("restarts");
        QTest::newRow("restart") << Timer::Restart << true;
        QTest::newRow("keep running") << Timer::KeepRunning << false;
    }

    void startPolicies()
    {
        QFETCH(Timer::StartPolicy, policy);
        QFETCH(bool, restarts);
        Timer timer(10000, false);
        timer.start();
        // Uses up at least 50 ms, so that a restart, which goes back to about 10000, can be told
        // from a countdown that was left alone at 9950 or less.
        QTest::qWait(50);
        const qint64 before = timer.remainingTime();
        QCOMPARE_LE(before, 10000 - 50);

        QSignalSpy started(&timer, &Timer::started);
        timer.start(policy);
        // started() is signalled under both policies, also when KeepRunning leaves the countdown
        // as it is; the remaining time alone shows the difference.
        QCOMPARE(started.count(), 1);
        if (restarts)
            QCOMPARE_GT(timer.remainingTime(), before);
        else
            QCOMPARE_LE(timer.remainingTime(), before);
    }

    void resumedRunLastsTheTimeLeft()
    {
        Timer timer(300, false);
        QSignalSpy paused(&timer, &Timer::paused);
        QSignalSpy resumed(&timer, &Timer::resumed);
        QSignalSpy timeout(&timer, &Timer::timeout);

        timer.start();
        QTest::qWait(100);
        timer.pause();
        QCOMPARE(paused.count(), 1);
        const qint64 left = timer.remainingTime();
        QVERIFY(left > 0 && left <= 200);
        // The elapsed time is the interval less the rounded remaining time, so the two add up to
        // 300 exactly.
        QCOMPARE(timer.elapsedTime(), 300 - left);
        QTest::qWait(50);
        QCOMPARE(timer.remainingTime(), left);

        QElapsedTimer clock;
        clock.start();
        timer.resume();
        // Resuming a countdown that already runs does nothing, so resumed() is counted once.
        timer.resume();
        QCOMPARE(resumed.count(), 1);
        QCOMPARE_LE(timer.remainingTime(), left);
        QVERIFY(timeout.wait(waitTimeout));
        QCOMPARE_GE(clock.elapsed(), left);
        QVERIFY(timer.hasExpired());
        // The stored time is what the last resume started from, not the interval: paused with 200
        // ms left, the timer reports 200 again after its timeout.
        QCOMPARE(timer.remainingTime(), left);

        // A start after a resumed run that was cut short runs the whole interval, not the rest.
        timer.startOrResume();
        // That stored rest makes startOrResume() resume again. The stop() that follows drops it,
        // so start() counts from 300, well above the 200 that left can be at most.
        QCOMPARE(resumed.count(), 2);
        timer.stop();
        timer.start();
        QCOMPARE_GT(timer.remainingTime(), left);
    }

    void repeatingTimerContinuesWithTheFullIntervalAfterAResumedRun()
    {
        Timer timer(300, true);
        QSignalSpy timeout(&timer, &Timer::timeout);
        QList<qint64> remainingAtTimeout;
        // Reads the time inside the signal, when the next period has just begun. wait() returns
        // after the emission is complete, so this slot has run too by the time the list is
        // checked.
        connect(&timer, &Timer::timeout, this, [&] { remainingAtTimeout << timer.remainingTime(); });

        timer.start();
        QTest::qWait(150);
        timer.pause();
        const qint64 left = timer.remainingTime();
        QCOMPARE_LE(left, 150);
        timer.resume();
        QVERIFY(timeout.wait(waitTimeout));
        QVERIFY(timeout.wait(waitTimeout));
        QCOMPARE(remainingAtTimeout.size(), 2);
        for (const qint64 remaining : std::as_const(remainingAtTimeout)) {
            // A timer that went on repeating the rest of the paused period would report 150 or
            // less here.
            QCOMPARE_GT(remaining, 250);
            QCOMPARE_LE(remaining, 300);
        }
    }

    void manyPausesDoNotDrift()
    {
        constexpr qint64 interval = 10000;
        constexpr qint64 nsPerMs = 1000000;
        Timer timer(interval, false);
        // The countdown ran at least from after each start or resume until before the following pause,
        // and at most from before the start or resume until after the pause.
        qint64 shortestRun = 0;
        qint64 longestRun = 0;
        QElapsedTimer clock;
        for (int cycle = 0; cycle < 50; ++cycle) {
            // Restarting the stopwatch in each cycle keeps the time spent paused out of both sums.
            clock.start();
            if (cycle == 0)
                timer.start();
            else
                timer.resume();
            // Read after the start has returned, and again before the pause is called, so the
            // difference lies wholly within the run. The longest run is read from before the start
            // until after the pause.
            const qint64 running = clock.nsecsElapsed();
            QTest::qWait(1);
            const qint64 pausing = clock.nsecsElapsed();
            timer.pause();
            shortestRun += pausing - running;
            longestRun += clock.nsecsElapsed();
            QTest::qWait(1);
        }
        // Reported milliseconds are rounded up; the slack covers that and nothing else.
        constexpr qint64 slack = 2 * nsPerMs;
        const qint64 remaining = timer.remainingTime() * nsPerMs;
        // The longest possible run gives the lower bound and the shortest the upper one. If the
        // runs add up to between 60 and 80 ms, the timer must report from 9918 to 9942. Losing up
        // to a millisecond at each pause could add up to 50 ms.
        QCOMPARE_GE(remaining, interval * nsPerMs - longestRun - slack);
        QCOMPARE_LE(remaining, interval * nsPerMs - shortestRun + slack);
    }

    void tickRunsOnlyWhileTheCountdownRuns()
    {
        Timer timer(10000, false);
        QStringList order;
        // Both slots write to one list, so that the order of the two signals within a tick can be
        // checked, not just their number.
        connect(&timer, &Timer::elapsedTimeChanged, this, [&] { order << u"elapsed"_s; });
        connect(&timer, &Timer::remainingTimeChanged, this, [&] { order << u"remaining"_s; });
        QSignalSpy ticks(&timer, &Timer::remainingTimeChanged);
        // The signals have listeners, but the countdown has not started, so nothing may tick yet.
        QTest::qWait(quietPeriod);
        QCOMPARE(ticks.count(), 0);

        timer.start();
        QVERIFY(ticks.wait(waitTimeout));
        // A tick signals the elapsed time and then the remaining time, so entries come in pairs:
        // even positions hold elapsed, odd ones remaining.
        QCOMPARE(order.size() % 2, 0);
        for (qsizetype i = 0; i < order.size(); ++i)
            QCOMPARE(order.at(i), i % 2 == 0 ? u"elapsed"_s : u"remaining"_s);

        timer.pause();
        // Cleared after the pause, so that a signal sent by pause() itself does not count as a
        // tick. The same order is used with stop() below.
        ticks.clear();
        QTest::qWait(quietPeriod);
        QCOMPARE(ticks.count(), 0);

        timer.resume();
        QVERIFY(ticks.wait(waitTimeout));

        timer.stop();
        ticks.clear();
        QTest::qWait(quietPeriod);
        QCOMPARE(ticks.count(), 0);
    }

    void tickAfterTimeout_data()
    {
        QTest::addColumn<bool>("repeating");
        QTest::newRow("single-shot stops") << false;
        QTest::newRow("repeating goes on") << true;
    }

    void tickAfterTimeout()
    {
        QFETCH(bool, repeating);
        Timer timer(50, repeating);
        // This spy is also the listener that keeps the tick going; without one the repeating row
        // would wait in vain.
        QSignalSpy ticks(&timer, &Timer::remainingTimeChanged);
        QSignalSpy timeout(&timer, &Timer::timeout);
        timer.start();
        QVERIFY(timeout.wait(waitTimeout));
        ticks.clear();
        if (repeating) {
            QVERIFY(ticks.wait(waitTimeout));
        } else {
            // Twice the interval of 50 ms, so a single-shot timer that wrongly went on would show
            // up.
            QTest::qWait(quietPeriod);
            QCOMPARE(ticks.count(), 0);
        }
    }

    void tickStopsWhenTheLastListenerLeaves_data()
    {
        QTest::addColumn<LetGo>("how");
        QTest::newRow("disconnect") << LetGo::Disconnect;
        QTest::newRow("disconnect every signal of the receiver") << LetGo::DisconnectReceiver;
        QTest::newRow("destroy the receiver") << LetGo::DestroyReceiver;
    }

    void tickStopsWhenTheLastListenerLeaves()
    {
        QFETCH(LetGo, how);
        Timer timer(10000, false);
        // Listening to the elapsed time alone does not drive the tick, but shows whether it runs.
        QSignalSpy ticks(&timer, &Timer::elapsedTimeChanged);
        timer.start();
        QTest::qWait(quietPeriod);
        // The countdown runs, but nobody listens to remainingTimeChanged yet, so the spy on the
        // elapsed time sees nothing.
        QCOMPARE(ticks.count(), 0);

        auto first = std::make_unique<QObject>();
        auto second = std::make_unique<QObject>();
        // The empty lambda is tied to its receiver object, so the connection also ends when that
        // object is disconnected or destroyed.
        const auto firstConnection = connect(&timer, &Timer::remainingTimeChanged, first.get(), [] {});
        const auto secondConnection = connect(&timer, &Timer::remainingTimeChanged, second.get(), [] {});
        QVERIFY(ticks.wait(waitTimeout));

        // One of two listeners leaves, and the tick has to go on for the other. This catches a
        // timer that stops at the first disconnect instead of looking for remaining listeners.
        letGo(how, timer, first, firstConnection);
        ticks.clear();
        QVERIFY(ticks.wait(waitTimeout));

        // Now the last one leaves. The spy is cleared afterwards, so ticks from before do not
        // count.
        letGo(how, timer, second, secondConnection);
        ticks.clear();
        QTest::qWait(quietPeriod);
        QCOMPARE(ticks.count(), 0);
    }

    void clampsTheInterval_data()
    {
        constexpr qint64 largest = std::numeric_limits<int>::max();
        QTest::addColumn<qint64>("given");
        QTest::addColumn<qint64>("interval");
        QTest::newRow("negative") << qint64(-5) << qint64(0);
        QTest::newRow("largest") << largest << largest;
        // Cut down to 32 bits instead of clamped, this value would turn negative, and 1 << 40 in
        // the next row would become 0.
        QTest::newRow("just beyond int") << largest + 1 << largest;
        QTest::newRow("far beyond int") << (qint64(1) << 40) << largest;
    }

    void clampsTheInterval()
    {
        QFETCH(qint64, given);
        QFETCH(qint64, interval);
        // Rows within the range must not warn, so the message is announced just for the others.
        // That happens before the timer is built, because the constructor already warns; an
        // announced message that never comes fails the test.
        if (given != interval) {
            QTest::ignoreMessage(QtWarningMsg,
                "Interval " + QByteArray::number(given) + " ms is out of range; using " + QByteArray::number(interval)
                    + " ms");
        }
        Timer timer(given, false);
        QCOMPARE(timer.interval(), interval);
        QSignalSpy timeout(&timer, &Timer::timeout);
        timer.start();
        // An interval of 0 times out as soon as the event loop runs. The other rows use the
        // largest int, about 24.8 days, so 50 ms must pass without a timeout and leave nearly the
        // whole time.
        if (interval == 0) {
            QVERIFY(timeout.wait(waitTimeout));
        } else {
            QTest::qWait(50);
            QCOMPARE(timeout.count(), 0);
            QCOMPARE_GT(timer.remainingTime(), interval - 1000);
        }
    }

    // A new interval set before a start is the one every period gets; a running timer keeps its own.
    void changesTheIntervalBeforeAStart()
    {
        ManualClock clock;
        // Interval 0 stores no time; setting 16 on the idle timer must update the stored time as
        // well, from -1 to 16.
        Timer timer(0, true);
        QCOMPARE(timer.remainingTime(), -1);
        timer.setInterval(16);
        QCOMPARE(timer.interval(), 16);
        QCOMPARE(timer.remainingTime(), 16);
        QSignalSpy timeout(&timer, &Timer::timeout);
        timer.start();
        clock.advance(15ms);
        QCOMPARE(timeout.count(), 0);
        clock.advance(1ms);
        QCOMPARE(timeout.count(), 1);
        QTest::ignoreMessage(QtWarningMsg, "The interval of a running timer stays 16 ms");
        // Refused with a warning because the timer runs: the second timeout still comes 16 ms
        // after the first, at 32.
        timer.setInterval(100);
        clock.advance(16ms);
        QCOMPARE(timeout.count(), 2);
        QCOMPARE(timer.remainingTime(), 16);
        timer.stop();
        // Once stopped, the timer takes the new interval. Started at 32 ms on the clock, it is
        // silent at 131 and times out at 132.
        timer.setInterval(100);
        timer.start();
        clock.advance(99ms);
        QCOMPARE(timeout.count(), 2);
        clock.advance(1ms);
        QCOMPARE(timeout.count(), 3);
    }

    // The time left is kept to the nanosecond across pauses: however the runs are cut, the countdown
    // times out exactly when they add up to the interval, and the time spent paused never counts.
    void pausesKeepTheTimeLeftExactly_data()
    {
        // Microseconds run before each pause, adding up to whole milliseconds.
        QTest::addColumn<QList<qint64>>("runs");
        QTest::newRow("one pause") << QList<qint64> { 300000 };
        // No time passes before the pause, so the full 1000 ms must survive it.
        QTest::newRow("paused at the start") << QList<qint64> { 0 };
        QTest::newRow("paused in the last millisecond") << QList<qint64> { 999000 };
        // After 1 µs the rest of 999.999 ms is still reported as 1000 and the elapsed time as 0.
        // The second run brings the sum to 300 ms.
        QTest::newRow("a run of a microsecond") << QList<qint64> { 1, 299999 };
        // Parentheses matter: this is 20 runs of 500 µs, 10 ms in all, while braces would make a
        // list of the two numbers.
        QTest::newRow("half-millisecond runs") << QList<qint64>(20, 500);
        QTest::newRow("many pauses") << QList<qint64>(100, 7000);
    }

    void pausesKeepTheTimeLeftExactly()
    {
        QFETCH(QList<qint64>, runs);
        constexpr auto interval = 1000ms;
        ManualClock clock;
        Timer timer(interval.count(), false);
        QSignalSpy timeout(&timer, &Timer::timeout);

        timer.start();
        std::chrono::microseconds ran {};
        for (const qint64 run : std::as_const(runs)) {
            clock.advance(std::chrono::microseconds(run));
            timer.pause();
            ran += std::chrono::microseconds(run);
            // Rounds up as the timer does. With half-millisecond runs, 999.5 ms left reads 1000
            // after the first pause and 999 after the second.
            const qint64 left = std::chrono::ceil<std::chrono::milliseconds>(interval - ran).count();
            QCOMPARE(timer.remainingTime(), left);
            QCOMPARE(timer.elapsedTime(), interval.count() - left);
            // Ten times the interval passes while paused. Neither the reported time nor the
            // timeout may move.
            clock.advance(10s);
            QCOMPARE(timer.remainingTime(), left);
            timer.resume();
        }
        // Stops one nanosecond short of the end, which still reads as 1 ms because of the rounding
        // up. The last nanosecond then has to bring the timeout.
        clock.advance(interval - ran - 1ns);
        QCOMPARE(timeout.count(), 0);
        QCOMPARE(timer.remainingTime(), 1);
        clock.advance(1ns);
        QCOMPARE(timeout.count(), 1);
        QVERIFY(timer.hasExpired());
    }

    // A repeating timer keeps its beat from the start: a pause shifts the beat by its length, the
    // period it cut short ends with the time it had left, and every later period is whole again.
    void repeatingTimerKeepsItsBeat_data()
    {
        QTest::addColumn<qint64>("pauseAt");
        QTest::addColumn<QList<qint64>>("timeouts");
        // -1 stands for no pause: the beat is every 300 ms, and the next one after 1800 would be
        // at 2100, past the 2000 ms that a row covers.
        QTest::newRow("no pause") << qint64(-1) << QList<qint64> { 300, 600, 900, 1200, 1500, 1800 };
        // 200 ms are left at the pause. The timer resumes at 1100, so it fires at 1300 and then
        // every 300 ms.
        QTest::newRow("paused in the first period") << qint64(100) << QList<qint64> { 1300, 1600, 1900 };
        // The period that began at 300 has 150 ms left. Resumed at 1450, it ends at 1600.
        QTest::newRow("paused in a later period") << qint64(450) << QList<qint64> { 300, 1600, 1900 };
        // The timeout at 300 fires before the pause, so a whole new period is kept: resumed at
        // 1300, it ends at 1600.
        QTest::newRow("paused at a timeout") << qint64(300) << QList<qint64> { 300, 1600, 1900 };
    }

    void repeatingTimerKeepsItsBeat()
    {
        QFETCH(qint64, pauseAt);
        QFETCH(QList<qint64>, timeouts);
        constexpr qint64 interval = 300;
        ManualClock clock;
        Timer timer(interval, true);
        QList<qint64> firedAt;
        QList<qint64> remainingAtTimeout;
        connect(&timer, &Timer::timeout, this, [&] {
            firedAt << clock.elapsed().count();
            remainingAtTimeout << timer.remainingTime();
        });

        timer.start();
        if (pauseAt >= 0) {
            clock.advance(std::chrono::milliseconds(pauseAt));
            timer.pause();
            clock.advance(1000ms);
            timer.resume();
        }
        // Fills up to 2000 ms on the clock whether or not the row paused, so the timeout lists
        // cover the same span.
        clock.advance(std::chrono::milliseconds(2000) - clock.elapsed());
        QCOMPARE(firedAt, timeouts);
        // The next period starts at the timeout, whole.
        QCOMPARE(remainingAtTimeout, QList<qint64>(timeouts.size(), interval));
    }

    // The tick costs nothing while nobody shows the time: it runs every 16 ms while the countdown runs
    // and somebody listens to remainingTimeChanged, and not a tick longer.
    void ticksOnlyWhileObserved_data()
    {
        QTest::addColumn<qint64>("interval");
        QTest::addColumn<bool>("repeating");
        QTest::addColumn<bool>("observed");
        QTest::addColumn<Interruption>("interruption");
        QTest::addColumn<int>("ticks");
        // Ticks in 200 ms, interrupted at 40 ms.
        QTest::newRow("unobserved") << qint64(10000) << false << false << Interruption::None << 0;
        // Ticks fall at 16, 32 and so on up to 192, and 200 / 16 gives 12 whole ones.
        QTest::newRow("observed") << qint64(10000) << false << true << Interruption::None << 12;
        // Before the interruption at 40 ms there are ticks at 16 and 32; the one due at 48 must
        // not come.
        QTest::newRow("paused") << qint64(10000) << false << true << Interruption::Pause << 2;
        QTest::newRow("stopped") << qint64(10000) << false << true << Interruption::Stop << 2;
        QTest::newRow("the observer leaves") << qint64(10000) << false << true << Interruption::ObserverLeaves << 2;
        // The timeout at 100 ms ends the tick, after 96 ms and six ticks.
        QTest::newRow("single-shot timeout") << qint64(100) << false << true << Interruption::None << 6;
        // The timeouts at 100 and 200 ms leave the count the same as for a long countdown.
        QTest::newRow("repeating timeouts") << qint64(100) << true << true << Interruption::None << 12;
    }

    void ticksOnlyWhileObserved()
    {
        QFETCH(qint64, interval);
        QFETCH(bool, repeating);
        QFETCH(bool, observed);
        QFETCH(Interruption, interruption);
        QFETCH(int, ticks);
        ManualClock clock;
        Timer timer(interval, repeating);
        // Listening to the elapsed time alone does not drive the tick, but counts it.
        QSignalSpy elapsedTicks(&timer, &Timer::elapsedTimeChanged);
        // Stays empty in the unobserved row, whose interruption is None, so it is never handed to
        // disconnect().
        QMetaObject::Connection observer;
        if (observed)
            observer = connect(&timer, &Timer::remainingTimeChanged, this, [] {});

        timer.start();
        clock.advance(40ms);
        interrupt(interruption, timer, observer);
        clock.advance(160ms);
        QCOMPARE(elapsedTicks.count(), ticks);
    }

    // The manual clock fires the countdowns of one advance in the order of their deadlines, also one
    // that another's timeout starts on the way.
    void countdownsOnTheManualClockFireInDeadlineOrder()
    {
        ManualClock clock;
        Timer late(300, false);
        Timer early(100, false);
        Timer chained(150, false);
        QStringList log;
        const auto record = [&](Timer &timer, const QString &name) {
            // The name is captured by value because the argument is a temporary that is gone when
            // the timeout comes. The clock and the log outlive the advance and are captured by
            // reference.
            connect(&timer, &Timer::timeout, this,
                [&clock, &log, name] { log << u"%1 at %2"_s.arg(name).arg(clock.elapsed().count()); });
        };
        record(late, u"late"_s);
        record(early, u"early"_s);
        record(chained, u"chained"_s);
        // Starts the third countdown from within the advance, at 100 ms. Its deadline of 250 falls
        // before that of late, so it has to be slotted in ahead of it.
        connect(&early, &Timer::timeout, &chained, [&chained] { chained.start(); });

        // Started before early, so firing in the order of the starts would give a different log.
        late.start();
        early.start();
        clock.advance(1s);
        QCOMPARE(log, QStringList({ u"early at 100"_s, u"chained at 250"_s, u"late at 300"_s }));
    }

    // A repeating countdown without interval fires once an advance, as it fires once a pass of the
    // event loop on real time, instead of holding the advance for ever.
    void repeatingZeroIntervalFiresOnceAnAdvanceOnTheManualClock()
    {
        ManualClock clock;
        Timer timer(0, true);
        QSignalSpy timeout(&timer, &Timer::timeout);
        timer.start();
        // The length of the advance does not matter: 50 ms bring one timeout, and an advance of 0
        // ms brings the next.
        clock.advance(50ms);
        QCOMPARE(timeout.count(), 1);
        clock.advance(0ms);
        QCOMPARE(timeout.count(), 2);
    }
};

// The timers need an event loop but no window system, so a core application is enough.
QTEST_GUILESS_MAIN(TimerTest)
#include "timer_test.moc"
