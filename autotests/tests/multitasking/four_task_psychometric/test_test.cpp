/*
 * Tests how the four-task kind turns a variant's parameters into questions. Most tests build a
 * KindRunner on the one shared kind with a fixed seed, take questions from it in order and look
 * inside the timed wrapper. They cover weights that are listed or drawn, variants that must be
 * refused, the split of time, and the state one question hands to the next. Order matters there:
 * the nth question takes the nth weight list, and continues from the question made just before it.
 */
#include "tests/multitasking/four_task_psychometric/test.h"

#include <set>

#include <QKeyEvent>
#include <QTest>

#include "core/questions/timed_question.h"
#include "core/tests/random_source.h"
#include "exercise.h"
#include "support/kind_runner.h"
#include "support/manual_clock.h"
#include "support/question_tree.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using namespace Tests::Multitasking::FourTaskPsychometric;
using TestSupport::KindRunner;

namespace {

// The event goes to the application object, not to a window. sendEvent delivers it before
// returning, so an event on the stack is enough.
void press(int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
}

bool isDrawnWeighting(const Weights &weights)
{
    // A multiset ignores which sub-task has which weight and still counts repeats, so one test
    // covers all four positions of the odd weight.
    const std::multiset<double> values(weights.values.begin(), weights.values.end());
    // This has to come before the loop. With k = 1 the odd weight is 0.25 and the others are 0.75
    // / 3, also 0.25, so the value occurs four times and the loop's count of exactly one would
    // reject it.
    if (values.count(0.25) == 4)
        return true;
    // 0.1, 0.25, 0.4, 0.55 or 0.7, as the kind computes them.
    for (int k = 0; k < 5; ++k) {
        // The counts compare doubles exactly, so the weight is computed by formula; a decimal
        // literal could differ in the last bit. For k = 4 this is about 0.7, with about 0.1 for
        // each of the others.
        const double a = 0.1 + 0.15 * k;
        if (values.count(a) == 1 && values.count((1 - a) / 3) == 3)
            return true;
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Weights)

class FourTaskTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void listedWeights_data()
    {
        QTest::addColumn<QString>("multipliers");
        QTest::addColumn<QList<double>>("weights");
        // Each multiplier is divided by the sum of its list, here 7. In the next row the sum is 4,
        // so 2 becomes 0.5.
        QTest::newRow("aiming four times") << u"[[4;1;1;1]]"_s << QList<double> { 4.0 / 7, 1.0 / 7, 1.0 / 7, 1.0 / 7 };
        QTest::newRow("no letters") << u"[[2;1;1;0]]"_s << QList<double> { 0.5, 0.25, 0.25, 0 };
        QTest::newRow("aiming alone") << u"[[1;0;0;0]]"_s << QList<double> { 1, 0, 0, 0 };
        QTest::newRow("gauges alone") << u"[[0;0;1;0]]"_s << QList<double> { 0, 0, 1, 0 };
        // Blanks inside the brackets and around the numbers are accepted.
        QTest::newRow("blanks") << u"[ [ 1 ; 3 ; 0 ; 0 ] ]"_s << QList<double> { 0.25, 0.75, 0, 0 };
    }

    // The first question takes its list; a sub-task exists exactly where its weight is not 0.
    void listedWeights()
    {
        QFETCH(QString, multipliers);
        QFETCH(QList<double>, weights);
        TestSupport::ManualClock clock;
        // One list is given, so only the first question has weights laid down for it.
        KindRunner runner(m_kind, 3, Exercise::variant({ { u"score_multipliers"_s, multipliers } }));
        const Question *question = Exercise::inner(runner.next());
        QVERIFY(question);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(question->weights().values[std::size_t(i)], weights[i]);
        // The indexes follow the order of the multipliers: aiming, calculation, gauges, letters. A
        // null pointer stands for a sub-task that the question does not have.
        QCOMPARE(question->aimingQuestion() != nullptr, weights[0] > 0);
        QCOMPARE(question->calculationQuestion() != nullptr, weights[1] > 0);
        QCOMPARE(question->gaugesQuestion() != nullptr, weights[2] > 0);
        QCOMPARE(question->lettersQuestion() != nullptr, weights[3] > 0);
        // Questions beyond the lists draw theirs.
        QVERIFY(isDrawnWeighting(Exercise::inner(runner.next())->weights()));
    }

    void unusableListsAreDrawnWithAWarning_data()
    {
        QTest::addColumn<QString>("multipliers");
        QTest::addColumn<QString>("warning");
        QTest::newRow("three numbers") << u"[[1;1;1]]"_s << u"not four"_s;
        QTest::newRow("five numbers") << u"[[1;1;1;1;1]]"_s << u"not four"_s;
        QTest::newRow("sum 0") << u"[[0;0;0;0]]"_s << u"sum to 0"_s;
        // Each number fits in 32 bits, but the sum is one more than the largest 32-bit value. A
        // single number that large is a different case: it makes no question at all, as the
        // hostile variants below show.
        QTest::newRow("sum beyond 32 bits") << u"[[4294967295;1;0;0]]"_s << u"sum to 4294967296"_s;
    }

    void unusableListsAreDrawnWithAWarning()
    {
        QFETCH(QString, multipliers);
        QFETCH(QString, warning);
        TestSupport::ManualClock clock;
        KindRunner runner(m_kind, 3, Exercise::variant({ { u"score_multipliers"_s, multipliers } }));
        // The expected message must be registered before the call that causes it. QTest also fails
        // the test if the message never comes, so the warning itself is checked here.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        const Question *question = Exercise::inner(runner.next());
        QVERIFY(question);
        // A list that can be read but not used costs only the list: the question is still made,
        // with drawn weights.
        QVERIFY(isDrawnWeighting(question->weights()));
    }

    // Over many seeds: a quarter each, or one sub-task, chosen among all four, weighs a and the others
    // share the rest; the sub-tasks present are those weighed.
    void drawnWeightsKeepTheirShapes()
    {
        std::set<int> heaviest;
        int quarters = 0;
        for (quint64 seed = 1; seed <= 400; ++seed) {
            Core::Tests::RandomSource random(seed);
            const Weights weights = Test::drawWeights(random);
            QVERIFY2(isDrawnWeighting(weights), qPrintable(QString::number(seed)));
            // max_element returns the first of equal maxima. When the odd weight is 0.1, the three
            // others tie at 0.3, so the index found is 0, or 1 if aiming has the 0.1. Indexes 2
            // and 3 can therefore come only from gauges or letters being the single heaviest.
            const auto top = std::ranges::max_element(weights.values);
            if (std::ranges::count(weights.values, 0.25) == 4)
                ++quarters;
            else
                heaviest.insert(int(top - weights.values.begin()));
        }
        // All four positions must turn up as the heaviest over the 400 seeds.
        QCOMPARE(heaviest.size(), std::size_t(4));
        // A wide band around half of the 400 draws. It counts every weighting of four quarters,
        // including those where the odd weight came out as 0.25.
        QVERIFY(quarters > 100 && quarters < 300);
    }

    void hostileVariantsMakeNoQuestion_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<qint64>("allotted");
        QTest::addColumn<qint64>("questions");
        QTest::addColumn<QString>("warning");
        QTest::newRow("no question") << QVariantMap {} << qint64(60000) << qint64(0) << u"no question"_s;
        // The limit applies to one question's share, not to the whole time: 3000 ms over four
        // questions is 750 ms each.
        QTest::newRow("under a second") << QVariantMap {} << qint64(3000) << qint64(4) << u"750 ms"_s;
        QTest::newRow("no time") << QVariantMap {} << qint64(0) << qint64(4) << u"0 ms"_s;
        QTest::newRow("a millisecond") << QVariantMap {} << qint64(1) << qint64(1) << u"1 ms"_s;
        // The time has an upper limit too, so a huge allotment is refused and not just a tiny one.
        QTest::newRow("years") << QVariantMap {} << qint64(100000000000) << qint64(1) << u"100000000000 ms"_s;
        // Rates are percentages, and -1 and 101 lie just outside 0 to 100 on either side.
        QTest::newRow("negative rate") << QVariantMap { { u"gauges_keypress_failure_rate"_s, -1 } } << qint64(60000)
                                       << qint64(4) << u"-1 %"_s;
        QTest::newRow("rate over 100") << QVariantMap { { u"other_keypress_failure_rate"_s, 101 } } << qint64(60000)
                                       << qint64(4) << u"101 %"_s;
        // The rate is far beyond the range of a 32-bit integer, and the warning must still print
        // it in full, not wrapped or cut.
        QTest::newRow("huge rate") << QVariantMap { { u"other_keypress_failure_rate"_s, 1e12 } } << qint64(60000)
                                   << qint64(4) << u"1000000000000 %"_s;
        QTest::newRow("letters as multipliers") << QVariantMap { { u"score_multipliers"_s, u"[[a;1;1;1]]"_s } }
                                                << qint64(60000) << qint64(4) << u"not lists of whole numbers"_s;
        QTest::newRow("negative multiplier") << QVariantMap { { u"score_multipliers"_s, u"[[-1;1;1;1]]"_s } }
                                             << qint64(60000) << qint64(4) << u"not lists of whole numbers"_s;
        // One more than the largest unsigned 32-bit number, so it fails while the list is being
        // read, before there is any sum to judge.
        QTest::newRow("beyond 32 bits") << QVariantMap { { u"score_multipliers"_s, u"[[4294967296;1;1;1]]"_s } }
                                        << qint64(60000) << qint64(4) << u"not lists of whole numbers"_s;
    }

