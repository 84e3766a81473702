/*
 * Checks how an object that holds a child shares its timing with it, first without and then with a
 * countdown of its own. Small local classes stand in for the real questions and answers: a bare
 * leaf, a holder that relays its child's signals, and a holder that also runs a timer. Starting,
 * pausing and resuming the timed holder drives timer and child together, and the end of the timer
 * reaches the holder by way of the child's timeout. A shared text log records signals of several
 * objects in one sequence, so that their order can be compared and not just their number.
 */
#include "core/base/has_timed_child.h"

#include <QSignalSpy>
#include <QTest>

#include "core/base/timeable_visualizable.h"
#include "support/manual_clock.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Core::Base::HasChild;
using Core::Base::HasTimedChild;
using Core::Base::TimeableVisualizable;

// Generous: the countdowns last tens of milliseconds, but sanitizers and loaded machines are slow.
constexpr int waitTimeout = 5000;

// Overrides nothing but the creation of the item, so its timing is that of the base class.
class Leaf final : public TimeableVisualizable
{
public:
    QQuickItem *createVisualItem(QQuickItem *, SetupContextFunction = {}) const override { return nullptr; }
};

// The order of the bases matters: TimeableVisualizable is constructed first, so the object handed
// to HasChild as this is already a complete QObject that can own the child and be connected to.
class Holder final : public TimeableVisualizable, public HasChild
{
public:
    explicit Holder(TimeableVisualizable *child)
        : HasChild(this, child)
    { }

    QQuickItem *createVisualItem(QQuickItem *, SetupContextFunction = {}) const override { return nullptr; }
};

// HasTimedChild supplies the countdown but not the virtual functions, so each timing override here
// hands over to it. The allotted time is read from the timer's interval and not kept a second
// time.
class TimedHolder final : public TimeableVisualizable, public HasTimedChild
{
public:
    TimedHolder(TimeableVisualizable *child, qint64 allottedTime)
        : HasTimedChild(this, child, allottedTime)
    { }

    QQuickItem *createVisualItem(QQuickItem *, SetupContextFunction = {}) const override { return nullptr; }
    bool isTimed() const override { return true; }
    qint64 allottedTime() const override { return timer.interval(); }
    qint64 elapsedTime() const override { return countdownElapsedTime(); }
    qint64 remainingTime() const override { return countdownRemainingTime(); }
    void start() override { startTimerAndChild(); }
    void pause() override { pauseTimerAndChild(); }
    void resume() override { resumeTimerAndChild(); }
};

// Every timing signal of an object, in the order they are emitted.
class SignalLog final : public QObject
{
public:
    // The log is held by reference and must outlive this object; declaring the list first ensures
    // that. Using this as the context of the connections ends them when the SignalLog goes. An
    // entry reads like "child.started".
    SignalLog(TimeableVisualizable *object, const QString &name, QStringList &log)
    {
        const auto record = [&log, name](const char *signal) {
            return [&log, name, signal] { log << name + u'.' + QLatin1String(signal); };
        };
        // Each call of record returns its own slot, which keeps a copy of the name and the literal
        // of its signal.
        connect(object, &TimeableVisualizable::started, this, record("started"));
        connect(object, &TimeableVisualizable::paused, this, record("paused"));
        connect(object, &TimeableVisualizable::resumed, this, record("resumed"));
        connect(object, &TimeableVisualizable::timeout, this, record("timeout"));
        connect(object, &TimeableVisualizable::allottedTimeChanged, this, record("allottedTimeChanged"));
    }
};

} // namespace

class HasTimedChildTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void timeableDefaultsOnlyEmit()
    {
        Leaf leaf;
        QStringList log;
        SignalLog spy(&leaf, u"leaf"_s, log);
        QVERIFY(!leaf.isTimed());
        QCOMPARE(leaf.allottedTime(), 0);
        QCOMPARE(leaf.elapsedTime(), 0);
        QCOMPARE(leaf.remainingTime(), 0);
        leaf.start();
        leaf.pause();
        leaf.resume();
        // The full list is compared, so a stray timeout or allottedTimeChanged would fail the test
        // as well.
        QCOMPARE(log, QStringList({ u"leaf.started"_s, u"leaf.paused"_s, u"leaf.resumed"_s }));
        QCOMPARE(leaf.property("remainingTime").toLongLong(), 0);
    }

    void holderOwnsAndForwards()
    {
        auto *leaf = new Leaf;
        Holder holder(leaf);
        QCOMPARE(leaf->parent(), &holder);
        QStringList log;
        SignalLog spy(&holder, u"holder"_s, log);
        // The child is driven directly here, not through the holder, which shows that the signals
        // travel upwards whoever started the child.
        leaf->start();
        leaf->pause();
        leaf->resume();
        emit leaf->timeout();
        QCOMPARE(
            log, QStringList({ u"holder.started"_s, u"holder.paused"_s, u"holder.resumed"_s, u"holder.timeout"_s }));
    }

    void holderWithoutChild()
    {
        Holder holder(nullptr);
        QCOMPARE(holder.child, nullptr);
        // The countdown has no child to end, so the holder must emit its timeout without one. The
        // wait of 30 ms afterwards would reveal a second timeout.
        TimedHolder timed(nullptr, 10);
        QSignalSpy timeouts(&timed, &TimeableVisualizable::timeout);
        timed.start();
        QVERIFY(timeouts.wait(waitTimeout));
        QTest::qWait(30);
        QCOMPARE(timeouts.count(), 1);
    }

    // The countdown ends the child as if it had timed out by itself: the child's listeners run
    // before the holder's own timeout, each once, and the expired countdown's pause emits nothing.
    void countdownEndsWithTheChildsTimeout()
    {
        auto *leaf = new Leaf;
        QStringList log;
        // Watched before it is wrapped, so that the log shows the order of emission.
        SignalLog childLog(leaf, u"child"_s, log);
        // Slots run in the order they were connected. The child's log is connected before the
        // holder's relay, so "child.timeout" is written first and "holder.timeout" follows from
        // within the same emission. Connected after the wrapping, the two entries would change
        // places.
        TimedHolder holder(leaf, 20);
        SignalLog holderLog(&holder, u"holder"_s, log);
        QSignalSpy timerPaused(&holder.timer, &Misc::Timer::paused);
        QSignalSpy holderTimeouts(&holder, &TimeableVisualizable::timeout);

        holder.start();
        QVERIFY(holderTimeouts.wait(waitTimeout));
        QTest::qWait(30);
        QCOMPARE(
            log, QStringList({ u"child.started"_s, u"holder.started"_s, u"child.timeout"_s, u"holder.timeout"_s }));
        QCOMPARE(timerPaused.count(), 0);
        QVERIFY(holder.timer.hasExpired());
    }

    // On the manual clock: on the real one, elapsed and remaining time read a moment apart.
    void remainingTimeFollowsTheCountdown()
    {
        TestSupport::ManualClock clock;
        TimedHolder holder(new Leaf, 60000);
        QCOMPARE(holder.remainingTime(), 60000);
        QCOMPARE(holder.elapsedTime(), 0);
        QSignalSpy remaining(&holder, &TimeableVisualizable::remainingTimeChanged);
        QSignalSpy elapsed(&holder, &TimeableVisualizable::elapsedTimeChanged);
        QSignalSpy allotted(&holder, &TimeableVisualizable::allottedTimeChanged);
        holder.start();
        // Time moves only by these steps, so exact values can be expected: 60000 - 250 leaves
        // 59750.
        clock.advance(250ms);
        QCOMPARE(holder.remainingTime(), 59750);
        QCOMPARE(holder.elapsedTime(), 250);
        // How often the two signals come is left open; it is enough that bindings on them are told
        // at all.
        QVERIFY(remaining.count() > 0 && elapsed.count() > 0);

        holder.pause();
        // These 40 ms fall in the pause, so they are not counted and 59750 still holds.
        clock.advance(40ms);
        QCOMPARE(holder.remainingTime(), 59750);
        QCOMPARE(allotted.count(), 0);
        QCOMPARE(holder.allottedTime(), 60000);
    }

    // A zero-length countdown that never ran has no remaining time to report.
    void zeroAllottedTimeIsNeverNegative()
    {
        TimedHolder holder(new Leaf, 0);
        QCOMPARE(holder.remainingTime(), 0);
        QCOMPARE(holder.elapsedTime(), 0);
        QSignalSpy timeouts(&holder, &TimeableVisualizable::timeout);
        // QSignalSpy::wait succeeds on a signal that arrives while it waits, so even a countdown
        // of 0 ms must not end inside start() but from the event loop.
        holder.start();
        QVERIFY(timeouts.wait(waitTimeout));
        // Subtracting any elapsed time from 0 would give a negative number, so the result has to
        // be held at 0.
        QCOMPARE(holder.remainingTime(), 0);
    }
};

QTEST_GUILESS_MAIN(HasTimedChildTest)

#include "has_timed_child_test.moc"
