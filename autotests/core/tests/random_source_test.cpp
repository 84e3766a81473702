/*
 * Checks that RandomSource yields the same numbers as the standard library for equal seeds. Most
 * tests run it beside a std::mt19937_64 with the same seed, compare every draw, and finally
 * compare one raw output of both, so a draw that used up more or fewer outputs is noticed even
 * when its values agreed. The standard fixes the engine's outputs but leaves the distributions and
 * the shuffle to the library, so those expectations come from the library that the test is built
 * with. The others compare two RandomSource objects.
 */
#include "core/tests/random_source.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

#include <QList>
#include <QTest>

#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Core::Tests::RandomSource;

namespace {

constexpr int Draws = 3000;

// Whatever a draw consumed, both engines must now be at the same position.
void compareNextOutputs(RandomSource &random, std::mt19937_64 &reference)
{
    QCOMPARE(random(), reference());
}

// The range is closed and a must not exceed b, as std::uniform_int_distribution demands. A failed
// comparison returns from this helper only, so the calling test goes on with its next call.
template <typename T> void compareUniformInts(quint64 seed, T a, T b)
{
    RandomSource random(seed);
    std::mt19937_64 reference(seed);
    std::uniform_int_distribution<T> distribution(a, b);
    for (int i = 0; i < Draws; ++i) {
        const T value = random.uniformInt(a, b);
        QCOMPARE(value, distribution(reference));
        // Checked apart from the comparison, so that an agreement on a value outside the range
        // fails too.
        QVERIFY(value >= a && value <= b);
    }
    // Equal values do not prove equal consumption: for the range 7 to 7 every value matches,
    // however many outputs each side took.
    compareNextOutputs(random, reference);
}

} // namespace

class RandomSourceTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void engineFollowsTheReferenceSequence()
    {
        RandomSource random(5489);
        QCOMPARE(random.seed(), quint64(5489));
        quint64 output = 0;
        for (int i = 0; i < 10000; ++i)
            output = random();
        // The standard prescribes this value for the 10000th output of mt19937_64 seeded with
        // 5489, so the check does not lean on the library's engine.
        QCOMPARE(output, quint64(9981545732273789042ULL));
    }

    void engineMatchesTheStandardEngine_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::newRow("zero") << quint64(0);
        QTest::newRow("one") << quint64(1);
        QTest::newRow("default") << quint64(5489);
        // Cut to 32 bits this seed would be 0 and give the sequence of the first row, so the row
        // shows that the upper half counts.
        QTest::newRow("high bit") << (quint64(1) << 63);
        QTest::newRow("all bits") << std::numeric_limits<quint64>::max();
    }

    void engineMatchesTheStandardEngine()
    {
        QFETCH(quint64, seed);
        RandomSource random(seed);
        std::mt19937_64 reference(seed);
        // Several regenerations of the 312-word state.
        for (int i = 0; i < 2000; ++i)
            QCOMPARE(random(), reference());
    }

    void unsignedIntegersMatchTheStandardDistribution_data()
    {
        QTest::addColumn<quint64>("a");
        QTest::addColumn<quint64>("b");
        constexpr quint64 top = std::numeric_limits<quint64>::max();
        QTest::newRow("single value") << quint64(7) << quint64(7);
        QTest::newRow("coin") << quint64(0) << quint64(1);
        QTest::newRow("percent") << quint64(0) << quint64(99);
        QTest::newRow("die") << quint64(1) << quint64(6);
        QTest::newRow("not a power of two") << quint64(1000) << quint64(1000 + 999'999);
        QTest::newRow("32 bits") << quint64(0) << quint64(std::numeric_limits<quint32>::max());
        // Rejects close to half of the draws.
        QTest::newRow("just above half") << quint64(0) << (quint64(1) << 63);
        QTest::newRow("all but one value") << quint64(0) << top - 1;
        QTest::newRow("all but the lowest") << quint64(1) << top;
        // The number of values, b - a + 1, is 2^64 here and wraps to 0 in 64 bits, so it cannot be
        // used as a divisor or a bound.
        QTest::newRow("whole range") << quint64(0) << top;
    }

    void unsignedIntegersMatchTheStandardDistribution()
    {
        QFETCH(quint64, a);
        QFETCH(quint64, b);
        for (const quint64 seed : { quint64(5489), quint64(20240101) })
            compareUniformInts<quint64>(seed, a, b);
    }

    void signedIntegersMatchTheStandardDistribution_data()
    {
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("b");
        QTest::newRow("around zero") << qint64(-5) << qint64(5);
        QTest::newRow("negative") << qint64(-100) << qint64(-50);
        QTest::newRow("int range") << qint64(std::numeric_limits<int>::min())
                                   << qint64(std::numeric_limits<int>::max());
        QTest::newRow("whole range") << std::numeric_limits<qint64>::min() << std::numeric_limits<qint64>::max();
    }

    void signedIntegersMatchTheStandardDistribution()
    {
        QFETCH(qint64, a);
        QFETCH(qint64, b);
        compareUniformInts<qint64>(77, a, b);
        // Repeats the row for int where both bounds fit, which makes the casts lossless. The row
        // "int range" just fits; the 64-bit "whole range" is left out.
        if (a >= std::numeric_limits<int>::min() && b <= std::numeric_limits<int>::max())
            compareUniformInts<int>(77, int(a), int(b));
    }

    void wholeRangeIsOneOutputAboveTheLowerBound()
    {
        RandomSource random(42);
        RandomSource twin(42);
        constexpr qint64 lowest = std::numeric_limits<qint64>::min();
        // The sum is taken unsigned because it may wrap: output 0 gives the lowest value, output
        // 2^63 gives 0, and output 2^64 - 1 gives the highest value.
        for (int i = 0; i < 100; ++i)
            QCOMPARE(random.uniformInt(lowest, std::numeric_limits<qint64>::max()),
                static_cast<qint64>(static_cast<quint64>(lowest) + twin()));
        QCOMPARE(random.uniformInt<quint64>(0, std::numeric_limits<quint64>::max()), twin());
    }

    void realsMatchTheStandardDistribution()
    {
        RandomSource random(31337);
        std::mt19937_64 reference(31337);
        std::uniform_real_distribution<double> distribution(-2.5, 7.25);
        for (int i = 0; i < Draws; ++i) {
            const double unit = random.uniformReal();
            // A double holds 53 bits, so one 64-bit output is enough for each number although 64
            // bits are asked for. The extra parentheses keep the comma of the template arguments
            // from splitting the macro's arguments.
            QCOMPARE(unit, (std::generate_canonical<double, 64>(reference)));
            QVERIFY(unit >= 0.0 && unit < 1.0);
            const double scaled = random.uniformReal(-2.5, 7.25);
            QCOMPARE(scaled, distribution(reference));
            QVERIFY(scaled >= -2.5 && scaled < 7.25);
        }
        compareNextOutputs(random, reference);
    }

    void floatsMatchTheStandardDistribution()
    {
        RandomSource random(4242);
        std::mt19937_64 reference(4242);
        std::uniform_real_distribution<float> distribution(30.0f, 360.0f);
        for (int i = 0; i < Draws; ++i) {
            const float scaled = random.uniformFloat(30.0f, 360.0f);
            QCOMPARE(scaled, distribution(reference));
            // Scaling in float rounds, so the excluded upper bound is checked on its own: both
            // sides could agree on 360.
            QVERIFY(scaled >= 30.0f && scaled < 360.0f);
        }
        compareNextOutputs(random, reference);
    }

    void shuffleMatchesTheStandardShuffle_data()
    {
        QTest::addColumn<int>("size");
        // Size 1 has a test of its own below. A list of n elements takes n - 1 swaps, so even and
        // odd sizes differ for a shuffle that gets two positions from one output.
        for (const int size : { 0, 2, 3, 4, 5, 6, 7, 10, 51, 100, 1001 })
            QTest::addRow("%d elements", size) << size;
    }

    void shuffleMatchesTheStandardShuffle()
    {
        QFETCH(int, size);
        RandomSource random(size + 1000);
        std::mt19937_64 reference(size + 1000);
        // The engines run on from round to round without a new seed, so a difference in
        // consumption also spoils the rounds after it.
        for (int round = 0; round < 20; ++round) {
            QList<int> shuffled(size);
            std::iota(shuffled.begin(), shuffled.end(), 0);
            std::vector<int> expected(shuffled.begin(), shuffled.end());
            random.shuffle(shuffled);
            std::shuffle(expected.begin(), expected.end(), reference);
            QCOMPARE(std::vector<int>(shuffled.begin(), shuffled.end()), expected);
        }
        compareNextOutputs(random, reference);
    }

    void shuffleOfOneElementDrawsNothing()
    {
        // The twin never shuffles; equal next outputs therefore mean that the shuffle took
        // nothing.
        RandomSource random(9);
        RandomSource twin(9);
        std::vector<QString> single { u"only"_s };
        random.shuffle(single);
        QCOMPARE(single, std::vector<QString> { u"only"_s });
        QCOMPARE(random(), twin());
    }

    void sameSeedGivesTheSameDraws()
    {
        const auto drawAll = [](quint64 seed) {
            RandomSource random(seed);
            QList<double> draws;
            std::vector<int> sequence(17);
            std::iota(sequence.begin(), sequence.end(), 0);
            for (int i = 0; i < 50; ++i) {
                draws << double(random() % 100) << double(random.uniformInt(-3, 3)) << random.uniformReal()
                      << random.uniformReal(10.0, 20.0);
                // The first two elements stay outside the shuffled range, so front() is 0 in every
                // round while back() varies.
                random.shuffle(sequence.begin() + 2, sequence.end());
                draws << double(sequence.front()) << double(sequence.back());
            }
            return draws;
        };
        QCOMPARE(drawAll(123456789), drawAll(123456789));
        QVERIFY(drawAll(123456789) != drawAll(123456790));
    }
};

QTEST_GUILESS_MAIN(RandomSourceTest)
#include "random_source_test.moc"
