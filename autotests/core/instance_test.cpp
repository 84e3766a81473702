/*
 * Drives Core::Instance through construction, load, start, moves between questions, pauses and its
 * end, and checks what it reports at each stage. The variant's test id leads through the lookups
 * to a question kind; load and later moves draw questions from that kind into the inner composite
 * question, which the tests inspect directly. Lookups, kind and variants are rebuilt around each
 * run, and settings on the kind have to be made before load, which draws the first questions.
 * Signal spies count what the instance, its timer and the composite emit, so a spy's place in a
 * test decides which events it counts.
 */
#include "core/instance.h"

#include <memory>

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "core/questions/composite_question.h"
#include "models/test_variant.h"
#include "support/candidate.h"
#include "support/fake_engine_lookups.h"
#include "support/question_tree.h"
#include "support/sum_kind.h"
#include "support/unexpected_warnings.h"
#include "support/variant_store.h"

using namespace Qt::StringLiterals;
using Core::Instance;
using Core::Questions::CompositeQuestion;
using Core::Questions::Question;
using TestSupport::Candidate;
using TestSupport::FakeEngineLookups;
using TestSupport::QuestionTree;
using TestSupport::SumKind;
using TestSupport::VariantStore;

namespace {

// Variants created with this id resolve to the kind registered under sumsUuid in init(); another
// id leads to a refusal, as in cannotRunWithoutVariantOrKind().
const QString sumsTestId = u"sums"_s;
const QUuid sumsUuid(u"{3f0c1a52-8b7e-4d19-9a64-2e5b7c9d1f01}"_s);

// Generous: the countdowns last tens of milliseconds, but sanitizers and loaded machines are slow.
constexpr int waitTimeout = 10000;

// Makes a pattern that matches the text as a whole. Escaping keeps characters such as brackets or
// dots literal, and the anchors matter because QRegularExpression otherwise accepts a match
// anywhere in the message.
QRegularExpression exactly(const QString &text)
{
    return QRegularExpression(u'^' + QRegularExpression::escape(text) + u'$');
}

// Builds the flags for a step name by splitting at '|': "menu|review" gives MenuOpened |
// ReviewingCorrection. A name without a branch, such as "none", adds no flag and so gives
// NotPaused. A misspelt reason in a data row would do the same without any error.
Instance::PauseReason reasonOf(const QString &name)
{
    int reason = Instance::NotPaused;
    for (const QString &part : name.split(u'|')) {
        if (part == u"menu")
            reason |= Instance::MenuOpened;
        else if (part == u"review")
            reason |= Instance::ReviewingCorrection;
        else if (part == u"support")
            reason |= Instance::SupportFormOpened;
    }
    // Combining flags gives an int, which does not convert back to the enumeration by itself.
    return static_cast<Instance::PauseReason>(reason);
}

} // namespace

