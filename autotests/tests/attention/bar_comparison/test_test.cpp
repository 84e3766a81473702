/*
 * Checks the bar comparison kind without a scene: what a question draws, which ratios it accepts
 * and what it scores. The draws are compared with those of a twin generator of the same seed,
 * which repeats them in the same order. The tolerance, the values that are no ratio and the change
 * signal are checked on bare Answer objects, built from the right ratio and given the user's
 * through setUserRatio. The scores and the indifference to parameters go through KindRunner, which
 * makes questions from a kind, a seed and a variant's parameters.
 */
#include "tests/attention/bar_comparison/test.h"

#include <cmath>
#include <limits>
#include <set>

#include <QSignalSpy>
#include <QTest>

#include "core/tests/random_source.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/unexpected_warnings.h"
#include "tests/attention/bar_comparison/bars.h"
#include "tests/attention/sequence_checks.h"

using namespace Qt::StringLiterals;
using Tests::Attention::BarComparison::Answer;
using Tests::Attention::BarComparison::Question;
using Tests::Attention::BarComparison::Statement;
using Tests::Attention::BarComparison::Test;
using TestSupport::KindRunner;

namespace {

// The ratios as the kind makes them, from the same integers.
QList<double> allRatios()
{
    // Gives 0.1 to 0.9. Dividing whole numbers, instead of adding up tenths, keeps rounding errors
    // from piling up.
    QList<double> ratios;
    for (int i = 0; i < 9; ++i)
        ratios.append((1 + i) / 10.0);
    return ratios;
}

} // namespace

class BarComparisonTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Two draws a question, the bar and then the ratio, and nothing else.
    void drawsTheBarThenTheRatio()
    {
        Test kind;
        std::set<std::pair<int, int>> seen;
        for (quint64 seed = 1; seed <= 400; ++seed) {
            KindRunner runner(kind, seed, QVariantMap(), 1);
            // Has to be drawn from exactly as the kind draws: one more draw, or the two in another
            // order, and the comparisons below fail.
            Core::Tests::RandomSource twin(seed);
            auto *question = dynamic_cast<Core::Questions::StatementsAnswersQuestion *>(runner.next());
            QVERIFY(question);
            // Hundredths from 40 to 100 for the right bar, then 1 to 9 tenths for the ratio. A
            // value of 80 and 5 tenths make a right bar of 0.8 and a left one of 0.4.
            const int value = 40 + twin.uniformInt(0, 60);
            const int tenths = 1 + twin.uniformInt(0, 8);
            // The next raw numbers agree only if both generators stand at the same point, which
            // shows that the question drew nothing more.
            QCOMPARE(runner.random()(), twin());
            seen.insert({ value, tenths });

            const auto *bars = qobject_cast<const Statement *>(question->statement());
            const auto *ratio = qobject_cast<const Answer *>(question->answer());
            QVERIFY(bars && ratio);
            QCOMPARE(bars->rightBarValue(), value / 100.0);
            QCOMPARE(bars->leftBarValue(), value / 100.0 * (tenths / 10.0));
            // The extremes are 0.4 * 0.1 and 1.0 * 0.9; the margin absorbs the rounding of the
            // products.
            QVERIFY(bars->leftBarValue() >= 0.04 - 1e-12 && bars->leftBarValue() <= 0.9 + 1e-12);
            QCOMPARE(ratio->rightRatio(), tenths / 10.0);
            // Not a number stands for a ratio that the user has not set.
            QVERIFY(std::isnan(ratio->userRatio()));

            QCOMPARE(question->sequentialDisplay(), 0);
            QVERIFY(question->userCanGoToNext());
            QCOMPARE(question->landscapeFlow(), 0);
            QCOMPARE(question->portraitFlow(), 0);
            QVERIFY(!question->isTimed());
            QCOMPARE(question->qmlUrl(), QUrl(u"qrc:/tests/f0a5bc6d-9bd1-4dc1-adef-b1726d873917/Question.qml"_s));
        }
        // Bars of every length and ratios of every tenth come up.
        std::set<int> values;
        std::set<int> ratios;
        for (const auto &[value, tenths] : seen) {
            values.insert(value);
            ratios.insert(tenths);
        }
        // All nine ratios have to come up, but not all 61 lengths: 400 draws may miss a few, so
        // more than 55 are enough.
        QCOMPARE(ratios.size(), std::size_t(9));
        QVERIFY(values.size() > 55);
        QVERIFY(*values.begin() >= 40 && *values.rbegin() <= 100);
    }

    // 0.075 away is right on both sides, 0.0751 is not, for every ratio despite the rounding of the
    // tenths; the same holds of the whole percents that the control writes.
    void acceptsTheToleranceEdgeForEveryRatio_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<bool>("right");
        QTest::newRow("exact") << 0.0 << true;
        QTest::newRow("+0.075") << 0.075 << true;
        QTest::newRow("-0.075") << -0.075 << true;
        QTest::newRow("+0.07") << 0.07 << true;
        QTest::newRow("-0.07") << -0.07 << true;
        QTest::newRow("+0.0751") << 0.0751 << false;
        QTest::newRow("-0.0751") << -0.0751 << false;
        QTest::newRow("+0.08") << 0.08 << false;
        // For the ratios below 0.5 this writes a negative number, -0.4 for 0.1, which has to be
        // wrong too.
        QTest::newRow("-0.5") << -0.5 << false;
    }

    void acceptsTheToleranceEdgeForEveryRatio()
    {
        QFETCH(double, offset);
        QFETCH(bool, right);
        for (const double ratio : allRatios()) {
            Answer answer(ratio);
            answer.setUserRatio(ratio + offset);
            QVERIFY2(answer.verified() == right, qPrintable(u"%1 set for %2"_s.arg(ratio + offset).arg(ratio)));
            // As the scene writes a whole percent.
            if (std::abs(offset * 100 - std::round(offset * 100)) > 1e-9)
                continue;
            // Reached only by offsets of whole percents: 0.07 makes 7 and goes on, 0.075 makes 7.5
            // and is skipped. Rounding the sum gives the nearest double to the percent, 0.37 for
            // 0.3 + 0.07, which can differ in its last bits from the sum tested above.
            answer.setUserRatio(std::round((ratio + offset) * 100) / 100);
            QCOMPARE(answer.verified(), right);
        }
    }

    // Nothing set, or nothing that is a ratio, is never right.
    void aRatioLeftUnsetOrNotANumberIsWrong_data()
    {
        QTest::addColumn<double>("written");
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity();
        // Finite, unlike the rows before, but far from any ratio.
        QTest::newRow("the largest double") << std::numeric_limits<double>::max();
        QTest::newRow("the lowest double") << std::numeric_limits<double>::lowest();
    }

    void aRatioLeftUnsetOrNotANumberIsWrong()
    {
        QFETCH(double, written);
        for (const double ratio : allRatios()) {
            // Wrong from construction, before anything is written.
            Answer untouched(ratio);
            QVERIFY(!untouched.verified());
            Answer answer(ratio);
            answer.setUserRatio(written);
            QVERIFY(!answer.verified());
        }
    }

    void tellsOnlyOfAChangedRatio()
    {
        Answer answer(0.4);
        QSignalSpy changed(&answer, &Answer::userRatioChanged);
        answer.setUserRatio(0.4);
        answer.setUserRatio(0.4);
        answer.setUserRatio(0.45);
        // The first write replaces the unset ratio and the last one changes it; the second 0.4 is
        // silent.
        QCOMPARE(changed.count(), 2);
        // The signal carries the new ratio as its argument.
        QCOMPARE(changed.last().first().toDouble(), 0.45);
        // Not a number is never equal to itself: each write of it is told.
        answer.setUserRatio(std::numeric_limits<double>::quiet_NaN());
        answer.setUserRatio(std::numeric_limits<double>::quiet_NaN());
        // The spy keeps counting: the two told above and one for each write of not a number.
        QCOMPARE(changed.count(), 4);
    }

    // The rows come from the shared sequence checks, whose answeredAs() reads the answer column.
    void scoresOneForARatioWithinTheToleranceOnly_data() { MemoryChecks::addScoreRows(); }

    void scoresOneForARatioWithinTheToleranceOnly()
    {
        QFETCH(int, answer);
        QFETCH(int, score);
        Test kind;
        KindRunner runner(kind, 19, QVariantMap(), 10);
        for (Core::Questions::Question *question : runner.next(10)) {
            const auto result = MemoryChecks::answeredAs(question, answer);
            QCOMPARE(result.score, score);
            // The maximum stays 1 whatever the answer, so a wrong one loses the point without
            // changing the scale.
            QCOMPARE(result.maxScore, 1U);
        }
    }

    // The kind reads no parameter: whatever a variant holds, the same questions from the same seed.
    void ignoresWhatAVariantHolds_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        // The number of questions given to the runner varies too: five are drawn even where it
        // says none or four billion.
        QTest::addColumn<quint32>("questions");
        QTest::newRow("no question") << QVariantMap() << 0U;
        QTest::newRow("negative and huge numbers")
            << QVariantMap { { u"ratio"_s, -1 }, { u"value"_s, std::numeric_limits<qint64>::max() } } << 4000000000U;
        QTest::newRow("texts") << QVariantMap { { u"tolerance"_s, u"0;0"_s }, { u"bars"_s, u"[]"_s } } << 1U;
    }

    void ignoresWhatAVariantHolds()
    {
        QFETCH(QVariantMap, parameters);
        QFETCH(quint32, questions);
        Test kind;
        // The same seed for both runners, so any difference between the questions can come only
        // from the parameters or the number given.
        KindRunner plain(kind, 23, QVariantMap(), 5);
        KindRunner odd(kind, 23, parameters, questions);
        const auto expected = plain.next(5);
        const auto made = odd.next(5);
        // Checked before the loop, which reads both lists at the same indices. The questions are
        // distinct objects, so they are compared by fingerprint.
        QCOMPARE(made.size(), std::size_t(5));
        for (std::size_t i = 0; i < made.size(); ++i)
            QCOMPARE(
                TestSupport::QuestionTree::fingerprint(made[i]), TestSupport::QuestionTree::fingerprint(expected[i]));
    }
};

QTEST_MAIN(BarComparisonTest)
#include "test_test.moc"
