#include "tests/attention/alternating_numbers/test.h"

#include <set>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include "core/tests/random_source.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/unexpected_warnings.h"
#include "tests/attention/alternating_numbers/question.h"

using namespace Qt::StringLiterals;
using Tests::Attention::AlternatingNumbers::Question;
using Tests::Attention::AlternatingNumbers::Test;
using TestSupport::KindRunner;

namespace {

using Item = Question::Item;

// The grid's numbers, by cell, none for an empty cell.
std::vector<std::optional<quint32>> numbersOf(Question &question)
{
    QQmlListProperty<QObject> items = question.items();
    std::vector<std::optional<quint32>> numbers;
    for (qsizetype i = 0; i < items.count(&items); ++i) {
        const auto *item = static_cast<const Item *>(items.at(&items, i));
        numbers.push_back(item ? std::optional(*item->value()) : std::nullopt);
    }
    return numbers;
}

std::vector<bool> checkedOf(Question &question)
{
    QQmlListProperty<QObject> items = question.items();
    std::vector<bool> checked;
    for (qsizetype i = 0; i < items.count(&items); ++i) {
        const auto *item = static_cast<const Item *>(items.at(&items, i));
        checked.push_back(item && item->checked());
    }
    return checked;
}

// The cells in the chain's order: the larger parity first, or the smaller number when as many, then
// alternating, each parity increasing.
std::vector<uint> chainOf(Question &question)
{
    const auto numbers = numbersOf(question);
    std::vector<uint> even;
    std::vector<uint> odd;
    for (uint i = 0; i < numbers.size(); ++i) {
        if (numbers[i])
            (*numbers[i] % 2 == 0 ? even : odd).push_back(i);
    }
    const auto byNumber = [&numbers](uint a, uint b) { return *numbers[a] < *numbers[b]; };
    std::sort(even.begin(), even.end(), byNumber);
    std::sort(odd.begin(), odd.end(), byNumber);
    bool evenFirst = even.size() != odd.size() ? even.size() > odd.size() : *numbers[even[0]] < *numbers[odd[0]];
    std::vector<uint> chain;
    for (std::size_t i = 0; i < even.size() + odd.size(); ++i) {
        const auto &side = (i % 2 == 0) == evenFirst ? even : odd;
        chain.push_back(side[i / 2]);
    }
    return chain;
}

} // namespace

class AlternatingNumbersTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Over many seeds: count different three-digit numbers, half even and half odd or one more of the
    // parity that the coin gives, scattered over the 45 cells, the chain's first one checked; every
    // three-digit number can come, the ends too.
    void scattersHalfEvenAndHalfOddNumbers()
    {
        std::set<quint32> seen;
        for (quint64 seed = 1; seed <= 200; ++seed) {
            for (const std::size_t count : { 1U, 2U, 9U, 10U, 44U, 45U }) {
                Core::Tests::RandomSource random(seed);
                Question question(count, random);
                const auto numbers = numbersOf(question);
                QCOMPARE(numbers.size(), std::size_t(45));
                std::vector<quint32> drawn;
                for (const auto &number : numbers) {
                    if (number)
                        drawn.push_back(*number);
                }
                QCOMPARE(drawn.size(), count);
                std::sort(drawn.begin(), drawn.end());
                QVERIFY(std::adjacent_find(drawn.begin(), drawn.end()) == drawn.end());
                QVERIFY(drawn.front() >= 100 && drawn.back() <= 999);
                seen.insert(drawn.begin(), drawn.end());
                const auto evens = std::count_if(drawn.begin(), drawn.end(), [](quint32 n) { return n % 2 == 0; });
                QVERIFY(std::size_t(evens) == count / 2 || std::size_t(evens) == count - count / 2);
                const std::vector<bool> checked = checkedOf(question);
                QCOMPARE(std::count(checked.begin(), checked.end(), true), 1);
                QVERIFY(checked[chainOf(question).front()]);
                QCOMPARE(question.score(), 0);
                QCOMPARE(question.maxScore(), unsigned(count - 1));
            }
        }
        for (const quint32 end : { 100U, 101U, 998U, 999U })
            QVERIFY2(seen.contains(end), qPrintable(QString::number(end)));
    }

    void scoresTheLongestChain_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("chainAfter");
        // Clicks by their rank in the chain: 1 the second link, and so on; 0 the first, already checked.
        QTest::newRow("the whole chain") << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9 } << 9 << 10;
        QTest::newRow("a link skipped") << QList<int> { 1, 2, 4 } << 2 << 1;
        QTest::newRow("the best kept after a break") << QList<int> { 1, 2, 3, 5, 1 } << 3 << 2;
        QTest::newRow("two of a parity in a row") << QList<int> { 2 } << 0 << 1;
        QTest::newRow("a checked number clicked again") << QList<int> { 1, 0, 1 } << 1 << 2;
    }

    // A right click checks the next link, a wrong one starts again from the first; a whole chain ends
    // the question after the click.
    void scoresTheLongestChain()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(int, score);
        QFETCH(int, chainAfter);
        Core::Tests::RandomSource random(5);
        Question question(10, random);
        question.start();
        QSignalSpy timeout(&question, &Core::Base::TimeableVisualizable::timeout);
        const std::vector<uint> chain = chainOf(question);
        for (const int rank : clicks)
            question.tryToCheckItem(chain[std::size_t(rank)]);
        QCOMPARE(question.score(), score);
        const std::vector<bool> checked = checkedOf(question);
        for (std::size_t i = 0; i < chain.size(); ++i)
            QCOMPARE(checked[chain[i]], int(i) < chainAfter);
        QCOMPARE(timeout.count(), 0);
        QTRY_COMPARE(timeout.count(), score == 9 ? 1 : 0);
        QCOMPARE(question.userCanGoToNext(), score == 9);
    }

    // A whole chain of a question left before the click is handled ends nothing: the end would be the
    // next question's.
    void endsNoQuestionLeftMeanwhile()
    {
        Core::Tests::RandomSource random(5);
        Question question(3, random);
        question.start();
        QSignalSpy timeout(&question, &Core::Base::TimeableVisualizable::timeout);
        for (const uint cell : chainOf(question))
            question.tryToCheckItem(cell);
        question.pause();
        QCoreApplication::processEvents();
        QCOMPARE(timeout.count(), 0);
        QCOMPARE(question.score(), 2);
    }

    // Empty cells and indices beyond the grid are nothing to click.
    void ignoresClicksOutsideTheNumbers()
    {
        Core::Tests::RandomSource random(8);
        Question question(4, random);
        const auto numbers = numbersOf(question);
        const std::vector<bool> before = checkedOf(question);
        const auto empty = std::find(numbers.begin(), numbers.end(), std::nullopt) - numbers.begin();
        for (const uint index : { uint(empty), 45U, 1000U })
            question.tryToCheckItem(index);
        QCOMPARE(checkedOf(question), before);
    }

    // The hint of each number once the question is completed.
    void hintsAtEachNumbersParity()
    {
        Core::Tests::RandomSource random(3);
        Question question(2, random);
        QCOMPARE(question.hintText(101), u"odd"_s);
        QCOMPARE(question.hintText(998), u"even"_s);
        QCOMPARE(question.elementText(507), u"507"_s);
    }

    // Through the kind, answered as the scene's clicks do: the whole chain scores every link, a broken
    // one less.
    void scoresThroughTheTimedWrapper()
    {
        Test kind;
        KindRunner runner(kind, 4, QVariantMap { { u"number_count"_s, 9 } }, 2);
        Core::Questions::Question *right = runner.next();
        Core::Questions::Question *wrong = runner.next();
        QVERIFY(TestSupport::Candidate::answerRightly(right));
        QVERIFY(TestSupport::Candidate::answerWrongly(wrong));
        const auto rightResult = TestSupport::Candidate::complete(right->innerQuestion());
        const auto wrongResult = TestSupport::Candidate::complete(wrong->innerQuestion());
        QCOMPARE(rightResult.score, 8);
        QCOMPARE(rightResult.maxScore, 8U);
        QVERIFY(wrongResult.score < rightResult.score);
    }

    void refusesACountOutsideTheGrid_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<QString>("count");
        QTest::newRow("none") << QVariantMap { { u"number_count"_s, 0 } } << u"0"_s;
        QTest::newRow("negative") << QVariantMap { { u"number_count"_s, -3 } } << u"-3"_s;
        QTest::newRow("one more than the grid") << QVariantMap { { u"number_count"_s, 46 } } << u"46"_s;
        QTest::newRow("huge beyond 32 bits")
            << QVariantMap { { u"number_count"_s, Q_INT64_C(1) << 60 } } << u"1152921504606846976"_s;
    }

    void refusesACountOutsideTheGrid()
    {
        QFETCH(QVariantMap, parameters);
        QFETCH(QString, count);
        Test kind;
        KindRunner runner(kind, 3, parameters, 5);
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(u"^The number count %1 is not within \\[1, 45\\]: no question is made$"_s.arg(count)));
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(runner.next(), nullptr);
        QVERIFY(timer.elapsed() < 1000);
    }
};

QTEST_MAIN(AlternatingNumbersTest)
#include "test_test.moc"
