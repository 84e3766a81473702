/*
 * Checks how a composite question walks through its children, draws further ones on demand and
 * combines their scores, guards and timing signals. The tests set the grants on the children, then
 * drive the composite by its own methods or by a timeout emitted on a child. ScriptedComposite
 * supplies questions from a function and counts the draws, which makes lazy filling and failed
 * draws measurable. Nested trees show that a step is taken in the inner composite before the outer
 * one moves, while signals are passed upwards. Each test builds its own tree, so none depends on
 * the state another leaves behind.
 */
#include "core/questions/composite_question.h"

#include <vector>

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "autotests/core/questions/question_fixtures.h"
#include "core/questions/rated_timed_question.h"
#include "core/questions/statements_answers_question.h"
#include "core/questions/timed_question.h"
#include "core/statements/statement.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Core::Questions::CompositeQuestion;
using Core::Questions::Question;
using Core::Questions::RatedTimedQuestion;
using Core::Questions::StatementsAnswersQuestion;
using Core::Questions::TimedQuestion;
using Fixtures::FakeAnswer;
using Fixtures::FakeQuestion;
using Fixtures::ScriptedComposite;
using Fixtures::waitTimeout;
using Index = std::size_t;

namespace {

// An aggregate, so a call names just the flags it needs and the rest stay false. Designated
// initializers must follow the order of declaration.
struct Flags
{
    bool next = false;
    bool previous = false;
    bool completed = false;
};

// The three states are set independently, so a question can be completed without granting any
// move. The raw pointer is meant to be handed to a composite straight away.
FakeQuestion *makeQuestion(const Flags &flags)
{
    auto *question = new FakeQuestion;
    if (flags.next)
        question->allowGoingToNext();
    if (flags.previous)
        question->allowGoingToPrevious();
    if (flags.completed)
        question->complete();
    return question;
}

// Questions that let the user go on, created on demand.
ScriptedComposite::Generator grantingQuestions()
{
    // Each call must return a new object, since the composite keeps every question it draws as a
    // separate child.
    return [] { return makeQuestion({ .next = true }); };
}

} // namespace

class CompositeQuestionTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Flags per child: "n" grants next, "p" grants previous, "c" is completed.
    void guards_data()
    {
        QTest::addColumn<QStringList>("children");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("canGoNext");
        QTest::addColumn<bool>("canGoPrevious");
        QTest::addColumn<bool>("canFinish");
        const auto list = [](std::initializer_list<const char *> flags) {
            QStringList result;
            for (const char *f : flags)
                result << QLatin1String(f);
            return result;
        };
        // The rows change one condition at a time. A maximum of 0 leaves only the listed children,
        // whereas 3 with two children leaves room for one more draw.
        QTest::newRow("not granted") << list({ "", "" }) << 0 << 0 << false << false << false;
        QTest::newRow("granted, next exists") << list({ "n", "" }) << 0 << 0 << true << false << false;
        QTest::newRow("granted, last") << list({ "n", "n" }) << 0 << 1 << false << false << true;
        // Being on the last child is not enough to finish: with room for a third question, the
        // same grant means going on instead.
        QTest::newRow("granted, last, room for more") << list({ "n", "n" }) << 3 << 1 << true << false << false;
        QTest::newRow("not granted, room for more") << list({ "n", "" }) << 3 << 1 << false << false << false;
        // A completed question lets the user on without a grant, but only towards a question that
        // is still open; the next row has nothing open ahead and expects false.
        QTest::newRow("completed, open next") << list({ "c", "" }) << 0 << 0 << true << false << false;
        QTest::newRow("completed, completed next") << list({ "c", "c" }) << 0 << 0 << false << false << false;
        // Completion does not replace the grant for finishing, so a completed last question
        // without one can neither go on nor finish.
        QTest::newRow("completed, last") << list({ "", "c" }) << 0 << 1 << false << false << false;
        QTest::newRow("back to an open question") << list({ "", "p" }) << 0 << 1 << false << true << false;
        // The grant alone does not open the way back: the previous question must also be open.
        QTest::newRow("back to a completed question") << list({ "c", "p" }) << 0 << 1 << false << false << false;
        QTest::newRow("back not granted") << list({ "", "n" }) << 0 << 1 << false << false << true;
        QTest::newRow("back from the first") << list({ "p", "" }) << 0 << 0 << false << false << false;
    }

    void guards()
    {
        QFETCH(QStringList, children);
        QFETCH(int, maximum);
        QFETCH(int, index);
        std::vector<Question *> questions;
        for (const QString &flags : children) {
            questions.push_back(makeQuestion(
                { .next = flags.contains(u'n'), .previous = flags.contains(u'p'), .completed = flags.contains(u'c') }));
        }
        ScriptedComposite composite(grantingQuestions());
        for (Question *question : questions)
            composite.addChild(question);
        composite.setMaximumQuestionCount(static_cast<std::size_t>(maximum));
        composite.setCurrentIndex(static_cast<std::size_t>(index));
        // Confirms that the index was accepted, as an index outside the children is ignored and
        // the guards would then be read for the wrong question.
        QCOMPARE(composite.currentIndex(), static_cast<std::size_t>(index));

        QTEST(composite.canGoNext(), "canGoNext");
        QTEST(composite.canGoPrevious(), "canGoPrevious");
        QTEST(composite.canFinish(), "canFinish");
        QCOMPARE(composite.property("canGoNext").toBool(), composite.canGoNext());
        // Neither moving to the index nor reading the guards may draw a question, even in the rows
        // where the maximum of 3 leaves room.
        QCOMPARE(composite.draws, 0);
    }

    // A nested composite decides for its level: the outer one goes on once the nested one can finish.
    void guardsLookIntoANestedComposite()
    {
        // Both inner questions grant next, so it is the position in the inner composite that
        // decides which level moves.
        auto *inner = new CompositeQuestion({ makeQuestion({ .next = true }), makeQuestion({ .next = true }) });
        CompositeQuestion outer({ inner, makeQuestion({}) });
        QVERIFY(inner->canGoNext());
        QVERIFY(outer.canGoNext());
        QVERIFY(!outer.canFinish());
        QCOMPARE(outer.innermostCurrentQuestion(), inner->childQuestions().front());

        // The first step is used up by the inner composite, from 0 to 1, and the outer index stays
        // at 0. Now the inner one can only finish, which the outer one treats as permission to go
        // on to its second child.
        outer.goNext();
        QCOMPARE(outer.currentIndex(), Index(0));
        QCOMPARE(inner->currentIndex(), Index(1));
        QVERIFY(!inner->canGoNext());
        QVERIFY(inner->canFinish());
        QVERIFY(outer.canGoNext());
        QVERIFY(!outer.canFinish());

        outer.goNext();
        QCOMPARE(outer.currentIndex(), Index(1));
        QVERIFY(!outer.canGoNext());
        QVERIFY(!outer.canFinish());
    }

    void fillsAheadLazily_data()
    {
        QTest::addColumn<int>("lookAhead");
        QTest::addColumn<QList<int>>("counts");
        // The expected count is the smaller of the maximum and index + 1 + look-ahead. With a
        // look-ahead of 1, index 0 needs 2 children and index 3 needs 5; at index 4 the maximum of
        // 5 caps the sum of 6.
        QTest::newRow("look-ahead 1") << 1 << QList<int> { 2, 3, 4, 5, 5 };
        QTest::newRow("look-ahead 0") << 0 << QList<int> { 1, 2, 3, 4, 5 };
    }

    void fillsAheadLazily()
    {
        QFETCH(int, lookAhead);
        QFETCH(QList<int>, counts);
        ScriptedComposite composite(grantingQuestions());
        composite.setMaximumQuestionCount(5);
        composite.setLookAhead(static_cast<std::size_t>(lookAhead));
        // Attached before the first fill, so that the five signals counted at the end cover every
        // child, including those drawn at the start.
        QSignalSpy childrenCount(&composite, &CompositeQuestion::childrenCountChanged);
        composite.fillAhead();
        QCOMPARE(static_cast<int>(composite.childQuestions().size()), counts.at(0));
        for (qsizetype step = 1; step < counts.size(); ++step) {
            // With a look-ahead of 0 no next child exists yet at this point. The guard must be
            // true because of the room left, and goNext then draws the question it moves to.
            QVERIFY(composite.canGoNext());
            composite.goNext();
            QCOMPARE(composite.currentIndex(), static_cast<std::size_t>(step));
            QCOMPARE(static_cast<int>(composite.childQuestions().size()), counts.at(step));
        }
        QVERIFY(!composite.canGoNext());
        QVERIFY(composite.canFinish());
        QCOMPARE(composite.draws, 5);
        QCOMPARE(childrenCount.count(), 5);
        QQmlListProperty<Question> questions = composite.questions();
        QCOMPARE(questions.count(&questions), 5);
        QCOMPARE(questions.at(&questions, 4), composite.childQuestions().back());
    }

    void retriesAFailedDraw()
    {
        int draw = 0;
        // Two draws out of three fail, so the questions come from draws 3 and 6. Filling two
        // places therefore takes six draws, and the null results must not end up among the
        // children.
        ScriptedComposite composite([&draw]() -> Question * {
            ++draw;
            return draw % 3 == 0 ? makeQuestion({ .next = true }) : nullptr;
        });
        composite.setMaximumQuestionCount(2);
        composite.setLookAhead(1);
        composite.fillAhead();
        QCOMPARE(composite.childQuestions().size(), Index(2));
        QCOMPARE(composite.draws, 6);
        for (Question *child : composite.childQuestions())
            QVERIFY(child);
    }

    // A source that never gives a question ends the sequence instead of being asked for ever.
    void stopsAskingAnExhaustedSource()
    {
        bool dry = false;
        ScriptedComposite composite([&dry]() -> Question * { return dry ? nullptr : makeQuestion({ .next = true }); });
        composite.setMaximumQuestionCount(5);
        // The look-ahead is left unset and one child is drawn, so a single draw has been used
        // before the source runs dry.
        composite.fillAhead();
        QCOMPARE(composite.childQuestions().size(), Index(1));
        QVERIFY(composite.canGoNext());

        dry = true;
        const QRegularExpression exhausted(u"No question after 100 draws in a row"_s);
        // Has to be registered before the timeout, which triggers the message. QTest also fails
        // the test if an ignored message does not appear.
        QTest::ignoreMessage(QtCriticalMsg, exhausted);
        QSignalSpy timeouts(&composite, &Question::timeout);
        QSignalSpy current(&composite, &CompositeQuestion::currentQuestionChanged);
        Question *first = composite.currentChild();
        composite.start();
        // The timeout asks for a next question, and 100 failed draws follow the first successful
        // one, which gives 101. With nothing to move to, the composite stays on its child and
        // emits its own timeout.
        emit first->timeout();
        QCOMPARE(composite.draws, 101);
        QCOMPARE(composite.currentIndex(), Index(0));
        QCOMPARE(composite.currentChild(), first);
        QCOMPARE(timeouts.count(), 1);
        QCOMPARE(current.count(), 1);
        // Giving up is remembered: the composite has one child of a possible five, yet it reports
        // no room, so the child counts as the last one and its grant now allows finishing.
        QVERIFY(!composite.hasRoomForMore());
        QVERIFY(!composite.canGoNext());
        QVERIFY(composite.canFinish());

        // Asking again must not restart the search, so the number of draws stays the same.
        composite.fillUp();
        QCOMPARE(composite.draws, 101);
    }

    void refusesANullChild()
    {
        // Only the null entry is dropped, with a warning; the question after it is still added.
        QTest::ignoreMessage(QtWarningMsg, "A null question cannot be a child");
        CompositeQuestion composite({ nullptr, makeQuestion({}) });
        QCOMPARE(composite.childQuestions().size(), Index(1));
    }

    // Moving on pauses the current question, leaves it, pauses it again and starts the next one;
    // only the current child's signals become the composite's.
    void movesOnThroughTheCurrentChild()
    {
        auto *first = new FakeQuestion;
        auto *second = new FakeQuestion;
        Fixtures::TimingLog log;
        // Watched before they are added, so that the log shows the order of emission.
        log.watch(first, u"first"_s);
        log.watch(second, u"second"_s);
        CompositeQuestion composite({ first, second });
        log.watch(&composite, u"composite"_s);

        composite.start();
        // The second question is not the current child, so its signal shows up in the log without
        // a matching one from the composite.
        second->start();
        QCOMPARE(log.take(), QStringList({ u"first.started"_s, u"composite.started"_s, u"second.started"_s }));

        first->allowGoingToNext();
        composite.goNext();
        // FakeQuestion completes on leave by default, so moving forward has completed the first
        // question.
        QVERIFY(first->completed());
        QCOMPARE(log.take(),
            QStringList({ u"first.paused"_s, u"composite.paused"_s, u"first.paused"_s, u"composite.paused"_s,
                u"second.started"_s, u"composite.started"_s }));

        // The left question's timeout is no longer the composite's business.
        emit first->timeout();
        QCOMPARE(log.take(), QStringList({ u"first.timeout"_s }));

        second->allowGoingToPrevious();
        // The step back is made although the first question is completed, a case in which the
        // guards table expects canGoPrevious to be false. The method does not depend on that guard
        // here.
        composite.goPrevious();
        QCOMPARE(composite.currentIndex(), Index(0));
        // Only moving forward completes a question; going back leaves it open, so it can be
        // started again later.
        QVERIFY(!second->completed());
        // Back to a completed question: it is not started again.
        QCOMPARE(log.take(),
            QStringList({ u"second.paused"_s, u"composite.paused"_s, u"second.paused"_s, u"composite.paused"_s }));

        composite.goNext();
        // Forward to an open question: it is started; the completed one is only paused.
        QCOMPARE(log.take(),
            QStringList({ u"first.paused"_s, u"composite.paused"_s, u"first.paused"_s, u"composite.paused"_s,
                u"second.started"_s, u"composite.started"_s }));

        second->complete();
        composite.goPrevious();
        // Discards the entries of the way back, so that the next comparison sees only the last
        // step forward.
        log.take();
        // Both questions are completed now, so the step ends with the pauses and nothing is
        // started.
        composite.goNext();
        QCOMPARE(log.take(),
            QStringList({ u"first.paused"_s, u"composite.paused"_s, u"first.paused"_s, u"composite.paused"_s }));
    }

    void timeoutMovesOnOrEnds_data()
    {
        QTest::addColumn<bool>("lazy");
        QTest::newRow("fixed children") << false;
        QTest::newRow("lazy children") << true;
    }

    // Each timeout leaves the question and moves on while there is somewhere to go; the last one ends
    // the composite.
    void timeoutMovesOnOrEnds()
    {
        QFETCH(bool, lazy);
        // These questions grant nothing, so the moves below happen because of the timeout alone,
        // without the user's permission.
        ScriptedComposite composite([] { return new FakeQuestion; });
        if (lazy) {
            composite.setMaximumQuestionCount(3);
            // Draws only the first child; the other two are drawn as the timeouts move the
            // composite on.
            composite.fillAhead();
        } else {
            for (int i = 0; i < 3; ++i)
                composite.addChild(new FakeQuestion);
        }
        QSignalSpy ended(&composite, &Question::timeout);
        composite.start();
        for (Index index = 0; index < 3; ++index) {
            QCOMPARE(composite.currentIndex(), index);
            QCOMPARE(ended.count(), 0);
            // Kept before the signal is emitted, because currentChild() returns the next question
            // afterwards.
            Question *current = composite.currentChild();
            emit current->timeout();
            // The first two questions are left and thereby completed. The third has no successor,
            // so it is never left and stays open when the composite ends.
            QCOMPARE(current->completed(), index < 2);
        }
        QCOMPARE(composite.currentIndex(), Index(2));
        QCOMPARE(composite.childQuestions().size(), Index(3));
        QCOMPARE(ended.count(), 1);
    }

    void announcesTheGuards()
    {
        auto *first = new FakeQuestion;
        CompositeQuestion composite({ first, new FakeQuestion });
        QSignalSpy next(&composite, &CompositeQuestion::canGoNextChanged);
        QSignalSpy finish(&composite, &CompositeQuestion::canFinishChanged);
        QSignalSpy previous(&composite, &CompositeQuestion::canGoPreviousChanged);
        first->complete();
        QCOMPARE(next.count(), 0);
        QCOMPARE(finish.count(), 0);
        // One grant is announced through both signals, as it feeds canGoNext as well as canFinish.
        first->allowGoingToNext();
        QCOMPARE(next.count(), 1);
        QCOMPARE(finish.count(), 1);
        // A change of index puts another question in charge, so all three guards are announced
        // again.
        composite.setCurrentIndex(1);
        QCOMPARE(next.count(), 2);
        QCOMPARE(finish.count(), 2);
        QCOMPARE(previous.count(), 1);

        QSignalSpy current(&composite, &CompositeQuestion::currentQuestionChanged);
        // With two children the valid indices are 0 and 1. An index of 2 changes nothing and emits
        // nothing.
        composite.setCurrentIndex(2);
        QCOMPARE(current.count(), 0);
        QCOMPARE(composite.currentIndex(), Index(1));

        // Scenes write the index through the property.
        QVERIFY(composite.setProperty("currentIndex", 0));
        QCOMPARE(composite.currentIndex(), Index(0));
        QCOMPARE(current.count(), 1);
    }

    // A scene binds the guards before the questions are drawn; a question that lets the candidate go
    // on from the start announces nothing later, so the draw itself must.
    void announcesTheGuardsOfTheFirstDraw()
    {
        ScriptedComposite composite(grantingQuestions());
        composite.setMaximumQuestionCount(3);
        // Room for three questions is not enough for this guard: without a current child there is
        // nothing that grants the move.
        QVERIFY(!composite.canGoNext());
        QSignalSpy next(&composite, &CompositeQuestion::canGoNextChanged);
        QSignalSpy finish(&composite, &CompositeQuestion::canFinishChanged);
        composite.fillAhead();
        QVERIFY(composite.canGoNext());
        // Only the presence of a signal matters to a binding, so the exact number is left open.
        QVERIFY(next.count() >= 1);
        QVERIFY(finish.count() >= 1);
    }

    void scoresTheChildren()
    {
        CompositeQuestion negative({ new FakeQuestion(-5, 2), new FakeQuestion(2, 3) });
        // The sum is -5 + 2 = -3, which is raised to 0, while the maximum is the plain sum 2 + 3 =
        // 5. Below, 4 - 1 = 3 shows that a negative child still lowers a positive total.
        QCOMPARE(negative.score(), 0);
        QCOMPARE(negative.maxScore(), 5u);
        CompositeQuestion positive({ new FakeQuestion(4, 5), new FakeQuestion(-1, 3) });
        QCOMPARE(positive.score(), 3);

        QVERIFY(!positive.completed());
        QSignalSpy completed(&positive, &Question::completedChanged);
        positive.complete();
        positive.complete();
        QVERIFY(positive.completed());
        // The two signals match the two children being completed; the repeated call adds none.
        QCOMPARE(completed.count(), 2);

        CompositeQuestion empty;
        // With no child left open, an empty composite counts as completed, yet it can neither go
        // on nor finish. Starting it and stepping in either direction must also work without a
        // current child.
        QVERIFY(empty.completed());
        QCOMPARE(empty.score(), 0);
        QVERIFY(!empty.canGoNext());
        QVERIFY(!empty.canFinish());
        QVERIFY(!empty.userCanGoToNext());
        empty.start();
        empty.goNext();
        empty.goPrevious();
        QCOMPARE(empty.sizingPolicy(), Question::Fixed);
    }

    // Going back from the first question of a nested composite steps back on the outer level.
    void goesBackOutOfANestedComposite()
    {
        auto *inner = new CompositeQuestion({ makeQuestion({ .previous = true }), makeQuestion({}) });
        // Not completed when left, so that going back to it is allowed.
        auto *first = new FakeQuestion(0, 1, 0);
        first->allowGoingToNext();
        CompositeQuestion outer({ first, inner });
        outer.goNext();
        QCOMPARE(outer.currentIndex(), Index(1));
        QCOMPARE(inner->currentIndex(), Index(0));
        // The inner composite is at its first question and cannot step back itself, so the grant
        // of that question is used by the outer level.
        QVERIFY(outer.canGoPrevious());
        QSignalSpy started(first, &Question::started);
        outer.goPrevious();
        QCOMPARE(outer.currentIndex(), Index(0));
        QCOMPARE(inner->currentIndex(), Index(0));
        // The first question was left without being completed, so returning to it starts it again.
        QCOMPARE(started.count(), 1);
    }

    void innermostQuestionDecides()
    {
        auto *leaf = makeQuestion({ .completed = true });
        leaf->setSizingPolicy(Question::Fit);
        auto *inner = new CompositeQuestion({ leaf, makeQuestion({}) });
        CompositeQuestion outer({ inner });
        // Sizing policy and completion are read from the leaf two levels down, not from the
        // composite in between.
        QCOMPARE(outer.innermostCurrentQuestion(), leaf);
        QCOMPARE(outer.sizingPolicy(), Question::Fit);
        QVERIFY(outer.currentQuestionCompleted());
        // The leaf is completed but the question after it is not, so there is nothing to step to
        // in a correction.
        QVERIFY(!outer.canGoNextCorrection());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"sizing policy of a composite"_s));
        outer.setSizingPolicy(Question::Fixed);
        // The attempt to set a policy gives only the warning: the leaf still determines the value.
        QCOMPARE(outer.sizingPolicy(), Question::Fit);

        QSignalSpy outerCurrent(&outer, &CompositeQuestion::currentQuestionChanged);
        inner->setCurrentIndex(1);
        // A change inside the nested composite also changes the outer one's innermost question, so
        // the outer composite has to announce it.
        QCOMPARE(outerCurrent.count(), 1);
        // Seen from the second inner question, the completed leaf lies behind, and this guard
        // accepts a completed question where canGoPrevious would need an open one.
        QVERIFY(outer.canGoPreviousCorrection());
        QVERIFY(!outer.currentQuestionCompleted());
    }

    // start, pause and resume travel down the current branch; started, paused, resumed and timeout
    // travel up, each as often as the leaves emit them: a question of a statement and an answer emits
    // each twice.
    void timingTravelsThroughTheTree()
    {
        auto *statementA = new Core::Statements::Statement;
        auto *leafA = new StatementsAnswersQuestion(statementA, new FakeAnswer);
        // A countdown of 30 ends well within the wait of 5000 further down, while the two of 60000
        // do not, so only this one can run out during the test.
        auto *wrapA = new TimedQuestion(leafA, 30);
        auto *statementB = new Core::Statements::Statement;
        auto *leafB = new StatementsAnswersQuestion(statementB, new FakeAnswer);
        auto *wrapB = new RatedTimedQuestion(leafB, 60000, 0);
        TimedQuestion root(new CompositeQuestion({ wrapA, wrapB }), 60000);

        QSignalSpy started(&root, &Question::started);
        QSignalSpy paused(&root, &Question::paused);
        QSignalSpy resumed(&root, &Question::resumed);
        QSignalSpy timeouts(&root, &Question::timeout);
        QSignalSpy startedA(statementA, &Core::Statements::Statement::started);
        QSignalSpy startedB(statementB, &Core::Statements::Statement::started);
        QSignalSpy pausedA(statementA, &Core::Statements::Statement::paused);
        QSignalSpy pausedB(statementB, &Core::Statements::Statement::paused);

        root.start();
        root.pause();
        root.resume();
        // The statement and the answer each emit once, so the root sees two signals for every
        // call, while the statement alone counts one. The second branch is not current and stays
        // silent.
        QCOMPARE(started.count(), 2);
        QCOMPARE(paused.count(), 2);
        QCOMPARE(resumed.count(), 2);
        QCOMPARE(startedA.count(), 1);
        QCOMPARE(pausedA.count(), 1);
        QCOMPARE(startedB.count(), 0);

        // The first countdown ends: the composite moves on, pausing the first question twice.
        QTRY_COMPARE_WITH_TIMEOUT(startedB.count(), 1, waitTimeout);
        QVERIFY(leafA->completed());
        // Two pauses on leaving raise the statement's count from 1 to 3 and, doubled by the
        // answer, the root's from 2 to 6. Starting the second question adds two to the started
        // signals.
        QCOMPARE(pausedA.count(), 3);
        QCOMPARE(started.count(), 4);
        QCOMPARE(paused.count(), 6);
        // The timeout of the first question was used up by moving on, so it must not reach the
        // root.
        QCOMPARE(timeouts.count(), 0);

        root.pause();
        QCOMPARE(pausedB.count(), 1);
        QCOMPARE(pausedA.count(), 3);
        QCOMPARE(paused.count(), 8);

        // The last question's timeout has nowhere to go: it becomes the root's.
        emit leafB->timeout();
        QCOMPARE(timeouts.count(), 1);
        // The root's signal was passed up from the leaf, not caused by its own countdown, which is
        // still running.
        QVERIFY(!root.timer.hasExpired());
    }
};

// No test here creates a visual item, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(CompositeQuestionTest)

#include "composite_question_test.moc"
