/*
 * Checks a sequence of timed phases in which the timeout of one phase leads to the next and the
 * last one ends the sequence. The index moves at once, but the next phase is started by a queued
 * call, so pausing or browsing can still come in between. Pause and resume act on the current
 * phase and leave finished ones alone. The Sequence helper builds the phases and logs events in
 * order. Some tests run in real time, while the table-driven one uses a manual clock for exact
 * start times.
 */
#include "core/statements/sequential_timed_statement.h"

#include <chrono>

#include <QElapsedTimer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include "core/statements/timed_statement.h"
#include "core/statements/timed_statement_skip_button_statement.h"
#include "statement_fixtures.h"
#include "support/manual_clock.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Core::Statements::SequentialTimedStatement;
using Core::Statements::Statement;
using Core::Statements::TimedStatement;
using Core::Statements::TimedStatementSkipButtonStatement;
using Fixtures::ItemStatement;
using Fixtures::waitTimeout;
using TestSupport::ManualClock;
using namespace std::chrono_literals;

namespace {

// Timed phases and the events of the sequence and its phases, in order.
struct Sequence
{
    // Builds one phase for each time, given in milliseconds, and connects the log. The connected
    // lambdas capture this, so a Sequence has to stay where it was built and must not be moved.
    explicit Sequence(const QList<qint64> &times)
    {
        std::vector<Statement *> statements;
        for (const qint64 time : times) {
            auto *phase = new TimedStatement(new ItemStatement, time);
            phases.append(phase);
            statements.push_back(phase);
        }
        // From here on the sequence is the parent of the phases and deletes them; the list keeps
        // plain pointers for access.
        sequence = std::make_unique<SequentialTimedStatement>(statements);
        QObject::connect(sequence.get(), &Statement::started, [this] { log << u"started"_s; });
        QObject::connect(sequence.get(), &Statement::timeout, [this] { log << u"timeout"_s; });
        QObject::connect(sequence.get(), &SequentialTimedStatement::currentIndexChanged,
            [this](size_t index) { log << u"index %1"_s.arg(index); });
        for (int i = 0; i < phases.size(); ++i) {
            QObject::connect(phases[i], &Statement::started, [this, i] { log << u"phase %1 started"_s.arg(i); });
        }
    }

    TimedStatement *phase(int index) const { return phases.at(index); }

    // From now on, starts holds the time on clock at which each phase started.
    void recordStarts(const ManualClock &clock)
    {
        for (TimedStatement *phase : std::as_const(phases))
            QObject::connect(phase, &Statement::started, [this, &clock] { starts << clock.elapsed().count(); });
    }

    QList<TimedStatement *> phases;
    std::unique_ptr<SequentialTimedStatement> sequence;
    QStringList log;
    // Stays empty unless recordStarts() was called.
    QList<qint64> starts;
};

} // namespace

class SequentialTimedStatementTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void runsThePhasesInOrderAndTimesOutAfterTheLast()
    {
        Sequence s({ 150, 150, 150 });
        QCOMPARE(s.sequence->currentStatement(), s.phase(0));
        for (TimedStatement *phase : s.phases)
            QCOMPARE(phase->parent(), s.sequence.get());
        QSignalSpy timeout(s.sequence.get(), &Statement::timeout);
        QElapsedTimer clock;
        clock.start();
        s.sequence->start();
        QVERIFY(timeout.wait(waitTimeout));
        // A countdown never ends early.
        QVERIFY2(clock.elapsed() >= 450, qPrintable(QString::number(clock.elapsed())));
        // The log fixes the order: the first phase starts before the sequence reports its own
        // start, and each index change comes before the start of the phase it leads to.
        QCOMPARE(s.log,
            QStringList({ u"phase 0 started"_s, u"started"_s, u"index 1"_s, u"phase 1 started"_s, u"index 2"_s,
                u"phase 2 started"_s, u"timeout"_s }));
        // The index stays on the last phase after the end, so that phase remains the current one.
        QCOMPARE(s.sequence->currentIndex(), std::size_t(2));
        QCOMPARE(s.sequence->currentStatement(), s.phase(2));
        // Leaves time for a second timeout to show up, which would be an error.
        QTest::qWait(100);
        QCOMPARE(timeout.size(), 1);
    }

    void pauseAndResumeHoldThePhasesTime()
    {
        // The long middle phase gives the test plenty of time to pause while it is running.
        Sequence s({ 50, 5000, 50 });
        s.sequence->start();
        QTRY_COMPARE_WITH_TIMEOUT(s.sequence->currentIndex(), std::size_t(1), waitTimeout);
        // Waits until the countdown has visibly moved, so that the pause holds a phase already
        // under way.
        QTRY_VERIFY_WITH_TIMEOUT(s.phase(1)->remainingTime() < 4950, waitTimeout);
        QSignalSpy paused(s.phase(1), &Statement::paused);
        s.sequence->pause();
        QCOMPARE(paused.size(), 1);
        const qint64 held = s.phase(1)->remainingTime();
        QTest::qWait(150);
        QCOMPARE(s.phase(1)->remainingTime(), held);
        // The phase that timed out stays paused.
        const qint64 firstLeft = s.phase(0)->remainingTime();
        s.sequence->resume();
        QTRY_VERIFY_WITH_TIMEOUT(s.phase(1)->remainingTime() < held, waitTimeout);
        // Resuming continues the current phase alone; the finished one keeps the time it had left.
        QCOMPARE(s.phase(0)->remainingTime(), firstLeft);
        QCOMPARE(s.sequence->currentIndex(), std::size_t(1));
    }

    void aSkipButtonEndsThePhaseAndTheNextStartsOnTheNextPass()
    {
        auto *button = new TimedStatementSkipButtonStatement;
        Sequence s({ 10000, 10000 });
        button->setTarget(s.phase(0));
        QCOMPARE(button->target(), s.phase(0));
        s.sequence->start();
        // Lets some of the first countdown pass, so that its remaining time is below 10000 when
        // the click stops it.
        QTest::qWait(30);
        QSignalSpy secondStarted(s.phase(1), &Statement::started);

        emit button->clicked();
        // The click moves the index immediately, but the phase it leads to has not started yet:
        // that needs a pass of the event loop.
        QCOMPARE(s.sequence->currentIndex(), std::size_t(1));
        QCOMPARE(secondStarted.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(secondStarted.size(), 1, waitTimeout);

        // The first phase's countdown stays where the click left it.
        const qint64 firstLeft = s.phase(0)->remainingTime();
        QVERIFY(firstLeft < 10000);
        QTest::qWait(100);
        QCOMPARE(s.phase(0)->remainingTime(), firstLeft);
        QTRY_VERIFY_WITH_TIMEOUT(s.phase(1)->remainingTime() < 10000, waitTimeout);
        // The button was given no parent, so the test deletes it.
        delete button;
    }

    void aSecondClickOfTheSameButtonEndsNoFurtherPhase()
    {
        TimedStatementSkipButtonStatement button;
        Sequence s({ 10000, 10000, 10000 });
        // The button is tied to this phase and not to whichever one is current. Its second click
        // therefore finds a phase that is already over, and the index stays at 1 instead of moving
        // to 2.
        button.setTarget(s.phase(0));
        s.sequence->start();
        emit button.clicked();
        emit button.clicked();
        QCOMPARE(s.sequence->currentIndex(), std::size_t(1));
        QTRY_VERIFY_WITH_TIMEOUT(s.log.contains(u"phase 1 started"_s), waitTimeout);
        // Checked again after the queued start has run, in case the second click had a delayed
        // effect.
        QCOMPARE(s.sequence->currentIndex(), std::size_t(1));
    }

    void aSkipButtonWithoutLiveTargetDoesNothing()
    {
        TimedStatementSkipButtonStatement button;
        emit button.clicked();
        auto *target = new TimedStatement(new ItemStatement, 1000);
        button.setTarget(target);
        // The button does not own its target and must notice when it is destroyed, or the next
        // click would use a dangling pointer.
        delete target;
        QCOMPARE(button.target(), nullptr);
        emit button.clicked();
    }

    void pausedBeforeTheQueuedStartTheNextPhaseWaitsForResume()
    {
        TimedStatementSkipButtonStatement button;
        Sequence s({ 10000, 10000 });
        button.setTarget(s.phase(0));
        s.sequence->start();
        QSignalSpy secondStarted(s.phase(1), &Statement::started);
        emit button.clicked();
        // No event loop has run since the click, so the start of the second phase is still queued
        // when the pause arrives.
        s.sequence->pause();
        QTest::qWait(150);
        QCOMPARE(secondStarted.size(), 0);
        // The full time is left, so the phase was held back entirely and not started and then
        // paused.
        QCOMPARE(s.phase(1)->remainingTime(), 10000);

        s.sequence->resume();
        // Resuming starts the waiting phase directly, within the call, as the count is 1 before
        // any events are processed.
        QCOMPARE(secondStarted.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(s.phase(1)->remainingTime() < 10000, waitTimeout);
        // Nothing is started twice once the queued start comes round.
        QTest::qWait(50);
        QCOMPARE(secondStarted.size(), 1);
    }

    void browsingBeforeTheQueuedStartCancelsIt()
    {
        TimedStatementSkipButtonStatement button;
        Sequence s({ 10000, 10000, 10000 });
        button.setTarget(s.phase(0));
        s.sequence->start();
        emit button.clicked();
        // The click queued a start for phase 1, but the index moves on to 2 before it is
        // delivered. The late start must not run phase 1, nor be applied to phase 2.
        s.sequence->goToNext();
        QCOMPARE(s.sequence->currentIndex(), std::size_t(2));
        // Gives the queued call time to be delivered, so the checks below prove that it had no
        // effect.
        QTest::qWait(150);
        QVERIFY(!s.log.contains(u"phase 1 started"_s));
        QVERIFY(!s.log.contains(u"phase 2 started"_s));
        QCOMPARE(s.phase(1)->remainingTime(), 10000);
        QCOMPARE(s.phase(2)->remainingTime(), 10000);
    }

    void browsingStopsAtTheEnds()
    {
        Sequence s({ 1000, 1000 });
        QSignalSpy indexChanged(s.sequence.get(), &SequentialTimedStatement::currentIndexChanged);
        s.sequence->goToPrevious();
        QCOMPARE(indexChanged.size(), 0);
        s.sequence->goToNext();
        QCOMPARE(indexChanged.size(), 1);
        // takeFirst() also empties the spy, so the counts below begin again from zero.
        QCOMPARE(indexChanged.takeFirst().at(0).value<size_t>(), size_t(1));
        s.sequence->goToNext();
        QCOMPARE(indexChanged.size(), 0);
        s.sequence->goToPrevious();
        QCOMPARE(s.sequence->currentIndex(), std::size_t(0));
        QCOMPARE(indexChanged.size(), 1);
        // Browsing starts nothing.
        QCOMPARE(s.log.filter(u"started"_s), QStringList());
    }

    void aRewoundSequenceRestarts()
    {
        Sequence s({ 50, 50 });
        QSignalSpy timeout(s.sequence.get(), &Statement::timeout);
        s.sequence->start();
        QVERIFY(timeout.wait(waitTimeout));
        s.sequence->setCurrentIndex(0);
        QCOMPARE(s.sequence->currentIndex(), std::size_t(0));
        // The rewind is followed by an explicit start. Both phases, though already timed out, must
        // run again for the second timeout to come.
        s.sequence->startCurrentStatement();
        QVERIFY(timeout.wait(waitTimeout));
        QCOMPARE(timeout.size(), 2);
        QCOMPARE(s.sequence->currentIndex(), std::size_t(1));
    }

    // On the manual clock: each phase starts at the moment the one before it times out, and the
    // sequence times out when the running time adds up to the phases' times, not a millisecond
    // earlier. Each pause of the sequence, of a second here, holds the phase that runs: the phases
    // after it start that much later, and each still runs its whole time.
    void phasesFollowOneAnotherAcrossPauses_data()
    {
        // Milliseconds run before each pause, and when each phase starts on the clock.
        QTest::addColumn<QList<qint64>>("runs");
        // With phases of 150, 200 and 100 ms, the starts fall at 0, 150 and 350 when nothing is
        // paused.
        QTest::addColumn<QList<qint64>>("starts");
        QTest::newRow("no pause") << QList<qint64> {} << QList<qint64> { 0, 150, 350 };
        QTest::newRow("at the start") << QList<qint64> { 0 } << QList<qint64> { 0, 1150, 1350 };
        QTest::newRow("in the first phase") << QList<qint64> { 100 } << QList<qint64> { 0, 1150, 1350 };
        // At 150 ms the second phase has already started, so the pause holds that phase and delays
        // just the third: 150 + 1000 + 200 = 1350.
        QTest::newRow("as the first phase times out") << QList<qint64> { 150 } << QList<qint64> { 0, 150, 1350 };
        QTest::newRow("in the middle phase") << QList<qint64> { 250 } << QList<qint64> { 0, 150, 1350 };
        // The first pause moves the second phase to 150 + 1000 = 1150. The second pause falls
        // within that phase and moves the third to 350 + 2000 = 2350. The third pause comes after
        // all starts.
        QTest::newRow("in every phase") << QList<qint64> { 100, 100, 200 } << QList<qint64> { 0, 1150, 2350 };
        QTest::newRow("a millisecond before the end") << QList<qint64> { 449 } << QList<qint64> { 0, 150, 350 };
    }

    void phasesFollowOneAnotherAcrossPauses()
    {
        QFETCH(QList<qint64>, runs);
        QFETCH(QList<qint64>, starts);
        ManualClock clock;
        Sequence s({ 150, 200, 100 });
        s.recordStarts(clock);
        QSignalSpy timeout(s.sequence.get(), &Statement::timeout);

        s.sequence->start();
        // Sums the time run outside the pauses. It may reach 449 at most, or the last stretch
        // below would be negative.
        qint64 ran = 0;
        for (const qint64 run : std::as_const(runs)) {
            clock.advance(std::chrono::milliseconds(run));
            ran += run;
            s.sequence->pause();
            // Looked up after the clock has advanced, because the run may have ended one phase and
            // started the next.
            TimedStatement *running = s.phase(static_cast<int>(s.sequence->currentIndex()));
            const qint64 held = running->remainingTime();
            clock.advance(1s);
            QCOMPARE(running->remainingTime(), held);
            QCOMPARE(s.sequence->currentStatement(), running);
            s.sequence->resume();
        }
        // Brings the running time to 449 of the 450 ms, whatever the pauses: after runs of 100,
        // 100 and 200, it adds 49.
        clock.advance(std::chrono::milliseconds(449 - ran));
        QCOMPARE(timeout.size(), 0);
        clock.advance(1ms);
        QCOMPARE(timeout.size(), 1);
        QCOMPARE(s.starts, starts);
    }

    // A list holding just a null gives two warnings, one for the dropped entry and one for the
    // sequence left empty. Starting such a sequence must not report a start.
    void withoutPhasesNothingStarts()
    {
        QTest::ignoreMessage(QtWarningMsg, "A sequence of timed statements was given a null statement");
        QTest::ignoreMessage(QtWarningMsg, "A sequence of timed statements has no statement to show");
        SequentialTimedStatement sequence({ nullptr });
        QCOMPARE(sequence.currentStatement(), nullptr);
        QSignalSpy started(&sequence, &Statement::started);
        sequence.start();
        sequence.pause();
        sequence.resume();
        QCOMPARE(started.size(), 0);
    }

    void showsItsOwnComponent()
    {
        Sequence s({ 1000 });
        QCOMPARE(s.sequence->qmlUrl(), QUrl(u"qrc:/core/statements/SequentialTimedStatement.qml"_s));
        // The time limits belong to the phases: the sequence itself counts as untimed and has no
        // allotted time, even with a phase of 1000 ms.
        QVERIFY(!s.sequence->isTimed());
        QCOMPARE(s.sequence->allottedTime(), 0);
    }
};

QTEST_MAIN(SequentialTimedStatementTest)
#include "sequential_timed_statement_test.moc"
