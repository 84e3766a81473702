/*
 * Draws digit n-back questions straight from the kind and checks them without putting them on
 * screen. One test follows a run of fifteen questions in order, because each question extends the
 * digits of the one before it. Another builds Question directly on a seeded random source and
 * replays the same draw from sources with the same seed. The remaining tests score the two choices
 * and check that parameters out of range yield no question. The helpers in MemoryChecks do much of
 * the comparing, so their failures must be passed on by the caller.
 */
#include "tests/attention/digit_n_back/test.h"

#include <QTest>

#include "core/statements/textual_statement.h"
#include "core/tests/random_source.h"
#include "support/kind_runner.h"
#include "support/unexpected_warnings.h"
#include "tests/attention/common/n_back_draw.h"
#include "tests/attention/digit_n_back/question.h"
#include "tests/attention/sequence_checks.h"

using namespace Qt::StringLiterals;
using Tests::Attention::DigitNBack::Question;
using Tests::Attention::DigitNBack::Test;
using TestSupport::KindRunner;

namespace {

// The values are qint64 so that rows with numbers beyond an int reach the kind's own range check
// without being cut down here.
QVariantMap parameters(qint64 n, qint64 digitMs = 1500, qint64 answerMs = 2500)
{
    return { { u"rank_difference"_s, n }, { u"digit_duration_ms"_s, digitMs }, { u"answer_duration_ms"_s, answerMs } };
}

// Starting from an index lets one helper serve both cases: from 0 gives the whole series, and from
// size - 1 gives the newest digit alone.
QStringList textsOf(const std::vector<int> &digits, std::size_t from)
{
    QStringList texts;
    for (std::size_t i = from; i < digits.size(); ++i)
        texts.append(QString::number(digits[i]));
    return texts;
}

} // namespace

class DigitNBackTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row, so a row that provokes a warning on purpose has to
    // announce it afterwards, in its own body.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void showsTheWholeSeriesFirstAndThenOneDigit_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<qint64>("digitMs");
        QTest::newRow("one back") << 1 << qint64(1500);
        QTest::newRow("three back, short digits") << 3 << qint64(200);
        // 50 is the upper end of the accepted rank range; the first question then holds 51 digits
        // and the fifteenth 65.
        QTest::newRow("the most items back") << 50 << qint64(700);
        // Shown for no time, they time out at once; the longest a timer holds is taken too.
        QTest::newRow("digits of no time") << 2 << qint64(0);
        QTest::newRow("digits for a day") << 1 << qint64(86'400'000);
        // 2147483647 is the largest signed 32-bit value, hence the last duration accepted; one
        // more is among the refusals below.
        QTest::newRow("digits for the longest") << 1 << qint64(2147483647);
    }

    void showsTheWholeSeriesFirstAndThenOneDigit()
    {
        QFETCH(int, n);
        QFETCH(qint64, digitMs);
        Test kind;
        for (const quint64 seed : { 1, 2, 3, 4, 5 }) {
            // The answer time of 1800 differs from each row's digit time, so swapping the two
            // durations would be noticed.
            KindRunner runner(kind, seed, parameters(n, digitMs, 1800), 15);
            const Question *previous = nullptr;
            for (int i = 0; i < 15; ++i) {
                const auto *question = dynamic_cast<const Question *>(runner.next());
                QVERIFY(question);
                const auto &digits = question->digits();
                // With n = 3 the first question has 4 digits, just enough to look three back, and
                // the fifteenth has 18.
                QCOMPARE(digits.size(), std::size_t(n + 1 + i));
                QVERIFY(std::all_of(digits.begin(), digits.end(), [](int digit) { return digit >= 1 && digit <= 9; }));
                // The earlier digits must be a prefix of the new ones. The size check above comes
                // first because this form of std::equal reads as many digits from the new series
                // as the previous one holds.
                if (previous)
                    QVERIFY(std::equal(previous->digits().begin(), previous->digits().end(), digits.begin()));
                MemoryChecks::compareShown(question, textsOf(digits, previous ? digits.size() - 1 : 0), digitMs);
                // A failed comparison inside a helper returns from that helper alone, so the loop
                // has to stop itself here.
                if (QTest::currentTestFailed())
                    return;
                // For 5 digits and n = 3 this compares index 4 with index 1. The size is at least
                // n + 1, so the unsigned index cannot wrap.
                MemoryChecks::compareYesNo(question, digits.back() == digits[digits.size() - n - 1], 1800);
                if (QTest::currentTestFailed())
                    return;
                // The sequence is the statement itself, of huge digits.
                QCOMPARE(question->statement(), question->sequence());
                const auto *last
                    = dynamic_cast<const Core::Statements::TimedStatement *>(question->sequence()->statements().back());
                const auto *text = qobject_cast<const Core::Statements::TextualStatement *>(last->childStatement());
                QCOMPARE(text->text(), QString::number(digits.back()));
                QCOMPARE(text->role(), Core::Statements::TextualStatement::Huge);
                previous = question;
            }
        }
    }

    // The question makes the n-back draw and nothing more: a twin source that makes the same draw is
    // left in the same state, and "Yes" is right exactly when the draw repeated the digit n back.
    void drawsOnlyTheNextDigitAndYesMeansARepeat()
    {
        // Without the new digit, n back is index size - n: the 9 at index 4 for n = 2, and a 4 for
        // n = 1 and n = 5.
        const std::vector<int> series { 4, 4, 7, 1, 9, 4 };
        const std::vector<int> pool { 1, 2, 3, 4, 5, 6, 7, 8, 9 };
        for (quint64 seed = 1; seed <= 200; ++seed) {
            for (const std::size_t n : { 1, 2, 5 }) {
                Core::Tests::RandomSource random(seed);
                Core::Tests::RandomSource twin(seed);
                const Question question(n, { 1000, 1000 }, random, series);
                // Remainders 0 to 32 mean a repeat, 33 values in 100. This spends the first number
                // of the twin source, so the full draw below needs a fresh source with the same
                // seed.
                const bool repeat = twin() % 100 <= 32;
                Core::Tests::RandomSource replay(seed);
                const int expected
                    = Tests::Attention::drawNBackItem<int>(series, n, pool, std::equal_to<int>(), replay);
                QCOMPARE(question.digits().back(), expected);
                // Equal next numbers show that the question took as many numbers from its source
                // as the one draw did.
                QCOMPARE(random(), replay());
                QCOMPARE(expected == series[series.size() - n], repeat);
                MemoryChecks::compareYesNo(&question, repeat, 1000);
            }
        }
    }

    void scoresOneForTheRightChoiceOnly_data() { MemoryChecks::addScoreRows(); }

    void scoresOneForTheRightChoiceOnly()
    {
        QFETCH(int, answer);
        QFETCH(int, score);
        Test kind;
        KindRunner runner(kind, 12, parameters(2), 6);
        for (Core::Questions::Question *question : runner.next(6)) {
            const auto result = MemoryChecks::answeredAs(question, answer);
            QCOMPARE(result.score, score);
            QCOMPARE(result.maxScore, 1U);
        }
    }

    void refusesAVariantOutOfRange_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<QString>("reason");
        const QString rank = u"^The parameter rank_difference is %1, outside \\[1, 50\\]: no question is made$"_s;
        const QString digit = u"^The parameter digit_duration_ms is %1, outside \\[0, 2147483647\\]"_s;
        const QString answer = u"^The parameter answer_duration_ms is %1, outside \\[0, 2147483647\\]"_s;
        QTest::newRow("rank 0") << parameters(0) << rank.arg(0);
        QTest::newRow("rank -3") << parameters(-3) << rank.arg(-3);
        // 4294967293 is 2^32 - 3, what -3 becomes as an unsigned 32-bit number; the message must
        // quote it unchanged.
        QTest::newRow("rank of a negative int read unsigned") << parameters(4294967293) << rank.arg(4294967293);
        QTest::newRow("rank of a billion digits") << parameters(1'000'000'000) << rank.arg(1'000'000'000);
        QTest::newRow("negative digit") << parameters(2, -256) << digit.arg(-256);
        QTest::newRow("digit beyond an int") << parameters(2, 2147483648) << digit.arg(2147483648);
        QTest::newRow("negative answer") << parameters(2, 1000, -1) << answer.arg(-1);
        // The low 32 bits of 2^40 are all zero, so a check made after narrowing to 32 bits would
        // see an acceptable 0.
        QTest::newRow("answer beyond an int") << parameters(2, 1000, 1LL << 40) << answer.arg(1LL << 40);
    }

    void refusesAVariantOutOfRange()
    {
        // The fetched map hides the parameters() helper inside this function.
        QFETCH(QVariantMap, parameters);
        QFETCH(QString, reason);
        Test kind;
        MemoryChecks::expectRefusal(kind, parameters, reason);
    }
};

QTEST_MAIN(DigitNBackTest)
#include "test_test.moc"
