#include "core/statements/timed_statement.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include "statement_fixtures.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Core::Statements::Statement;
using Core::Statements::TimedStatement;
using Fixtures::ItemStatement;
using Fixtures::waitTimeout;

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
        clock.start();
        statement.start();
        QVERIFY(timeout.wait(waitTimeout));
        QVERIFY(clock.elapsed() >= 100);
        QCOMPARE(childTimeout.size(), 1);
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
        QCOMPARE(item->parentItem(), &parent);

        QSignalSpy childCompleted(child, &Statement::questionCompletedChanged);
        emit statement.questionCompletedChanged(true);
        QCOMPARE(childCompleted.size(), 0);
    }

    void withoutChildOnlyTimesOut()
    {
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