// Owns what an Instance needs around it. The instances themselves are locals of the test
// functions, so they are destroyed before cleanup() takes away the variants, kind and lookups they
// were built on.
class InstanceTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so settings and
    // counters of the kind never carry over from one row to the next.
    void init()
    {
        TestSupport::failOnUnexpectedWarnings();
        m_lookups = std::make_unique<FakeEngineLookups>();
        m_kind = std::make_unique<SumKind>(sumsUuid);
        // The lookups get a plain pointer while m_kind keeps the ownership, so the kind has to
        // stay alive as long as an instance may look it up.
        m_lookups->addKind(m_kind.get(), sumsTestId);
        m_variants = std::make_unique<VariantStore>();
    }

    // Runs after each data row too, even a failed one, and releases the objects in the reverse of
    // the order in init().
    void cleanup()
    {
        m_variants.reset();
        m_kind.reset();
        m_lookups.reset();
    }

    void logsItsCreation()
    {
        // 90500 ms is not a whole number of seconds: the log cuts it to "90 s", while
        // allottedTime() must still return the full 90500.
        Models::TestVariant *variant = m_variants->add(sumsTestId, 10, 90500);
        // The expectation has to stand before the constructor, which writes the message. Qt Test
        // fails the test if an expected message never comes, so this line is itself a check.
        QTest::ignoreMessage(QtInfoMsg,
            QRegularExpression(u"^Created Core::Instance\\(0x[0-9a-f]+, variant = "
                               "Models::TestVariant\\(0x[0-9a-f]+, .*\\), seed = "
                               "18446744073709551615\\) with 90 s$"_s));
        // The largest 64-bit seed shows that the seed is logged unsigned and at full width; a
        // signed value would print as -1.
        Instance instance(variant, std::numeric_limits<quint64>::max());
        QCOMPARE(instance.testVariant(), variant);
        QCOMPARE(instance.allottedTime(), qint64(90500));
        QCOMPARE(instance.innerCompositeQuestion()->maximumQuestionCount(), std::size_t(10));
        QVERIFY(instance.failureMessage().isEmpty());
        QVERIFY(!instance.isFinished());
    }

    // With generating ahead, load() makes the current question and one more, and moving on makes a
    // third. With 0 there is just the current question, and the second is made by the move itself.
    void loadsTheFirstQuestionAndOneAhead_data()
    {
        QTest::addColumn<int>("generateAhead");
        QTest::addColumn<std::size_t>("loadedCount");
        QTest::addColumn<std::size_t>("countAfterMovingOn");
        QTest::newRow("ahead") << -1 << std::size_t(2) << std::size_t(3);
        QTest::newRow("ahead, any non-zero value") << 1 << std::size_t(2) << std::size_t(3);
        QTest::newRow("never ahead") << 0 << std::size_t(1) << std::size_t(2);
    }

    void loadsTheFirstQuestionAndOneAhead()
    {
        QFETCH(int, generateAhead);
        QFETCH(std::size_t, loadedCount);
        QFETCH(std::size_t, countAfterMovingOn);
        // Must be set before load(), which already decides whether to draw a second question.
        m_kind->generateAhead = generateAhead;
        Models::TestVariant *variant = m_variants->add(sumsTestId, 5, 60000);
        Instance instance(variant, 42);
        CompositeQuestion *composite = instance.innerCompositeQuestion();
        // The counts are checked right after load() with no event loop in between, so loading has
        // to finish and emit its signals within the call.
        QSignalSpy loaded(&instance, &Instance::loaded);
        QSignalSpy failed(&instance, &Instance::loadFailure);
        QSignalSpy added(composite, &CompositeQuestion::childrenCountChanged);
        QSignalSpy moved(composite, &CompositeQuestion::currentQuestionChanged);
        // Construction draws nothing; the first questions come with load().
        QVERIFY(composite->childQuestions().empty());

        instance.load();
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(composite->childQuestions().size(), loadedCount);
        QCOMPARE(std::size_t(added.count()), loadedCount);
        // Filling the empty composite does not count as a move, although index 0 now has a
        // question.
        QCOMPARE(moved.count(), 0);
        QCOMPARE(composite->currentIndex(), std::size_t(0));
        // The composite is the QObject parent of its questions, so it also deletes them.
        QCOMPARE(composite->childQuestions().front()->parent(), composite);

        instance.start();
        // In the "never ahead" row there is no second question yet, and going on must still be
        // possible because the maximum of 5 is not reached.
        QVERIFY(composite->canGoNext());
        composite->goNext();
        QCOMPARE(composite->childQuestions().size(), countAfterMovingOn);
        // Each question was made from the variant and the questions before it, the ones ahead included.
        std::vector<std::size_t> expectedPrevious;
        // For three questions this gives 0, 1, 2: the first is drawn with no predecessor, the
        // third with two. A skipped or repeated draw would break the sequence.
        for (std::size_t i = 0; i < countAfterMovingOn; ++i)
            expectedPrevious.push_back(i);
        QCOMPARE(m_kind->previousCounts, expectedPrevious);
        QCOMPARE(m_kind->variants, std::vector<const Models::TestVariant *>(countAfterMovingOn, variant));
    }

    // Steps: "+reason" pauses with it, "-reason" resumes with it; reasons "menu", "review", "none" and
    // combinations like "menu|review". The clock is the instance's own countdown.
    void pausesAndResumesWithIndependentReasons_data()
    {
        // The two clock columns count signals of the timer over all steps; "reasons" is the set of
        // flags left after the last step.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("clockPaused");
        QTest::addColumn<int>("clockResumed");
        QTest::addColumn<int>("reasons");
        const auto steps = [](const char *text) { return QString::fromLatin1(text).split(u' '); };
        // The first reason stops the clock. The second is recorded but emits no further pause,
        // since the clock already stands.
        QTest::newRow("two reasons, one pause")
            << steps("+menu +review") << 1 << 0 << int(Instance::MenuOpened | Instance::ReviewingCorrection);
        QTest::newRow("one of two reasons cleared")
            << steps("+menu +review -menu") << 1 << 0 << int(Instance::ReviewingCorrection);
        // The clock resumes when the last reason goes, here at "-review", and not at "-menu"
        // before it.
        QTest::newRow("both reasons cleared") << steps("+menu +review -menu -review") << 1 << 1 << 0;
        QTest::newRow("cleared in the other order") << steps("+menu +review -review -menu") << 1 << 1 << 0;
        QTest::newRow("a reason that is not set")
            << steps("+review -menu") << 1 << 0 << int(Instance::ReviewingCorrection);
        // Resuming with a combination takes effect only if all its reasons are set. Here review is
        // missing, so menu is not cleared either and the clock stays stopped.
        QTest::newRow("more reasons than are set")
            << steps("+menu -menu|review") << 1 << 0 << int(Instance::MenuOpened);
        QTest::newRow("two reasons at once") << steps("+menu|review -menu|review") << 1 << 1 << 0;
        // Reasons are flags, not counters: one resume undoes two pauses with the same reason.
        QTest::newRow("the same reason twice") << steps("+menu +menu -menu") << 1 << 1 << 0;
        QTest::newRow("no reason never pauses") << steps("+none") << 0 << 0 << 0;
        QTest::newRow("no reason on a running instance") << steps("-none") << 0 << 0 << 0;
        // An empty set of reasons clears nothing, so it cannot start a clock that another reason
        // holds.
        QTest::newRow("no reason resumes only without reasons")
            << steps("+menu -none") << 1 << 0 << int(Instance::MenuOpened);
        QTest::newRow("the support form outlasts the menu")
            << steps("+support +menu -menu") << 1 << 0 << int(Instance::SupportFormOpened);
        QTest::newRow("the menu outlasts the support form")
            << steps("+menu +support -support") << 1 << 0 << int(Instance::MenuOpened);
        QTest::newRow("the support form and a correction") << steps("+review +support -review -support") << 1 << 1 << 0;
        // Pauses at "+menu" and "+review" with one resume between them, hence 2 and 1.
        QTest::newRow("paused again after resuming")
            << steps("+menu -menu +review") << 2 << 1 << int(Instance::ReviewingCorrection);
    }

    void pausesAndResumesWithIndependentReasons()
    {
        QFETCH(QStringList, steps);
        Instance instance(m_variants->add(sumsTestId, 3, 60000), 7);
        instance.load();
        instance.start();
        // Created after start(), so that whatever starting does to the timer stays out of the
        // counts.
        QSignalSpy clockPaused(&instance.timer, &Misc::Timer::paused);
        QSignalSpy clockResumed(&instance.timer, &Misc::Timer::resumed);
        for (const QString &step : steps) {
            // The first character is the sign and the rest the reasons: "-menu|review" resumes
            // with both in a single call, which differs from two calls with one reason each.
            const Instance::PauseReason reason = reasonOf(step.mid(1));
            if (step.startsWith(u'+'))
                instance.pauseWithReason(reason);
            else
                instance.resumeWithReason(reason);
        }
        QTEST(int(clockPaused.count()), "clockPaused");
        QTEST(int(clockResumed.count()), "clockResumed");
        QTEST(instance.pauseReasons(), "reasons");
    }

    void reviewsACompletedQuestionWithItsReason()
    {
        Instance instance(m_variants->add(sumsTestId, 5, 60000), 11);
        CompositeQuestion *composite = instance.innerCompositeQuestion();
        instance.load();
        instance.start();
        // Leaving the first question completes it, which is what makes it reviewable below. The
        // second stays open.
        composite->goNext();
        Question *first = composite->childQuestions().at(0);
        Question *second = composite->childQuestions().at(1);
        QVERIFY(first->completed());
        QCOMPARE(composite->currentChild(), second);
        QCOMPARE(instance.pauseReasons(), int(Instance::NotPaused));
        // The move forward is already done, so the counts below cover the review steps alone.
        QSignalSpy clockPaused(&instance.timer, &Misc::Timer::paused);
        QSignalSpy clockResumed(&instance.timer, &Misc::Timer::resumed);

        // Going back to the completed question stops the clock.
        composite->goPrevious();
        QCOMPARE(composite->currentChild(), first);
        QCOMPARE(instance.pauseReasons(), int(Instance::ReviewingCorrection));
        QCOMPARE(clockPaused.count(), 1);

        // Returning to the open question lets the clock run again.
        composite->setCurrentIndex(1);
        QCOMPARE(instance.pauseReasons(), int(Instance::NotPaused));
        QCOMPARE(clockResumed.count(), 1);

        // Browsing onto the correction while the menu is open: leaving the correction keeps the menu's pause.
        instance.pauseWithReason(Instance::MenuOpened);
        // The clock already stands for the menu. The correction adds its flag without a second
        // pause signal, and leaving it removes that flag without a resume.
        composite->setCurrentIndex(0);
        QCOMPARE(instance.pauseReasons(), int(Instance::MenuOpened | Instance::ReviewingCorrection));
        composite->setCurrentIndex(1);
        QCOMPARE(instance.pauseReasons(), int(Instance::MenuOpened));
        // One pause for the first review and one for the menu; the second visit to the correction
        // added none.
        QCOMPARE(clockPaused.count(), 2);
        QCOMPARE(clockResumed.count(), 1);
        instance.resumeWithReason(Instance::MenuOpened);
        QCOMPARE(clockResumed.count(), 2);
    }

    // Ending steps: "finish", "abandon", "timeout" (the instance's own timeout signal).
    void endsOnceAndCompletesTheWholeTest_data()
    {
        // The first ending step decides and later ones change nothing: "abandon finish" emits
        // abandoned once and finished never. A timeout ends the run as finished.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("finished");
        QTest::addColumn<int>("abandoned");
        const auto steps = [](const char *text) { return QString::fromLatin1(text).split(u' '); };
        QTest::newRow("finish") << steps("finish") << 1 << 0;
        QTest::newRow("abandon") << steps("abandon") << 0 << 1;
        QTest::newRow("timeout") << steps("timeout") << 1 << 0;
        QTest::newRow("finish twice") << steps("finish finish") << 1 << 0;
        QTest::newRow("abandon twice") << steps("abandon abandon") << 0 << 1;
        QTest::newRow("abandon, then finish") << steps("abandon finish") << 0 << 1;
        QTest::newRow("finish, then abandon") << steps("finish abandon") << 1 << 0;
        QTest::newRow("timeout after finishing") << steps("finish timeout") << 1 << 0;
        QTest::newRow("timeout after abandoning") << steps("abandon timeout") << 0 << 1;
        QTest::newRow("finish after a timeout") << steps("timeout finish") << 1 << 0;
    }

    void endsOnceAndCompletesTheWholeTest()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, finished);
        // Ten minutes, so that the instance's own countdown cannot end the run before the steps
        // do.
        Instance instance(m_variants->add(sumsTestId, 10, 600000), 5);
        CompositeQuestion *composite = instance.innerCompositeQuestion();
        instance.load();
        instance.start();
        QVERIFY(Candidate::answerRightly(composite->currentChild()));
        composite->goNext();
        QVERIFY(Candidate::answerWrongly(composite->currentChild()));
        composite->goNext();
        // Two questions answered and left, the third current and the fourth made ahead.
        QCOMPARE(composite->childQuestions().size(), std::size_t(4));

        QSignalSpy finishedSpy(&instance, &Instance::finished);
        QSignalSpy abandonedSpy(&instance, &Instance::abandoned);
        // Starts from the four questions already there, so filling up to the maximum of 10 must
        // add 6.
        QSignalSpy added(composite, &CompositeQuestion::childrenCountChanged);
        for (const QString &step : steps) {
            if (step == u"finish")
                instance.finish();
            else if (step == u"abandon")
                instance.abandon();
            else
                emit instance.timeout();
        }
        QCOMPARE(finishedSpy.count(), finished);
        QTEST(int(abandonedSpy.count()), "abandoned");
        // isFinished() stays false for an abandoned run, though that run has ended as well.
        QCOMPARE(instance.isFinished(), finished == 1);
        // Ending leaves the Stopped flag among the pause reasons.
        QVERIFY(instance.pauseReasons() & Instance::Stopped);

        // The questions never reached were made and completed unanswered: the maximum covers the test.
        QCOMPARE(composite->childQuestions().size(), std::size_t(10));
        QCOMPARE(added.count(), 6);
        for (Question *question : composite->childQuestions())
            QVERIFY(question->completed());
        // Each question is worth one point, including the eight left unanswered. The score is 1
        // because the wrong answer and the unanswered questions add nothing.
        QCOMPARE(instance.maxScore(), 10U);
        QCOMPARE(instance.score(), 1);
        // One draw for each question: a second ending step must not fill up again.
        QCOMPARE(m_kind->calls, 10);
    }

    // Two empty draws come before each question, so a question costs three calls and six questions
    // cost 6 × 3 = 18. An empty draw must be repeated, not counted as a question. Abandoning fills
    // the test up even though start() was never called.
    void fillingUpAsksAgainAfterEmptyDraws()
    {
        m_kind->failingDraws = 2;
        Instance instance(m_variants->add(sumsTestId, 6, 600000), 5);
        instance.load();
        instance.abandon();
        QCOMPARE(instance.innerCompositeQuestion()->childQuestions().size(), std::size_t(6));
        QCOMPARE(m_kind->calls, 18);
        QCOMPARE(instance.maxScore(), 6U);
    }

    void sameVariantAndSeedGiveTheSameQuestions()
    {
        Models::TestVariant *variant = m_variants->add(sumsTestId, 8, 600000);
        // Repeats the same moves for each seed, so that the seed alone can make the results
        // differ. The fingerprint is taken inside, while the local instance and its questions
        // still exist, and returned by value.
        const auto run = [variant](quint64 seed) {
            Instance instance(variant, seed);
            CompositeQuestion *composite = instance.innerCompositeQuestion();
            instance.load();
            instance.start();
            Candidate::answerRightly(composite->currentChild());
            composite->goNext();
            composite->goNext();
            instance.finish();
            return QuestionTree::fingerprint(composite->childQuestions());
        };
        const QByteArray fingerprint = run(2024);
        QCOMPARE(run(2024), fingerprint);
        // Guards against a fingerprint or generator that ignores the seed, with which the
        // comparison above would pass for nothing.
        QVERIFY(run(2025) != fingerprint);
    }

    // The instance ends by its own countdown, or by the timeout of its last question with time left.
    void reportsTheTimeLeftAtTheEnd_data()
    {
        QTest::addColumn<qint64>("allottedTime");
        QTest::addColumn<qint64>("questionTime");
        QTest::addColumn<bool>("ownTimeRanOut");
        // 60 ms in all and no question time: the instance's countdown is the only one that can end
        // the run.
        QTest::newRow("own time ran out") << qint64(60) << qint64(0) << true;
        // Two questions of 30 ms each run out one after the other, after about 60 ms of the
        // 600000.
        QTest::newRow("last question timed out") << qint64(600000) << qint64(30) << false;
    }

    void reportsTheTimeLeftAtTheEnd()
    {
        QFETCH(qint64, allottedTime);
        QFETCH(qint64, questionTime);
        QFETCH(bool, ownTimeRanOut);
        // The kind applies the question time while making a question, so it has to be set before
        // load().
        m_kind->questionTime = questionTime;
        Instance instance(m_variants->add(sumsTestId, 2, allottedTime), 3);
        QSignalSpy finished(&instance, &Instance::finished);
        instance.load();
        instance.start();
        // wait() runs the event loop, which the countdowns need in order to fire.
        QVERIFY(finished.wait(waitTimeout));
        QCOMPARE(finished.count(), 1);
        QVERIFY(instance.isFinished());
        QCOMPARE(instance.innerCompositeQuestion()->childQuestions().size(), std::size_t(2));
        if (ownTimeRanOut) {
            // Exact values, although a timer may fire late: a run that used up its time reports 0
            // left and precisely its allotted time as elapsed, with no overrun.
            QCOMPARE(instance.remainingTime(), qint64(0));
            QCOMPARE(instance.elapsedTime(), allottedTime);
        } else {
            // Nothing asks for a tight bound: the run lasted far less than its time.
            QVERIFY2(
                instance.remainingTime() > allottedTime / 2, qPrintable(QString::number(instance.remainingTime())));
            // Two separate readings can agree to the millisecond only because the clock no longer
            // runs.
            QCOMPARE(instance.elapsedTime(), allottedTime - instance.remainingTime());
        }
        // The paused clock keeps its time.
        QTest::qWait(50);
        // The wait is longer than a question's 30 ms, so a countdown still running would show up
        // as a second finished signal.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(instance.remainingTime() == 0, ownTimeRanOut);
    }

    void finishingEarlyKeepsTheTimeLeft()
    {
        Instance instance(m_variants->add(sumsTestId, 4, 600000), 3);
        instance.load();
        instance.start();
        instance.finish();
        // The bounds are wide because the time between start() and finish() depends on the
        // machine; they still tell a kept remainder from one reset to 0.
        QVERIFY(instance.remainingTime() > 300000);
        QVERIFY(instance.remainingTime() <= 600000);
    }

    void cannotRunWithoutVariantOrKind_data()
    {
        // A warning beginning with '^' is used as a pattern, other text has to match exactly, and
        // an empty one means that construction is expected to give none. The message is what the
        // instance reports as its reason for not running.
        QTest::addColumn<bool>("withVariant");
        QTest::addColumn<QString>("testId");
        QTest::addColumn<qint64>("questionsMaximum");
        QTest::addColumn<int>("failingDraws");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("message");
        // Without a variant the test id and the maximum in this row are not used.
        QTest::newRow("no variant") << false << QString() << qint64(0) << 0 << u"No test variant to run"_s
                                    << u"There is no test variant to run."_s;
        QTest::newRow("test not in the catalogue")
            << true << u"unknown"_s << qint64(5) << 0
            << u"^The catalogue has no test of id \"unknown\" for Models::TestVariant\\(.*\\)$"_s
            << u"This test is not in the catalogue."_s;
        // The catalogue knows this id, because the test adds it, but no kind is registered under
        // its UUID. That is a later failure than an unknown id and has its own message.
        QTest::newRow("no kind for the test")
            << true << u"orphan"_s << qint64(5) << 0
            << u"^No test kind is registered under QUuid\\(.*\\) for Models::TestVariant\\(.*\\)$"_s
            << u"This test is not available in this version of the application."_s;
        QTest::newRow("no questions") << true << sumsTestId << qint64(0) << 0
                                      << u"^No question to make for Models::TestVariant\\(.*\\)$"_s
                                      << u"This test variant has no questions."_s;
        // Nothing is wrong at construction here; the failure shows when load() draws in vain.
        QTest::newRow("the kind never gives a question")
            << true << sumsTestId << qint64(5) << -1 << QString() << u"No question could be made for this test."_s;
    }

    void cannotRunWithoutVariantOrKind()
    {
        QFETCH(bool, withVariant);
        QFETCH(QString, testId);
        QFETCH(qint64, questionsMaximum);
        QFETCH(QString, warning);
        QFETCH(QString, message);
        QFETCH(int, failingDraws);
        // Adds the test without a kind, which the "orphan" row relies on. The other rows are not
        // affected.
        m_lookups->addTest(u"orphan"_s, QUuid(u"{3f0c1a52-8b7e-4d19-9a64-2e5b7c9d1f99}"_s));
        m_kind->failingDraws = failingDraws;
        Models::TestVariant *variant = withVariant ? m_variants->add(testId, questionsMaximum, 60000) : nullptr;
        if (warning.startsWith(u'^'))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        else if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, exactly(warning));
        Instance instance(variant, 1);
        // With a missing variant, test, kind or question count, the reason is known before load().
        // A kind that gives no question is found out by drawing, so that row is checked after
        // load().
        if (failingDraws == 0)
            QCOMPARE(instance.failureMessage(), message);

        QSignalSpy loaded(&instance, &Instance::loaded);
        QSignalSpy failed(&instance, &Instance::loadFailure);
        // Repeated draws have a bound: after 100 empty ones the instance gives up, where a kind
        // that never delivers would otherwise keep it looping.
        if (failingDraws < 0)
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(u"^No question after 100 draws"_s));
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(u"^Cannot run .* : \""_s + QRegularExpression::escape(message) + u"\"$"_s));
        instance.load();
        QCOMPARE(loaded.count(), 0);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), message);
        QCOMPARE(instance.failureMessage(), message);
        QVERIFY(instance.innerCompositeQuestion()->childQuestions().empty());

        // Ending it anyway ends it once, without asking the kind again.
        const int calls = m_kind->calls;
        // A run that failed to load accepts start() and finish(), but unlike an ordinary run it is
        // not filled up with questions at its end: the maximum score stays 0 and the number of
        // calls unchanged.
        QSignalSpy finished(&instance, &Instance::finished);
        instance.start();
        instance.finish();
        instance.finish();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(instance.maxScore(), 0U);
        QCOMPARE(m_kind->calls, calls);
    }

    // A time that is none, or beyond the longest a run takes, refuses the variant: cut or taken as none, it
    // would end the run at once with a result of nothing. A limit of the command line changes nothing to it.
    void refusesAnAllottedTimeOutOfRange_data()
    {
        QTest::addColumn<qint64>("allottedTime");
        QTest::addColumn<qint64>("timeLimit");
        // 0 when refused.
        QTest::addColumn<qint64>("runTime");
        QTest::newRow("negative") << qint64(-1) << qint64(0) << qint64(0);
        QTest::newRow("none") << qint64(0) << qint64(0) << qint64(0);
        // A limit shortens a valid time but does not stand in for a missing one.
        QTest::newRow("none, limited") << qint64(0) << qint64(60000) << qint64(0);
        // 2147483647000 exceeds the largest signed 32-bit value, 2147483647, by a factor of 1000.
        // It must be refused rather than narrowed to fit.
        QTest::newRow("beyond 32 bits") << qint64(2147483647000) << qint64(0) << qint64(0);
        QTest::newRow("beyond 32 bits, limited") << qint64(2147483647000) << qint64(60000) << qint64(0);
        QTest::newRow("one millisecond") << qint64(1) << qint64(0) << qint64(1);
        QTest::newRow("the longest") << qint64(2147483647) << qint64(0) << qint64(2147483647);
        // The smaller of the two counts: 60000 against 2147483647 gives 60000. In the row above, a
        // limit of 0 means no limit.
        QTest::newRow("the longest, limited") << qint64(2147483647) << qint64(60000) << qint64(60000);
    }

    void refusesAnAllottedTimeOutOfRange()
    {
        QFETCH(qint64, allottedTime);
        QFETCH(qint64, timeLimit);
        QFETCH(qint64, runTime);
        Models::TestVariant *variant = m_variants->add(sumsTestId, 5, allottedTime);
        // The variant passes the time on unchanged even when it is out of range; the refusal is up
        // to the instance.
        QCOMPARE(variant->effectiveAllottedTimeMs(), allottedTime);
        if (runTime == 0) {
            QTest::ignoreMessage(QtWarningMsg,
                QRegularExpression(u"^The allotted time %1 ms of Models::TestVariant\\(.*\\) is not within "
                                   "\\[1, 2147483647\\] ms$"_s.arg(allottedTime)));
        }
        Instance instance(variant, 1, timeLimit);
        // A refused time reads as 0 rather than as the rejected value.
        QCOMPARE(instance.allottedTime(), runTime);
        QCOMPARE(instance.failureMessage(),
            runTime == 0 ? u"The time allowed for this test variant is not valid."_s : QString());
    }

    void capsAQuestionsMaximumFarTooLarge()
    {
        // -1 on the wire reads as the largest unsigned 32-bit value.
        Models::TestVariant *variant = m_variants->add(sumsTestId, -1, 600000);
        QCOMPARE(variant->questionsMaximum(), std::numeric_limits<quint32>::max());
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(u"^The questions maximum 4294967295 of Models::TestVariant\\(.*\\) is "
                               "beyond the 1000 questions one run can hold; using 1000$"_s));
        // The cap is applied at construction with a warning, and the variant stays usable, unlike
        // one with a maximum of 0, which is refused.
        Instance instance(variant, 9);
        CompositeQuestion *composite = instance.innerCompositeQuestion();
        QCOMPARE(composite->maximumQuestionCount(), Instance::questionCountLimit);
        // Read by name through the meta-object, as a property binding would, to check that it
        // gives the capped value too.
        QCOMPARE(composite->property("maximumQuestionCount").toUInt(), 1000U);
        instance.load();
        instance.finish();
        // Finishing right after load() makes all the remaining questions in one go, so the cap
        // also bounds the work done at the end of a run.
        QCOMPARE(composite->childQuestions().size(), Instance::questionCountLimit);
        QCOMPARE(instance.maxScore(), 1000U);
        QVERIFY(composite->completed());
        // Nothing is made past the end: the last question has nowhere to go.
        composite->setCurrentIndex(Instance::questionCountLimit - 1);
        QVERIFY(!composite->canGoNext());
    }

private:
    // Filled by init() and emptied by cleanup(), so these are null outside a running test.
    std::unique_ptr<FakeEngineLookups> m_lookups;
    std::unique_ptr<SumKind> m_kind;
    std::unique_ptr<VariantStore> m_variants;
};

// A QCoreApplication is enough: the countdowns need an event loop but no window system.
QTEST_GUILESS_MAIN(InstanceTest)
#include "instance_test.moc"
