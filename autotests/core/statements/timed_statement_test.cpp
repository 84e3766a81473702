/*
 * Checks the countdown of a timed statement in two ways. Some tests let real time pass and watch
 * signals and remaining times, so they assert bounds rather than exact moments. The others drive a
 * ManualClock and read exact times from a ChangeLog. ManualClock is created first in those,
 * because the log takes its zero from the clock in place when it is made. The child is usually an
 * ItemStatement, whose counters show which calls were passed on to it.
 */
#include "core/statements/timed_statement.h"

#include <vector>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include "core/statements/timed_statement_observer.h"
#include "statement_fixtures.h"
#include "support/manual_clock.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Core::Statements::Statement;
using Core::Statements::TimedStatement;
using Core::Statements::TimedStatementObserver;
using Fixtures::ItemStatement;
using Fixtures::waitTimeout;
using TestSupport::ManualClock;

namespace {

// Installed for its lifetime: "<object name> onset|offset <ms of the clock since the log was made>".
class ChangeLog final : public TimedStatementObserver
{
    // The address of this object is what gets installed, so a copy or a moved-to log would receive
    // nothing.
    Q_DISABLE_COPY_MOVE(ChangeLog)

public:
    ChangeLog() { install(this); }
    // Without this, a statement that changes after the log is gone would call into a destroyed
    // object.
    ~ChangeLog() override { install(nullptr); }

    void timedStatementChanged(const TimedStatement *statement, Change change, Misc::Clock::TimePoint at) override
    {
        // The cast drops fractions of a millisecond, which is why the exact time points are kept
        // in times as well.
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(at - m_made).count();
        changes.append(u"%1 %2 %3"_s.arg(
            statement->objectName(), change == Change::Onset ? u"onset"_s : u"offset"_s, QString::number(ms)));
        times.push_back(at);
    }

    QStringList changes;
    std::vector<Misc::Clock::TimePoint> times;

private:
    const Misc::Clock::TimePoint m_made = Misc::Clock::instance().now();
};

} // namespace

class TimedStatementTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void countsDownFromItsAllottedTime()
    {
        auto *child = new ItemStatement;
        TimedStatement statement(child, 5000);
        QCOMPARE(child->parent(), &statement);
        QCOMPARE(statement.childStatement(), child);
        QVERIFY(statement.isTimed());
        QCOMPARE(statement.allottedTime(), 5000);
        QCOMPARE(statement.remainingTime(), 5000);
        QCOMPARE(statement.elapsedTime(), 0);

        QSignalSpy started(&statement, &Statement::started);
        QSignalSpy remainingChanged(&statement, &Statement::remainingTimeChanged);
        statement.start();
        QCOMPARE(child->starts, 1);
        QCOMPARE(started.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(statement.remainingTime() < 5000, waitTimeout);
        QVERIFY(statement.elapsedTime() > 0);
        QCOMPARE(statement.elapsedTime() + statement.remainingTime(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!remainingChanged.isEmpty(), waitTimeout);
    }

    void pauseAndResumeHoldTheTimeLeft()
    {
        auto *child = new ItemStatement;
        TimedStatement statement(child, 5000);
        statement.start();
        QTest::qWait(50);
        statement.pause();
        QCOMPARE(child->pauses, 1);
        const qint64 held = statement.remainingTime();
        QVERIFY(held < 5000);
        // Twice the time that ran before the pause goes by, yet the remaining time must stay
        // exactly the same.
        QTest::qWait(100);
        QCOMPARE(statement.remainingTime(), held);
        statement.resume();
        QCOMPARE(child->resumes, 1);
        QTRY_VERIFY_WITH_TIMEOUT(statement.remainingTime() < held, waitTimeout);
    }

    void timesOutOnceWhenTheTimeIsUp()
    {
        auto *child = new ItemStatement;
        TimedStatement statement(child, 100);
        QSignalSpy childTimeout(child, &Statement::timeout);
        QSignalSpy timeout(&statement, &Statement::timeout);
        QElapsedTimer clock;
        // Started before the statement, so the measured time covers the whole countdown and falls
        // below 100 only if the timeout came early.
        clock.start();
        statement.start();
        QVERIFY(timeout.wait(waitTimeout));
        QVERIFY(clock.elapsed() >= 100);
        // The end of the time is signalled on the child as well as on the statement itself.
        QCOMPARE(childTimeout.size(), 1);
        // Twice the allotted time passes again, enough for a repeating timer to give itself away.
        QTest::qWait(200);
        QCOMPARE(timeout.size(), 1);
        // After the countdown the timer's stored time is reported, never a negative one.
        QCOMPARE(statement.remainingTime(), std::max<qint64>(0, statement.timer.remainingTime()));
    }

    void showsTheChildAndKeepsTheCompletionToItself()
    {
        auto *child = new ItemStatement(u"phase"_s);
        TimedStatement statement(child, 1000);
        QQuickItem parent;
        QQuickItem *item = statement.createVisualItem(&parent);
        QVERIFY(item);
        QCOMPARE(item->objectName(), u"phase"_s);
        // The child's item goes straight under the given parent, with no item of the timed
        // statement in between.
        QCOMPARE(item->parentItem(), &parent);

        QSignalSpy childCompleted(child, &Statement::questionCompletedChanged);
        // Emitted by hand, since there is no question here. The timed statement must not pass it
        // on, unlike the completion wrappers, which do.
        emit statement.questionCompletedChanged(true);
        QCOMPARE(childCompleted.size(), 0);
    }

    // At the clock's time: when the countdown starts, and when it runs out or a skip ends it. Neither a
    // pause nor a resume is a change.
    void tellsTheObserverWhenItShowsAndHides()
    {
        ManualClock clock;
        TimedStatement counted(new ItemStatement, 1000);
        counted.setObjectName(u"counted"_s);
        TimedStatement skipped(new ItemStatement, 1000);
        skipped.setObjectName(u"skipped"_s);
        const ChangeLog log;

        clock.advance(250ms);
        counted.start();
        clock.advance(100ms);
        skipped.start();
        // By now 100 of the 1000 milliseconds are used up. The countdown goes on at 850 with 900
        // left, so its offset is due at 1750.
        counted.pause();
        clock.advance(500ms);
        counted.resume();
        clock.advance(200ms);
        // What a skip button does, and the sequence that then pauses the phase.
        emit skipped.timeout();
        // The pause must not add a second offset. The skipped countdown would have ended at 1350,
        // inside the two seconds that follow, and nothing may be logged then either.
        skipped.pause();
        clock.advance(2s);
        QCOMPARE(log.changes,
            QStringList({ u"counted onset 250"_s, u"skipped onset 350"_s, u"skipped offset 1050"_s,
                u"counted offset 1750"_s }));
    }

    // The alarm of a countdown resumed with a fraction of a millisecond left rings on the next whole
    // millisecond, as a late event loop would ring it later still: the offset is the deadline itself.
    void tellsTheOffsetAtTheDeadline()
    {
        ManualClock clock;
        TimedStatement statement(new ItemStatement, 1000);
        const ChangeLog log;
        const Misc::Clock::TimePoint started = clock.now();
        statement.start();
        // This leaves 699.5 ms of the countdown, an amount that whole milliseconds cannot express.
        clock.advance(300500us);
        statement.pause();
        clock.advance(2s);
        statement.resume();
        const Misc::Clock::TimePoint deadline = clock.now() + 699500us;
        clock.advance(800ms);
        QCOMPARE(log.times.size(), std::size_t(2));
        // Compared as time points, because the text would hide the difference: the deadline lies
        // 3000 ms after the start, and an alarm half a millisecond late would be logged as 3000
        // too.
        QCOMPARE(log.times[0], started);
        QCOMPARE(log.times[1], deadline);
    }

    void withoutChildOnlyTimesOut()
    {
        // A null child is allowed: there is no item to show, but the countdown still runs and
        // ends.
        TimedStatement statement(nullptr, 50);
        QQuickItem parent;
        QCOMPARE(statement.createVisualItem(&parent), nullptr);
        QSignalSpy timeout(&statement, &Statement::timeout);
        statement.start();
        QVERIFY(timeout.wait(waitTimeout));
    }
};

QTEST_MAIN(TimedStatementTest)
#include "timed_statement_test.moc"
