/*
 * Checks the score arithmetic of a four-task question in two ways. A data table feeds weights and
 * scores straight to the static sampling function. Whole questions are also built with a letters
 * sub-task already solved and driven by a manual clock, so each timed sample is known beforehand.
 * The running total, the capped score and the graph's samples are then compared at exact
 * milliseconds.
 */
#include "tests/multitasking/four_task_psychometric/question.h"

#include <QSignalSpy>
#include <QTest>

#include "core/tests/random_source.h"
#include "exercise.h"
#include "support/manual_clock.h"
#include "support/unexpected_warnings.h"
#include "tests/multitasking/four_task_psychometric/score_graph_statement.h"

using namespace std::chrono_literals;
using namespace Tests::Multitasking::FourTaskPsychometric;

namespace {

using Scores = std::array<int, 4>;

// The order aiming, calculation, gauges, letters is the same as in Scores, so a weight and its
// score share an index. The outer braces are for Weights, the inner ones for the array it holds.
Weights weights(double aiming, double calculation, double gauges, double letters)
{
    return { { aiming, calculation, gauges, letters } };
}

// A letters sub-task whose reference letters are all found: 100 for good.
LettersQuestion *allFound(Core::Tests::RandomSource &random, qint64 duration)
{
    LettersQuestion *letters
        = LettersQuestion::create(random, duration, 0, LettersQuestion::drawReferenceLetters(random), 0);
    // Only the letters of the row marked right are activated, so there are no wrong picks to pull
    // the result down.
    for (int i = 0; i < LettersQuestion::rowLength; ++i) {
        if (letters->letters()[std::size_t(i)]->right())
            letters->activateLetter(i);
    }
    return letters;
}

} // namespace

Q_DECLARE_METATYPE(Weights)
Q_DECLARE_METATYPE(Scores)

class QuestionTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs init before each test function and again before each data row.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void weightedSample_data()
    {
        QTest::addColumn<Weights>("weights");
        QTest::addColumn<Scores>("scores");
        QTest::addColumn<int>("sample");
        QTest::newRow("aiming alone") << weights(1, 0, 0, 0) << Scores { 10, 0, 0, 0 } << 10;
        QTest::newRow("aiming alone below the threshold") << weights(1, 0, 0, 0) << Scores { 9, 100, 100, 100 } << 0;
        QTest::newRow("one task at 9") << weights(0.25, 0.25, 0.25, 0.25) << Scores { 100, 100, 100, 9 } << 0;
        // The threshold is inclusive: 9 in a weighted task zeroes the whole sample, while 10 lets
        // it count. Here 0.25 * 310 is 77.5, and the fraction is dropped to give 77.
        QTest::newRow("one task at 10") << weights(0.25, 0.25, 0.25, 0.25) << Scores { 100, 100, 100, 10 } << 77;
        // 38.5 + 4 + 10 + 10 is 62.5, again cut down to 62.
        QTest::newRow("weighted") << weights(0.7, 0.1, 0.1, 0.1) << Scores { 55, 40, 100, 100 } << 62;
        // The letters score of 3 is below the threshold but has weight 0, so it does not zero the
        // sample: 40 + 30 is 70.
        QTest::newRow("an absent task is not read") << weights(0.5, 0, 0.5, 0) << Scores { 80, 0, 60, 3 } << 70;
        // Thirds sum 100 a hair short; perfect play still samples 100.
        QTest::newRow("thirds, perfect") << weights(1.0 / 3, 1.0 / 3, 1.0 / 3, 0) << Scores { 100, 100, 100, 0 } << 100;
        QTest::newRow("sevenths, perfect")
            << weights(4.0 / 7, 1.0 / 7, 1.0 / 7, 1.0 / 7) << Scores { 100, 100, 100, 100 } << 100;
        QTest::newRow("drawn, perfect") << weights(0.1, 0.3, 0.3, 0.3) << Scores { 100, 100, 100, 100 } << 100;
    }

    void weightedSample()
    {
        QFETCH(Weights, weights);
        QFETCH(Scores, scores);
        QFETCH(int, sample);
        QCOMPARE(Question::weightedSample(weights, scores), sample);
    }

    // A sample at the start and one every 100 ms, none while paused; the refresh every 16 ms likewise.
    void samplesEveryTenthOfASecondWhileRunning()
    {
        // The clock is declared first and so destroyed last, after the question that runs on it.
        TestSupport::ManualClock clock;
        Core::Tests::RandomSource random(3);
        Question question(20000, weights(0, 0, 0, 1), nullptr, nullptr, nullptr, allFound(random, 20000));
        QCOMPARE(question.maxScore(), 2000u);
        QSignalSpy refreshes(&question, &Question::scoresChanged);
        question.start();
        QCOMPARE(question.accumulatedScore(), 100);
        clock.advance(1000ms);
        QCOMPARE(question.accumulatedScore(), 1100);
        // The 62nd refresh falls at 992 ms and the 63rd would be due at 1008 ms.
        QCOMPARE(refreshes.count(), 62);
        question.pause();
        clock.advance(5000ms);
        QCOMPARE(question.accumulatedScore(), 1100);
        QCOMPARE(refreshes.count(), 62);
        question.resume();
        clock.advance(1000ms);
        // Ten more samples of 100. Resuming adds none of its own, or this would be 2200.
        QCOMPARE(question.accumulatedScore(), 2100);
        // Reading the total twice, and then the accumulated score again, shows that asking for a
        // score does not add to it.
        QCOMPARE(question.totalScore(), question.totalScore());
        QCOMPARE(question.accumulatedScore(), 2100);
        QCOMPARE(question.score(), 210);
        const std::vector<ScoreSample> &samples = question.scoreGraphStatement()->samples();
        // One sample at the start, ten before the pause and ten after it.
        QCOMPARE(samples.size(), std::size_t(21));
        QCOMPARE(samples.back().letters, 100);
        QCOMPARE(samples.back().total, 100);
        QCOMPARE(samples.back().aiming, 0);
        question.pause();
    }

    // A whole question played perfectly earns its maximum, whichever of the last sample and the end
    // comes first, and never more.
    void perfectPlayEarnsTheMaximum()
    {
        TestSupport::ManualClock clock;
        Core::Tests::RandomSource random(3);
        Question question(4000, weights(0, 0, 0, 1), nullptr, nullptr, nullptr, allFound(random, 4000));
        question.start();
        // By 3999 ms the samples at 0, 100 and so on up to 3900 ms have been taken: 40 of them, or
        // 4000 accumulated, which scores 400. One more sample at 4000 ms must not lift the score
        // above that.
        clock.advance(3999ms);
        QCOMPARE(question.score(), 400);
        clock.advance(1ms);
        QCOMPARE(question.score(), 400);
        question.pause();
    }

    void theGraphSpansTheQuestion()
    {
        Question question(90500, weights(0, 0, 0, 0), nullptr, nullptr, nullptr, nullptr);
        // The maximum counts whole seconds: 90.5 s gives 90 * 100. The graph's width does keep the
        // half second, at one unit per 100 ms: 90500 / 100 is 905.
        QCOMPARE(question.maxScore(), 9000u);
        QCOMPARE(question.scoreGraphStatement()->implicitSize(), QSizeF(905 + ScoreGraphStatement::leftMargin, 506));
    }
};

QTEST_MAIN(QuestionTest)
#include "question_test.moc"
