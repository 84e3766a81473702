/*
 * Checks a bar whose progress is the elapsed share of the time allotted to a timed statement.
 * setTimeable() selects the statement to follow, and its remainingTimeChanged signal makes the bar
 * report a new progress. The tests cover real ticking, switching between statements, and the cases
 * where there is no share to compute.
 */
#include "core/statements/progress_bar_statement.h"

#include <QSignalSpy>
#include <QTest>

#include "core/statements/timed_statement.h"
#include "statement_fixtures.h"
#include "support/unexpected_warnings.h"

using Core::Statements::ProgressBarStatement;
using Core::Statements::Statement;
using Core::Statements::TimedStatement;
using Fixtures::ItemStatement;
using Fixtures::waitTimeout;

class ProgressBarStatementTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void followsTheElapsedShareOfATimedStatement()
    {
        TimedStatement timed(new ItemStatement, 400);
        ProgressBarStatement bar;
        QCOMPARE(bar.progress(), 0.0);
        QSignalSpy progressChanged(&bar, &ProgressBarStatement::progressChanged);
        bar.setTimeable(&timed);
        QCOMPARE(bar.timeable(), &timed);
        // Choosing a statement reports a change at once, even though the progress is still 0.
        QCOMPARE(progressChanged.size(), 1);
        QCOMPARE(bar.progress(), 0.0);

        timed.start();
        // The wrapper's countdown ticks remainingTimeChanged, and each tick moves the bar.
        QTRY_VERIFY_WITH_TIMEOUT(progressChanged.size() > 3, waitTimeout);
        // The countdown is running, so the value is read once and both bounds are checked on the
        // same reading.
        const double progress = bar.progress();
        QVERIFY2(progress > 0 && progress <= 1, qPrintable(QString::number(progress)));
        // Pausing freezes the elapsed time, so the exact comparison holds: 100 ms of 400 would
        // read as 0.25.
        timed.pause();
        QCOMPARE(bar.progress(), double(timed.elapsedTime()) / 400);
    }

    void emitsOncePerTickOfTheFollowedObject()
    {
        TimedStatement timed(new ItemStatement, 4000);
        ProgressBarStatement bar;
        bar.setTimeable(&timed);
        // Following the same object twice must not connect twice, or the two ticks below would be
        // reported as four changes.
        bar.setTimeable(&timed);
        QSignalSpy progressChanged(&bar, &ProgressBarStatement::progressChanged);
        // The countdown is not started here, so the ticks emitted by hand are the only ones.
        emit timed.remainingTimeChanged();
        emit timed.remainingTimeChanged();
        QCOMPARE(progressChanged.size(), 2);
    }

    void onlyTheObjectFollowedLastMovesTheBar()
    {
        TimedStatement first(new ItemStatement, 4000);
        TimedStatement second(new ItemStatement, 4000);
        ProgressBarStatement bar;
        bar.setTimeable(&first);
        bar.setTimeable(&second);
        QSignalSpy progressChanged(&bar, &ProgressBarStatement::progressChanged);
        // The bar has moved on to the second statement, so a tick of the first must no longer
        // reach it.
        emit first.remainingTimeChanged();
        QCOMPARE(progressChanged.size(), 0);
        // Following nothing is allowed, and it counts as one change since the bar falls back to 0.
        bar.setTimeable(nullptr);
        QCOMPARE(progressChanged.size(), 1);
        QCOMPARE(bar.progress(), 0.0);
    }

    void readsZeroWhenNothingCanBeDividedOrFollowed()
    {
        ProgressBarStatement bar;
        {
            // An allotted time of 0 would be a division by zero, so the bar reads 0 for it.
            TimedStatement instant(new ItemStatement, 0);
            bar.setTimeable(&instant);
            QCOMPARE(bar.progress(), 0.0);
        }
        // The followed object is gone.
        QCOMPARE(bar.timeable(), nullptr);
        // The bar does not own what it follows: once that is destroyed, timeable() turns null and
        // the progress is 0 again.
        QCOMPARE(bar.progress(), 0.0);
    }
};

QTEST_MAIN(ProgressBarStatementTest)
#include "progress_bar_statement_test.moc"
