/*
 * Checks a run that shows one question of each given test variant in turn, each for the same fixed
 * time, whatever the variants or kinds say about length. Loading makes the first two questions,
 * and each move to the next makes one more until there is one per variant. The tests end a
 * question by emitting its timeout, by advancing a manual clock or by waiting in real time, and
 * then look at the titles, the signals and what the kinds recorded. Variants that yield no
 * question and an empty list of variants must not stop the run.
 */
#include "core/benchmark_instance.h"

#include <memory>

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "core/questions/composite_question.h"
#include "models/test_variant.h"
#include "support/fake_engine_lookups.h"
#include "support/manual_clock.h"
#include "support/question_tree.h"
#include "support/sum_kind.h"
#include "support/unexpected_warnings.h"
#include "support/variant_store.h"

using namespace Qt::StringLiterals;
using Core::BenchmarkInstance;
using Core::Instance;
using Core::Questions::CompositeQuestion;
using Core::Questions::Question;
using TestSupport::FakeEngineLookups;
using TestSupport::QuestionTree;
using TestSupport::SumKind;
using TestSupport::VariantStore;

namespace {

// A variant names its test by this id, and init registers a kind under it; the UUIDs below are
// given to the kinds themselves.
const QString sumsTestId = u"sums"_s;
const QString productsTestId = u"products"_s;
const QUuid sumsUuid(u"{7a4e2c10-5d3b-4f8a-b1c9-0e6d2f8a3b01}"_s);
const QUuid productsUuid(u"{7a4e2c10-5d3b-4f8a-b1c9-0e6d2f8a3b02}"_s);

// Generous: one question lasts 2 s, but sanitizers and loaded machines are slow.
constexpr int waitTimeout = 20000;

// Makes the current question's countdown end at once, as its 2000 ms would.
void timeOutCurrentQuestion(CompositeQuestion *composite)
{
    // Needs a current question, so the run must be loaded and not yet past its last one.
    emit composite->currentChild()->timeout();
}

} // namespace

class BenchmarkInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    // Everything is rebuilt for each test because the kinds keep records of their calls and some
    // tests change their settings. The kinds are registered as plain pointers and stay owned by
    // this class. Each benchmark is a local of its test function and is gone before cleanup runs.
    void init()
    {
        TestSupport::failOnUnexpectedWarnings();
        m_lookups = std::make_unique<FakeEngineLookups>();
        m_sums = std::make_unique<SumKind>(sumsUuid);
        m_products = std::make_unique<SumKind>(productsUuid);
        // A kind that builds on earlier questions: the benchmark still makes each as the first.
        m_products->generateAhead = 0;
        m_lookups->addKind(m_sums.get(), sumsTestId);
        m_lookups->addKind(m_products.get(), productsTestId);
        m_variants = std::make_unique<VariantStore>();
    }

    void cleanup()
    {
        m_variants.reset();
        m_products.reset();
        m_sums.reset();
        m_lookups.reset();
    }

    void showsOneQuestionOfEachVariantInTurn()
    {
        Models::TestVariant *a = m_variants->add(sumsTestId, 20, 600000, u"A"_s);
        Models::TestVariant *b = m_variants->add(productsTestId, 20, 600000, u"B"_s);
        Models::TestVariant *c = m_variants->add(sumsTestId, 20, 600000, u"C"_s);
        // The titles are how the test recognises the current question, so neighbouring variants
        // must not share one. A and C belong to the same kind and B to another.
        QVERIFY(a->title() != b->title() && b->title() != c->title());
        BenchmarkInstance benchmark({ a, b, c }, 77);
        CompositeQuestion *composite = benchmark.innerCompositeQuestion();
        QVERIFY(!benchmark.testVariant());
        QVERIFY(benchmark.failureMessage().isEmpty());
        // Three variants of 2000 ms each make 6000; the numbers passed to the variants above do
        // not enter.
        QCOMPARE(benchmark.allottedTime(), qint64(6000));
        QCOMPARE(composite->maximumQuestionCount(), std::size_t(3));
        QVERIFY(benchmark.inherits("Core::Instance"));
        QVERIFY(benchmark.inherits("Core::BenchmarkInstance"));

        QSignalSpy loaded(&benchmark, &Instance::loaded);
        // Watched from before the load, so the count of 1 after the first timeout shows that
        // neither load() nor start() reports a change of question.
        QSignalSpy moved(&benchmark, &BenchmarkInstance::currentQuestionChanged);
        QSignalSpy finished(&benchmark, &Instance::finished);
        benchmark.load();
        QCOMPARE(loaded.count(), 1);
        // The next question exists from the start, whatever the kinds say about generating ahead.
        QCOMPARE(composite->childQuestions().size(), std::size_t(2));
        QCOMPARE(benchmark.currentTestTitle(), a->title());
        QCOMPARE(benchmark.nextTestTitle(), b->title());
        QCOMPARE(benchmark.property("currentTestTitle").toString(), a->title());

        benchmark.start();
        timeOutCurrentQuestion(composite);
        QCOMPARE(moved.count(), 1);
        // Reaching B makes the question for C. There is no fourth variant, so the next step adds
        // none and the next title becomes empty.
        QCOMPARE(composite->childQuestions().size(), std::size_t(3));
        QCOMPARE(benchmark.currentTestTitle(), b->title());
        QCOMPARE(benchmark.nextTestTitle(), c->title());
        timeOutCurrentQuestion(composite);
        QCOMPARE(moved.count(), 2);
        QCOMPARE(benchmark.currentTestTitle(), c->title());
        QCOMPARE(benchmark.nextTestTitle(), QString());
        // Showing the last question is not the end; the run finishes with that question's timeout.
        QCOMPARE(finished.count(), 0);
        timeOutCurrentQuestion(composite);
        QCOMPARE(finished.count(), 1);
        QVERIFY(benchmark.isFinished());

        // Question k shows variant k, for 2000 ms, made without previous questions.
        QCOMPARE(m_sums->variants, (std::vector<const Models::TestVariant *> { a, c }));
        QCOMPARE(m_products->variants, std::vector<const Models::TestVariant *> { b });
        // C comes third in the run, yet its kind is told of 0 earlier questions, just like A.
        QCOMPARE(m_sums->previousCounts, (std::vector<std::size_t> { 0, 0 }));
        QCOMPARE(m_products->previousCounts, std::vector<std::size_t> { 0 });
        for (Question *question : composite->childQuestions()) {
            QCOMPARE(question->allottedTime(), BenchmarkInstance::questionDuration);
            // The innermost question differs from the child itself, so each child wraps the
            // question the kind made.
            QVERIFY(QuestionTree::innermost(question) != question);
        }
    }

    void runsOnItsOwnClock()
    {
        BenchmarkInstance benchmark({ m_variants->add(productsTestId, 5, 600000) }, 3);
        QSignalSpy finished(&benchmark, &Instance::finished);
        benchmark.load();
        QElapsedTimer elapsed;
        // Started before the benchmark, so the measured time cannot be shorter than the run; the
        // bound leaves 100 ms of slack below the 2000 ms.
        elapsed.start();
        benchmark.start();
        QVERIFY(finished.wait(waitTimeout));
        // Only a lower bound: the question's 2000 ms ran before the run ended.
        QVERIFY2(elapsed.elapsed() >= 1900, qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(finished.count(), 1);
    }

    void showsAnEmptyQuestionForAVariantWithoutQuestion()
    {
        const QUuid orphanUuid(u"{7a4e2c10-5d3b-4f8a-b1c9-0e6d2f8a3b99}"_s);
        // Registers a test without any kind, so its variant has nothing that could make a
        // question.
        m_lookups->addTest(u"orphan"_s, orphanUuid);
        m_products->failingDraws = -1;
        Models::TestVariant *orphan = m_variants->add(u"orphan"_s, 5, 600000, u"O"_s);
        Models::TestVariant *empty = m_variants->add(productsTestId, 5, 600000, u"E"_s);
        Models::TestVariant *sums = m_variants->add(sumsTestId, 5, 600000, u"S"_s);
        BenchmarkInstance benchmark({ orphan, empty, sums }, 5);
        CompositeQuestion *composite = benchmark.innerCompositeQuestion();
        QSignalSpy finished(&benchmark, &Instance::finished);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^No test kind is registered under"_s));
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(u"^No question after 100 draws in a row for Models::TestVariant"_s));
        // Both warnings come from this call, as loading makes the first two questions. The
        // question for the third variant is made after the first timeout.
        benchmark.load();
        QCOMPARE(composite->childQuestions().size(), std::size_t(2));
        // The kind is asked again after each failed draw until the limit is reached, and not once
        // more.
        QCOMPARE(m_products->calls, Core::Base::HasSequentialChildren::maximumFailedDraws);
        benchmark.start();
        // An empty question keeps its place and its full 2000 ms but has no inner question and a
        // maximum score of 0, so it adds nothing to what can be scored.
        for (int i = 0; i < 2; ++i) {
            Question *question = composite->currentChild();
            QCOMPARE(question->allottedTime(), BenchmarkInstance::questionDuration);
            QCOMPARE(question->maxScore(), 0U);
            QVERIFY(!question->innerQuestion());
            timeOutCurrentQuestion(composite);
        }
        QCOMPARE(benchmark.currentTestTitle(), sums->title());
        QVERIFY(QuestionTree::innermost(composite->currentChild()));
        timeOutCurrentQuestion(composite);
        QCOMPARE(finished.count(), 1);
    }

    // A question with nothing to answer is complete from the start, which pauses a run to review it: the
    // benchmark moves on after each question's time all the same, whatever the question does.
    void movesOnWhateverAQuestionDoes()
    {
        TestSupport::ManualClock clock;
        m_products->nothingToAnswer = true;
        Models::TestVariant *a = m_variants->add(sumsTestId, 5, 600000, u"A"_s);
        Models::TestVariant *b = m_variants->add(productsTestId, 5, 600000, u"B"_s);
        Models::TestVariant *c = m_variants->add(sumsTestId, 5, 600000, u"C"_s);
        BenchmarkInstance benchmark({ a, b, c }, 5);
        QSignalSpy finished(&benchmark, &Instance::finished);
        benchmark.load();
        benchmark.start();
        QCOMPARE(benchmark.currentTestTitle(), a->title());
        clock.advance(std::chrono::milliseconds(BenchmarkInstance::questionDuration));
        QCOMPARE(benchmark.currentTestTitle(), b->title());
        // B is complete as soon as it is shown, yet it is still the current question until the
        // next 2000 ms have passed.
        QVERIFY(benchmark.innerCompositeQuestion()->currentChild()->completed());
        clock.advance(std::chrono::milliseconds(BenchmarkInstance::questionDuration));
        QCOMPARE(benchmark.currentTestTitle(), c->title());
        clock.advance(std::chrono::milliseconds(BenchmarkInstance::questionDuration));
        QCOMPARE(finished.count(), 1);
    }

    void withoutVariantsEndsAtOnce()
    {
        // An empty list is a valid run of length 0: loading reports success and not failure, and
        // the title is empty as there is no current question.
        BenchmarkInstance benchmark({}, 1);
        QSignalSpy loaded(&benchmark, &Instance::loaded);
        QSignalSpy failed(&benchmark, &Instance::loadFailure);
        QSignalSpy finished(&benchmark, &Instance::finished);
        QCOMPARE(benchmark.allottedTime(), qint64(0));
        benchmark.load();
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(failed.count(), 0);
        QVERIFY(benchmark.innerCompositeQuestion()->childQuestions().empty());
        QCOMPARE(benchmark.currentTestTitle(), QString());
        benchmark.start();
        // The wait succeeds on a signal that comes during it, so the end must arrive from the
        // event loop and not from within start().
        QVERIFY(finished.wait(waitTimeout));
        QCOMPARE(finished.count(), 1);
    }

private:
    std::unique_ptr<FakeEngineLookups> m_lookups;
    std::unique_ptr<SumKind> m_sums;
    std::unique_ptr<SumKind> m_products;
    std::unique_ptr<VariantStore> m_variants;
};

QTEST_GUILESS_MAIN(BenchmarkInstanceTest)
#include "benchmark_instance_test.moc"
