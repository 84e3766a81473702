/*
 * Checks how a question built from a statement and an answer combines the two: score, completion
 * and permission to go on come from the answer when there is one, while timing signals come from
 * both parts or from the one whose turn it is. The tests drive the question through its own calls,
 * or emit a part's signals by hand, and read the outcome from signal spies, visibility flags and a
 * timing log. The parts are created with new and handed over, since the question becomes their
 * parent and deletes them when they are replaced.
 */
#include "core/questions/statements_answers_question.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "autotests/core/questions/question_fixtures.h"
#include "core/statements/statement.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Core::Questions::Question;
using Core::Questions::StatementsAnswersQuestion;
using Core::Statements::Statement;
using Fixtures::FakeAnswer;

class StatementsAnswersQuestionTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Answered but not yet right: no score, but the user may go on.
    void scoresFromTheAnswer()
    {
        auto *answer = new FakeAnswer;
        StatementsAnswersQuestion question(new Statement, answer);
        QCOMPARE(answer->parent(), &question);
        QCOMPARE(question.score(), 0);
        QCOMPARE(question.maxScore(), 1u);
        QVERIFY(!question.userCanGoToNext());

        QSignalSpy next(&question, &Question::userCanGoToNextChanged);
        answer->setAnswered(true);
        QCOMPARE(next.count(), 1);
        QVERIFY(question.userCanGoToNext());
        QCOMPARE(question.score(), 0);
        answer->setVerified(true);
        QCOMPARE(question.score(), 1);
    }

    // Completion belongs to the answer; the statement learns of it, and leaving completes once.
    void completesThroughTheAnswer()
    {
        auto *statement = new Statement;
        auto *answer = new FakeAnswer;
        StatementsAnswersQuestion question(statement, answer);
        QSignalSpy completed(&question, &Question::completedChanged);
        QSignalSpy statementLearns(statement, &Statement::questionCompletedChanged);
        // The second call finds everything completed already and must stay silent: both spies
        // below expect a single signal.
        question.leave();
        question.leave();
        QVERIFY(answer->completed());
        QVERIFY(question.completed());
        QVERIFY(statement->questionCompleted());
        QCOMPARE(completed.count(), 1);
        QCOMPARE(statementLearns.count(), 1);
        QCOMPARE(statementLearns.at(0).at(0).toBool(), true);
    }

    void withoutAnswer()
    {
        StatementsAnswersQuestion question(new Statement, nullptr);
        QCOMPARE(question.score(), 0);
        QCOMPARE(question.maxScore(), 0u);
        QVERIFY(!question.userCanGoToNext());
        // With no answer to ask, the question keeps its own permission, which starts refused and
        // changes on request.
        question.allowGoingToNext();
        QVERIFY(question.userCanGoToNext());
        QSignalSpy started(&question, &Question::started);
        question.start();
        QCOMPARE(started.count(), 1);
        QSignalSpy completed(&question, &Question::completedChanged);
        question.leave();
        QVERIFY(question.completed());
        QCOMPARE(completed.count(), 1);

        // There is nothing to run here: start, pause and resume must cope with absent parts, and
        // complete must still record completion in the question itself.
        StatementsAnswersQuestion empty(0);
        empty.start();
        empty.pause();
        empty.resume();
        empty.complete();
        QVERIFY(empty.completed());
        QCOMPARE(empty.statement(), nullptr);
    }

    void runsStatementAndAnswerTogether()
    {
        auto *statement = new Statement;
        auto *answer = new FakeAnswer;
        StatementsAnswersQuestion question(statement, answer);
        Fixtures::TimingLog log;
        log.watch(&question, u"question"_s);
        question.start();
        question.pause();
        question.resume();
        // Each call reaches both parts and the question repeats both signals, so one start gives
        // two started entries.
        QCOMPARE(log.count(u"question.started"_s), 2);
        QCOMPARE(log.count(u"question.paused"_s), 2);
        QCOMPARE(log.count(u"question.resumed"_s), 2);
        log.take();
        emit statement->timeout();
        emit answer->timeout();
        QCOMPARE(log.take(), QStringList({ u"question.timeout"_s, u"question.timeout"_s }));
    }

    // The statement runs first; its timeout swaps it for the answer, and completion brings it back.
    void runsStatementThenAnswerInSequence()
    {
        auto *statement = new Statement;
        auto *answer = new FakeAnswer;
        // The third argument selects the sequential mode, which shows only the statement at first.
        StatementsAnswersQuestion question(statement, answer, 1);
        QVERIFY(question.statementVisible());
        QVERIFY(!question.answerVisible());
        QSignalSpy statementStarted(statement, &Statement::started);
        QSignalSpy answerStarted(answer, &FakeAnswer::started);
        QSignalSpy answerPaused(answer, &FakeAnswer::paused);
        QSignalSpy statementPaused(statement, &Statement::paused);
        QSignalSpy statementVisible(&question, &StatementsAnswersQuestion::statementVisibleChanged);
        QSignalSpy answerVisible(&question, &StatementsAnswersQuestion::answerVisibleChanged);
        QSignalSpy questionTimeouts(&question, &Question::timeout);
        QSignalSpy questionStarted(&question, &Question::started);

        question.start();
        QCOMPARE(statementStarted.count(), 1);
        QCOMPARE(answerStarted.count(), 0);

        emit statement->timeout();
        // The statement's timeout is used up by the switch to the answer and does not count as the
        // question's own.
        QCOMPARE(questionTimeouts.count(), 0);
        QVERIFY(!question.statementVisible());
        QVERIFY(question.answerVisible());
        QCOMPARE(statementVisible.count(), 1);
        QCOMPARE(statementVisible.at(0).at(0).toBool(), false);
        QCOMPARE(answerVisible.count(), 1);
        QCOMPARE(answerStarted.count(), 1);
        // Once for the statement and once for the answer: the switch starts the answer, and its
        // signal is passed on too.
        QCOMPARE(questionStarted.count(), 2);

        question.pause();
        question.resume();
        QCOMPARE(answerPaused.count(), 1);
        QCOMPARE(statementPaused.count(), 0);
        // A hidden statement's signals are not the question's.
        QSignalSpy questionPaused(&question, &Question::paused);
        statement->pause();
        QCOMPARE(questionPaused.count(), 0);

        // Completion shows the statement again but leaves the answer visible, so both are shown at
        // the end. The second statementVisible signal carries true, after the false of the switch.
        question.complete();
        QVERIFY(question.statementVisible());
        QCOMPARE(statementVisible.count(), 2);
        QCOMPARE(statementVisible.at(1).at(0).toBool(), true);
        QVERIFY(question.answerVisible());
    }

    void replacingDeletesThePreviousOne()
    {
        // Guarded pointers turn null when their object is destroyed. They are checked with no
        // event loop in between, so the replaced parts must be deleted at once and not by a
        // deferred deletion.
        QPointer<Statement> first = new Statement;
        QPointer<FakeAnswer> firstAnswer = new FakeAnswer;
        StatementsAnswersQuestion question(first, firstAnswer);
        auto *second = new Statement;
        question.setStatement(second);
        question.setAnswer(new FakeAnswer);
        QVERIFY(!first);
        QVERIFY(!firstAnswer);
        QCOMPARE(question.statement(), second);
        QCOMPARE(second->parent(), &question);
        // Setting the current statement again must not delete it as a replaced one, or the
        // question would hold a dangling pointer.
        question.setStatement(second);
        QCOMPARE(question.statement(), second);

        QSignalSpy timeouts(&question, &Question::timeout);
        emit second->timeout();
        // Exactly one signal shows that the repeated setStatement did not connect the statement a
        // second time.
        QCOMPARE(timeouts.count(), 1);
    }
};

QTEST_GUILESS_MAIN(StatementsAnswersQuestionTest)

#include "statements_answers_question_test.moc"