    void hostileVariantsMakeNoQuestion()
    {
        QFETCH(QVariantMap, parameters);
        QFETCH(qint64, allotted);
        QFETCH(qint64, questions);
        QFETCH(QString, warning);
        TestSupport::ManualClock clock;
        KindRunner runner(m_kind, 3, Exercise::variant(parameters, allotted, questions));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        // The kind is called directly, so its null result can be seen. Unlike a list of the wrong
        // length, these parameters leave no question to play.
        QVERIFY(!m_kind.generate(runner.variant(), runner.random(), {}));
    }

    // A variant of 60 s in four questions: questions of 15 s worth 1500 each.
    void questionsShareTheTime()
    {
        TestSupport::ManualClock clock;
        KindRunner runner(m_kind, 5, Exercise::variant({}));
        auto *timed = runner.next();
        // 60000 / 4 is 15000 ms. The wrapper and the question inside it must agree on the time,
        // and 15 s at 100 a second makes the 1500.
        QCOMPARE(timed->allottedTime(), qint64(15000));
        QCOMPARE(Exercise::inner(timed)->allottedTime(), qint64(15000));
        QCOMPARE(timed->maxScore(), 1500u);
    }

    void calculationKindByExactName_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("problem");
        QTest::newRow("problem") << u"problem"_s << true;
        QTest::newRow("capital") << u"Problem"_s << false;
        QTest::newRow("sum") << u"sum"_s << false;
    }

    void calculationKindByExactName()
    {
        QFETCH(QString, type);
        QFETCH(bool, problem);
        TestSupport::ManualClock clock;
        // Three lists with calculation alone, so each of the three questions is certain to have a
        // statement to look at.
        KindRunner runner(m_kind, 9,
            Exercise::variant(
                { { u"score_multipliers"_s, u"[[0;1;0;0];[0;1;0;0];[0;1;0;0]]"_s }, { u"calculation_type"_s, type } }));
        // A closing question mark tells a worded problem from a plain sum. The name is
        // case-sensitive: "Problem" gives sums, as any other name in the table does.
        for (Core::Questions::Question *question : runner.next(3))
            QCOMPARE(Exercise::inner(question)->calculationQuestion()->statement().endsWith(u'?'), problem);
    }

    // Each question continues the gauges, drifts, aiming and letters that the one before left; what the
    // question before did not have starts afresh.
    void questionsContinueTheOneBefore()
    {
        TestSupport::ManualClock clock;
        // The lists decide what can be handed on. The second question has all that the first has,
        // the third has aiming alone, and the fourth has gauges and letters again. 120 s over four
        // questions is 30 s each, so the pause at 13321 ms falls inside the first.
        KindRunner runner(m_kind, 21,
            Exercise::variant({ { u"score_multipliers"_s, u"[[1;0;1;1];[1;1;1;1];[1;0;0;0];[0;0;1;1]]"_s } }, 120000));
        Core::Questions::Question *first = runner.next();
        first->start();
        clock.advance(std::chrono::milliseconds(9000));
        press(Qt::Key_Space);
        clock.advance(std::chrono::milliseconds(4321));
        first->pause();
        // The first question is read after the second has been made, so the runner must keep it
        // alive until then.
        const Question *before = Exercise::inner(first);
        const Question *after = Exercise::inner(runner.next());
        for (int i = 0; i < GaugesQuestion::gaugeCount; ++i) {
            const GaugesQuestion::Gauge &was = before->gaugesQuestion()->gauge(i);
            const GaugesQuestion::Gauge &now = after->gaugesQuestion()->gauge(i);
            QCOMPARE(now.value, was.value);
            QCOMPARE(now.kind, was.kind);
            QCOMPARE(now.selected, was.selected);
            QCOMPARE(now.active, was.active);
        }
        // Guards the comparisons above: if no gauge were active, equal flags would prove nothing.
        // The checks below for drifts, time left and a circle away from the origin serve the same
        // end.
        QVERIFY(before->gaugesQuestion()->gauge(0).active);
        QCOMPARE(after->gaugesQuestion()->drifts().size(), before->gaugesQuestion()->drifts().size());
        QVERIFY(!before->gaugesQuestion()->drifts().empty());
        QVERIFY(before->gaugesQuestion()->timeToNextDrift() > 0);
        // The new question waits only for what was left of the old interval and does not begin a
        // full one, so drifts keep their rhythm across the change.
        QCOMPARE(after->gaugesQuestion()->nextDriftInterval(), before->gaugesQuestion()->timeToNextDrift());
        QCOMPARE(after->aimingQuestion()->circlePosition(), before->aimingQuestion()->circlePosition());
        QCOMPARE(after->aimingQuestion()->circleDirection(), before->aimingQuestion()->circleDirection());
        QCOMPARE(after->aimingQuestion()->reticlePosition(), before->aimingQuestion()->reticlePosition());
        QVERIFY(after->aimingQuestion()->circlePosition() != QPointF());
        QCOMPARE(after->lettersQuestion()->referenceLetters(), before->lettersQuestion()->referenceLetters());
        QCOMPARE(after->lettersQuestion()->selectedLetterIndex(), before->lettersQuestion()->selectedLetterIndex());
        // The third has no gauges, so the fourth's start centred with the first selected.
        runner.next();
        // State comes only from the question directly before. The gauges and letters of the second
        // are not brought back once the third has gone without them.
        const Question *fourth = Exercise::inner(runner.next());
        for (int i = 0; i < GaugesQuestion::gaugeCount; ++i) {
            QCOMPARE(fourth->gaugesQuestion()->gauge(i).value, 0.5);
            QCOMPARE(fourth->gaugesQuestion()->gauge(i).selected, i == 0);
        }
        QVERIFY(fourth->gaugesQuestion()->drifts().empty());
        QCOMPARE(fourth->lettersQuestion()->selectedLetterIndex(), 0);
    }

private:
    // One kind serves all test functions and rows, so anything it kept from one of them would
    // reach the next.
    Test m_kind;
};

QTEST_MAIN(FourTaskTest)
#include "test_test.moc"
