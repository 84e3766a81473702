/*
 * Draws series questions through a KindRunner, with no scene, and checks what the kind builds and
 * how it scores. The runner is made from a kind, a seed and a question count, and each call of
 * next() yields an outer question whose inner question is the series one. Options are collected
 * from the outer question, while group, explanation and the 0 or 1 score are read from the inner
 * one. Time set on the variant must be in place before next(), because the maximum score and the
 * refusals depend on it.
 */
#include "tests/reasoning/series/test.h"

#include <set>

#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/textual_answer.h"
#include "core/questions/question.h"
#include "models/test_variant.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/kind_environment.h"
#include "support/unexpected_warnings.h"
#include "tests/reasoning/series/question.h"

using namespace Qt::StringLiterals;
using Tests::Reasoning::Series::Question;
using Tests::Reasoning::Series::Test;
using TestSupport::KindRunner;

namespace {

// With 12 seeds of 12 questions, the loops below look at 144 questions.
constexpr int seeds = 12;
constexpr int questionsPerSeed = 12;

// Null when the inner question is of another type. The callers use the result directly, so they
// count on every drawn question being a series one.
const Question *seriesQuestion(Core::Questions::Question *question)
{
    return dynamic_cast<const Question *>(question->innerQuestion());
}

} // namespace

class SeriesTest : public QObject
{
    Q_OBJECT

private slots:
    // The lexicon's first names, days and months are in the test pack.
    void initTestCase() { QVERIFY(m_environment.packsRegistered()); }

    // Runs before each test function and again before each data row.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Neighbouring questions must differ in group. The first group of each run is gathered too, to
    // show that a run may begin with any of the three.
    void alternatesGroups()
    {
        Test kind;
        std::set<int> firstGroups;
        for (int seed = 0; seed < seeds; ++seed) {
            KindRunner runner(kind, seed, QVariantMap {}, questionsPerSeed);
            const auto questions = runner.next(questionsPerSeed);
            QCOMPARE(int(questions.size()), questionsPerSeed);
            firstGroups.insert(seriesQuestion(questions.front())->group);
            for (std::size_t i = 1; i < questions.size(); ++i)
                QVERIFY(seriesQuestion(questions[i])->group != seriesQuestion(questions[i - 1])->group);
        }
        QCOMPARE(firstGroups, std::set<int>({ 0, 1, 2 }));
    }

    void offersOneRightOptionAmongFive()
    {
        Test kind;
        for (int seed = 0; seed < seeds; ++seed) {
            KindRunner runner(kind, seed, QVariantMap {}, questionsPerSeed);
            for (Core::Questions::Question *question : runner.next(questionsPerSeed)) {
                const auto options = TestSupport::QuestionTree::collect<Core::Answers::CheckableAnswer>(question);
                QCOMPARE(options.size(), 5);
                int right = 0;
                std::set<QString> texts;
                for (const auto *option : options) {
                    // The verdict is a bool, so adding it counts the right options.
                    right += option->childAnswer()->verified();
                    texts.insert(qobject_cast<const Core::Answers::TextualAnswer *>(option->childAnswer())->text());
                }
                QCOMPARE(right, 1);
                // The set drops repeated texts, so five entries mean that no two options read the
                // same.
                QCOMPARE(texts.size(), 5u);
                QVERIFY(seriesQuestion(question)->explanation());
            }
        }
    }

    void scoresTheRightOptionOnly_data()
    {
        QTest::addColumn<bool>("right");
        QTest::newRow("right") << true;
        QTest::newRow("wrong") << false;
    }

    void scoresTheRightOptionOnly()
    {
        QFETCH(bool, right);
        Test kind;
        KindRunner runner(kind, 5, QVariantMap {}, 4);
        // Shared over four questions, 80000 ms gives 20000 each, which is the maximum score
        // expected below.
        runner.variant()->setAllottedTimeMs(80000);
        for (Core::Questions::Question *question : runner.next(4)) {
            QVERIFY(right ? TestSupport::Candidate::answerRightly(question)
                          : TestSupport::Candidate::answerWrongly(question));
            const auto result = TestSupport::Candidate::complete(question);
            // The inner score is 1 or 0 whatever the time, while the outer maximum follows the
            // time share.
            QCOMPARE(seriesQuestion(question)->score(), right ? 1 : 0);
            QCOMPARE(question->maxScore(), 20000u);
            QCOMPARE(result.score > 0, right);
        }
    }

    void refusesAnImpossibleVariant_data()
    {
        QTest::addColumn<int>("questions");
        QTest::addColumn<qint64>("time");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no question") << 0 << qint64(60000) << u"No series question to share the time over"_s;
        // Just below zero, the nearest value that must be refused.
        QTest::newRow("negative time") << 5 << qint64(-1) << u"A series time of -1 ms is negative"_s;
        // The lowest qint64 has no positive counterpart, so the message must print it as it
        // stands, without negating it.
        QTest::newRow("hugely negative time")
            << 5 << std::numeric_limits<qint64>::min() << u"A series time of -9223372036854775808 ms is negative"_s;
    }

    void refusesAnImpossibleVariant()
    {
        QFETCH(int, questions);
        QFETCH(qint64, time);
        QFETCH(QString, reason);
        Test kind;
        KindRunner runner(kind, 1, QVariantMap {}, quint32(questions));
        runner.variant()->setAllottedTimeMs(time);
        // Must come before next(), which gives the warning. It exempts this message from the check
        // made in init(), and the test also fails if the message never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(reason));
        QCOMPARE(runner.next(), nullptr);
    }

private:
    // Lives as long as the test object, so the packs checked in initTestCase() serve all the test
    // functions.
    TestSupport::KindEnvironment m_environment;
};

QTEST_MAIN(SeriesTest)
#include "test_test.moc"
