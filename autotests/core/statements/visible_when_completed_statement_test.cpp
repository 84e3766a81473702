/*
 * Checks two wrappers that show or hide their child's item depending on whether the surrounding
 * question is completed. Every test runs twice, once for each wrapper, with a flag that picks the
 * class in wrap() and also gives the expected visibility. Completion comes down from the question
 * through the wrapper to the child. Start, pause and resume go down the same way, while the
 * timeout comes up from the child.
 */
#include "core/statements/visible_when_completed_statement.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include "core/answers/textual_answer.h"
#include "core/questions/statements_answers_question.h"
#include "core/statements/composite_statement.h"
#include "core/statements/hidden_when_completed_statement.h"
#include "statement_fixtures.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Core::Statements::HiddenWhenCompletedStatement;
using Core::Statements::Statement;
using Core::Statements::VisibleWhenCompletedStatement;
using Fixtures::ItemStatement;

namespace {

// The wrapper is returned without an owner: the caller puts it into a question's statement or
// holds it in a unique_ptr.
Statement *wrap(bool visibleWhenCompleted, Statement *child)
{
    if (visibleWhenCompleted)
        return new VisibleWhenCompletedStatement(child);
    return new HiddenWhenCompletedStatement(child);
}

} // namespace

// The visible and the hidden wrapper are mirror images: one table covers both.
class WhenCompletedStatementTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void followsTheQuestionsCompletion_data()
    {
        QTest::addColumn<bool>("visibleWhenCompleted");
        QTest::newRow("visible when completed") << true;
        QTest::newRow("hidden when completed") << false;
    }

    void followsTheQuestionsCompletion()
    {
        QFETCH(bool, visibleWhenCompleted);
        auto *child = new ItemStatement(u"explanation"_s);
        Statement *wrapper = wrap(visibleWhenCompleted, child);
        // Deep in the question's statement, as the question-bank kinds put it.
        Core::Questions::StatementsAnswersQuestion question(
            new Core::Statements::CompositeStatement({ wrapper }, 0), new Core::Answers::TextualAnswer(u"a"_s, true));
        QCOMPARE(child->parent(), wrapper);

        // Declared after the question, so it is destroyed first and takes the items with it while
        // their statements still exist.
        QQuickItem parent;
        QQuickItem *item = wrapper->createVisualItem(&parent);
        QVERIFY(item);
        QCOMPARE(item->objectName(), u"explanation"_s);
        // Before completion the visibility is the opposite of the flag: the visible wrapper hides
        // the item and the hidden one shows it.
        QCOMPARE(item->isVisible(), !visibleWhenCompleted);

        QSignalSpy childCompleted(child, &Statement::questionCompletedChanged);
        question.complete();
        // The wrapper passes the completion on to its child, and just once.
        QCOMPARE(childCompleted.size(), 1);
        QCOMPARE(item->isVisible(), visibleWhenCompleted);
        // An item made after the completion starts in the completed state.
        QCOMPARE(wrapper->createVisualItem(&parent)->isVisible(), visibleWhenCompleted);
    }

    // Qt Test finds the rows by the _data suffix, so each test needs a function of its own even
    // though the rows are shared.
    void withoutQuestionCountsAsNotCompleted_data() { followsTheQuestionsCompletion_data(); }

    void withoutQuestionCountsAsNotCompleted()
    {
        QFETCH(bool, visibleWhenCompleted);
        // No question takes the wrapper over here, so the test has to own it.
        std::unique_ptr<Statement> wrapper(wrap(visibleWhenCompleted, new ItemStatement));
        QQuickItem parent;
        QQuickItem *item = wrapper->createVisualItem(&parent);
        QVERIFY(item);
        QCOMPARE(item->isVisible(), !visibleWhenCompleted);
    }

    void forwardsTheChildsTiming_data() { followsTheQuestionsCompletion_data(); }

    void forwardsTheChildsTiming()
    {
        QFETCH(bool, visibleWhenCompleted);
        auto *child = new ItemStatement;
        std::unique_ptr<Statement> wrapper(wrap(visibleWhenCompleted, child));
        QSignalSpy started(wrapper.get(), &Statement::started);
        QSignalSpy paused(wrapper.get(), &Statement::paused);
        QSignalSpy resumed(wrapper.get(), &Statement::resumed);
        QSignalSpy timeout(wrapper.get(), &Statement::timeout);
        wrapper->start();
        wrapper->pause();
        wrapper->resume();
        emit child->timeout();
        QCOMPARE(child->starts, 1);
        QCOMPARE(child->pauses, 1);
        QCOMPARE(child->resumes, 1);
        // The child signals its own start as well, yet the wrapper must signal once and not once
        // for each of them. The same goes for pause and resume.
        QCOMPARE(started.size(), 1);
        QCOMPARE(paused.size(), 1);
        QCOMPARE(resumed.size(), 1);
        QCOMPARE(timeout.size(), 1);
    }

    void aNullChildIsRefusedWithAWarning_data() { followsTheQuestionsCompletion_data(); }

    void aNullChildIsRefusedWithAWarning()
    {
        QFETCH(bool, visibleWhenCompleted);
        // Registered before the wrapper is made, so the warning is already expected when it comes.
        // Qt Test fails the test if it never comes.
        QTest::ignoreMessage(QtWarningMsg, "A statement shown by completion was given no statement");
        std::unique_ptr<Statement> wrapper(wrap(visibleWhenCompleted, nullptr));
        QQuickItem parent;
        QCOMPARE(wrapper->createVisualItem(&parent), nullptr);
        QSignalSpy started(wrapper.get(), &Statement::started);
        wrapper->start();
        // With no child to start, the wrapper must not claim to have started.
        QCOMPARE(started.size(), 0);
    }
};

QTEST_MAIN(WhenCompletedStatementTest)
#include "visible_when_completed_statement_test.moc"
