/*
 * Checks the test helpers that run a question kind, using small kinds made up for the purpose.
 * KindRunner calls generate() with a seeded random source and the questions made so far,
 * QuestionTree walks, describes and fingerprints the result, and Candidate answers it. SampleKind
 * picks the form of a question from the number of previous ones, so the tests reach a given form
 * by asking for enough questions. For a repeatable fingerprint, its random draws have to keep
 * their order.
 */
#include <QTest>
#include <QVariantHash>

#include "core/answers/answer.h"
#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/questions/statements_answers_question.h"
#include "core/questions/timed_question.h"
#include "core/statements/composite_statement.h"
#include "core/statements/matrix_statement.h"
#include "core/statements/statement.h"
#include "core/statements/textual_statement.h"
#include "core/tests/random_source.h"
#include "core/tests/test.h"
#include "models/test_variant.h"
#include "support/candidate.h"
#include "support/hash_seed_runs.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Core::Questions::Question;
using TestSupport::Candidate;
using TestSupport::KindRunner;
using TestSupport::QuestionTree;

namespace {

// A statement whose tags live in a hash, whose order changes with the process's hash seed.
class TaggedStatement final : public Core::Statements::Statement
{
    Q_OBJECT
    Q_PROPERTY(QVariantHash tags READ tags CONSTANT)

public:
    explicit TaggedStatement(QVariantHash tags)
        : m_tags(std::move(tags))
    { }

    QVariantHash tags() const { return m_tags; }

private:
    QVariantHash m_tags;
};

// Typed like the input answers of the engine: the candidate writes userInput.
class TypedAnswer final : public Core::Answers::Answer
{
    Q_OBJECT
    Q_PROPERTY(QStringList trueAnswers READ trueAnswers CONSTANT)
    Q_PROPERTY(QString userInput READ userInput WRITE setUserInput NOTIFY userInputChanged)

public:
    explicit TypedAnswer(QStringList trueAnswers)
        : m_trueAnswers(std::move(trueAnswers))
    { }

    QStringList trueAnswers() const { return m_trueAnswers; }
    QString userInput() const { return m_userInput; }
    void setUserInput(const QString &userInput)
    {
        // An unchanged value returns early, so the signal tells of real changes and not of every
        // write.
        if (userInput == m_userInput)
            return;
        m_userInput = userInput;
        emit userInputChanged();
    }
    // The input has to match one of the true answers character for character. The initial empty
    // input is therefore wrong for SampleKind, whose answers are numbers.
    bool verified() const override { return m_trueAnswers.contains(m_userInput); }

signals:
    void userInputChanged();

private:
    QStringList m_trueAnswers;
    QString m_userInput;
};

// What the sample kind saw of its previous questions, call after call.
std::vector<std::vector<Question *>> seenPreviousQuestions;

// Sums of two digits: a choice among "options" answers (ordered: the sum and then its double),
// every third question typed; every other question timed.
class SampleKind final : public Core::Tests::Test
{
public:
    QUuid uuid() const override { return QUuid(u"{5d1bd1f3-5c4b-4a4e-8d55-0c0f6f1b7a01}"_s); }

    // The seed fixes the question through the order of the draws: the two digits, the twelve tags,
    // the empty cell and, for a choice, the shuffle. A draw added or moved changes everything
    // drawn after it. The index decides the form: 0 is a plain choice, 1 a timed choice, 2 typed,
    // and 5 both typed and timed.
    Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Question *> &previousQuestions) override
    {
        // Recorded for every instance of this kind, so a test that reads the record has to clear
        // it first.
        seenPreviousQuestions.push_back(previousQuestions);
        const std::size_t index = previousQuestions.size();
        // The two digits are drawn in separate statements because C++ leaves the order of operands
        // within one sum open.
        const int a = random.uniformInt(1, 9);
        const int b = random.uniformInt(1, 9);
        const int sum = a + b;

        QVariantHash tags;
        // The values are drawn in the order of i, so the contents depend on the seed alone. What
        // varies with the hash seed is the order in which the finished hash is read, and that is
        // what the fingerprint has to cope with.
        for (int i = 0; i < 12; ++i)
            tags.insert(u"tag%1"_s.arg(i), QString::number(random() % 100));
        Core::Statements::MatrixStatement::Grid grid;
        grid.rowCount = 2;
        grid.colCount = 2;
        // Exactly one of the four cells stays null, so that the walk through the tree meets an
        // empty place.
        const auto emptyCell = random.uniformInt<qsizetype>(0, 3);
        for (qsizetype cell = 0; cell < 4; ++cell) {
            grid.cells.append(cell == emptyCell ? nullptr
                                                : new Core::Statements::TextualStatement(
                                                    QString::number(cell), Core::Statements::TextualStatement::Normal));
        }
        // The sum comes first, and walksThroughWrappersStatementsAndAnswers relies on finding it
        // at the front of the collected texts.
        auto *statement = new Core::Statements::CompositeStatement(
            { new Core::Statements::TextualStatement(
                  u"%1 + %2"_s.arg(a).arg(b), Core::Statements::TextualStatement::Big),
                new Core::Statements::MatrixStatement(grid), new TaggedStatement(tags) },
            8.0);

        Core::Answers::Answer *answer = nullptr;
        if (index % 3 == 2) {
            answer = new TypedAnswer({ QString::number(sum) });
        } else {
            const bool ordered = variant->boolParameter(QLatin1String("ordered"));
            QList<int> values { sum, ordered ? 2 * sum : sum + 1 };
            // Two values are already there, so the loop starts with the third. With a sum of 7 and
            // four options, a single choice offers 7, 8, 10 and 11.
            for (quint32 i = 2; i < variant->intParameter(QLatin1String("options")); ++i)
                values.append(sum + 1 + int(i));
            random.shuffle(values);
            QList<Core::Answers::Answer *> options;
            for (const int value : values) {
                const bool right = value == sum || (ordered && value == 2 * sum);
                options.append(new Core::Answers::TextualAnswer(QString::number(value), right));
            }
            auto *composite
                = new Core::Answers::CompositeAnswer(Core::Answers::CompositeAnswer::wrapInCheckableAnswers, options,
                    ordered ? Core::Answers::CompositeAnswer::OrderedMultipleChoice
                            : Core::Answers::CompositeAnswer::SingleChoice,
                    4.0);
            // The order is set after the shuffle and read from the values, so it follows each
            // answer to its new place.
            if (ordered) {
                for (int i = 0; i < values.size(); ++i) {
                    // The cast relies on wrapInCheckableAnswers above, which puts each option into
                    // a checkable answer, and on the answers keeping the order of values.
                    auto *box = static_cast<Core::Answers::CheckableAnswer *>(composite->answers().at(i));
                    // The sum is to be checked first (0) and its double second (1), while -1 marks
                    // an answer that has no place in the order.
                    box->expectedCheckOrder = values.at(i) == sum ? 0 : values.at(i) == 2 * sum ? 1 : -1;
                }
            }
            answer = composite;
        }
        Question *question = new Core::Questions::StatementsAnswersQuestion(statement, answer);
        if (index % 2 == 1)
            question = new Core::Questions::TimedQuestion(question, 30000);
        // Called after the wrapping, so it reaches the outermost question, which is the one
        // returned.
        question->allowGoingToNext();
        return question;
    }
};

// Draws and gives up: the runner must not ask for ever.
class EmptyKind final : public Core::Tests::Test
{
public:
    QUuid uuid() const override { return QUuid(u"{5d1bd1f3-5c4b-4a4e-8d55-0c0f6f1b7a02}"_s); }

    Question *generate(
        const Models::TestVariant *, Core::Tests::RandomSource &random, const std::vector<Question *> &) override
    {
        // The draw moves the random source on, so each attempt starts from a new state, as it
        // would with a kind that rejects what it drew.
        random();
        ++calls;
        return nullptr;
    }

    int calls = 0;
};

// The number is given as text and the flag as a boolean. The variant must turn the text into a
// number, since generate() reads it with intParameter().
const QVariantMap sampleParameters { { u"options"_s, u"4"_s }, { u"ordered"_s, false } };

QString fingerprintOfSample(quint64 seed, const QVariantMap &parameters = sampleParameters)
{
    // A new kind and a new runner each time, so nothing carries over and equal arguments must give
    // equal fingerprints. Six questions cover choice and typed answers, each with and without a
    // time limit.
    SampleKind kind;
    KindRunner runner(kind, seed, parameters, 6);
    return QString::fromLatin1(QuestionTree::fingerprint(runner.next(6)));
}

} // namespace

class KindHarnessTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void runsTheKindWithThePreviousQuestions()
    {
        // Other tests run SampleKind too and leave their entries behind.
        seenPreviousQuestions.clear();
        SampleKind kind;
        KindRunner runner(kind, 42, sampleParameters, 6);
        QCOMPARE(runner.variant()->questionsMaximum(), quint32(6));
        QCOMPARE(runner.variant()->testId(), kind.uuid().toString(QUuid::WithoutBraces));
        QCOMPARE(runner.variant()->intParameter(QLatin1String("options")), quint32(4));
        QCOMPARE(runner.random().seed(), quint64(42));
        const auto questions = runner.next(4);
        QCOMPARE(questions.size(), std::size_t(4));
        QCOMPARE(runner.questions(), questions);
        QCOMPARE(seenPreviousQuestions.size(), std::size_t(4));
        // Call number i must have seen the first i questions: none for the first call, and
        // questions 0 and 1 for the third.
        for (std::size_t i = 0; i < seenPreviousQuestions.size(); ++i)
            QCOMPARE(seenPreviousQuestions[i], std::vector<Question *>(questions.begin(), questions.begin() + i));
    }

    void givesUpOnAKindThatKeepsReturningNull()
    {
        EmptyKind kind;
        KindRunner runner(kind, 1, QJsonObject {});
        QVERIFY(!runner.next());
        // The runner stops after exactly this many null results in a row and then returns null
        // itself.
        QCOMPARE(kind.calls, KindRunner::maximumFailedDraws);
        // Asking for several questions gives an empty list and not one filled with nulls.
        QVERIFY(runner.next(3).empty());
        QVERIFY(runner.questions().empty());
    }

    void walksThroughWrappersStatementsAndAnswers()
    {
        SampleKind kind;
        KindRunner runner(kind, 42, sampleParameters);
        const auto questions = runner.next(2);
        Question *plain = questions[0];
        // The second question has index 1, which makes it timed and still a choice, so it has both
        // a wrapper and checkable answers to walk through.
        Question *timed = questions[1];
        QCOMPARE(QuestionTree::innermost(plain), plain);
        QVERIFY(QuestionTree::innermost(timed) != timed);
        QVERIFY(qobject_cast<Core::Questions::StatementsAnswersQuestion *>(QuestionTree::innermost(timed)));

        const auto texts = QuestionTree::collect<Core::Statements::TextualStatement>(timed);
        // The sum and the three filled cells of the grid.
        QCOMPARE(texts.size(), 4);
        QVERIFY(texts.front()->text().contains(u'+'));
        // One checkable wrapper and one textual answer for each of the four options.
        QCOMPARE(QuestionTree::collect<Core::Answers::CheckableAnswer>(timed).size(), 4);
        QCOMPARE(QuestionTree::collect<Core::Answers::TextualAnswer>(timed).size(), 4);

        int emptyCells = 0;
        QuestionTree::walk(timed, [&emptyCells](Core::Base::Visualizable *node, int depth) {
            if (!node) {
                ++emptyCells;
                // The timed question is at depth 0, the question inside it at 1, the composite
                // statement at 2, the matrix at 3 and its cells at 4.
                QCOMPARE(depth, 4);
            }
        });
        QCOMPARE(emptyCells, 1);

        const QString description = QuestionTree::describe(timed);
        QVERIFY2(description.startsWith(u"Core::Questions::TimedQuestion "_s), qPrintable(description));
        QVERIFY2(description.section(u'\n', 0, 0).contains(u" allottedTime=30000 "_s), qPrintable(description));
        QVERIFY2(description.contains(u"\n  Core::Questions::StatementsAnswersQuestion "_s), qPrintable(description));
        QVERIFY2(description.contains(u"(empty)"_s), qPrintable(description));
        QVERIFY2(description.contains(u"checkState=Unchecked"_s), qPrintable(description));
        // The remaining time and memory addresses can differ between runs of the same seed, so
        // neither may appear in the description.
        QVERIFY2(!description.contains(u"remainingTime"_s), qPrintable(description));
        QVERIFY2(!description.contains(u"0x"_s), qPrintable(description));
    }

    void fingerprintFollowsTheSeedAndTheVariant()
    {
        const QString fingerprint = fingerprintOfSample(42);
        QCOMPARE(fingerprint.size(), 64);
        QCOMPARE(fingerprintOfSample(42), fingerprint);
        QVERIFY(fingerprintOfSample(43) != fingerprint);
        // Same seed, other parameter: the fingerprint has to change with the variant as well as
        // with the seed.
        QVariantMap ordered = sampleParameters;
        ordered.insert(u"ordered"_s, true);
        QVERIFY(fingerprintOfSample(42, ordered) != fingerprint);
    }

    // Runs writesItsFingerprint again in two processes, under a fixed and a random hash seed.
    void fingerprintDoesNotDependOnHashOrder()
    {
        // The slot is given by name, so the text has to match writesItsFingerprint exactly, and
        // both functions have to use the same seed.
        TestSupport::HashSeedRuns::compare(u"writesItsFingerprint"_s, [] { return fingerprintOfSample(2024); });
    }

    void writesItsFingerprint()
    {
        TestSupport::HashSeedRuns::write([] { return fingerprintOfSample(2024); });
    }

    void answersRightlyAndWrongly_data()
    {
        QTest::addColumn<bool>("ordered");
        QTest::addColumn<int>("index");
        // The index is the position of the question in the run. Index 2 is typed and untimed,
        // while index 3 is a choice again and odd, hence timed.
        QTest::newRow("single choice") << false << 0;
        QTest::newRow("single choice, timed") << false << 1;
        QTest::newRow("typed") << false << 2;
        QTest::newRow("ordered choice") << true << 0;
        QTest::newRow("ordered choice, timed") << true << 3;
    }

    void answersRightlyAndWrongly()
    {
        QFETCH(bool, ordered);
        QFETCH(int, index);
        QVariantMap parameters = sampleParameters;
        parameters.insert(u"ordered"_s, ordered);
        SampleKind kind;
        for (const bool right : { true, false }) {
            // A new runner with the same seed makes the same question again, so the right and the
            // wrong answer are tried on equal terms and the first leaves no trace for the second.
            KindRunner runner(kind, 7, parameters);
            // The earlier questions have to be generated too, because SampleKind takes its index
            // from their number: index 3 needs four questions.
            Question *question = runner.next(std::size_t(index) + 1).back();
            QVERIFY(right ? Candidate::answerRightly(question) : Candidate::answerWrongly(question));
            const Candidate::Result result = Candidate::complete(question);
            QVERIFY(question->completed());
            QCOMPARE(result.maxScore, 1U);
            QCOMPARE(result.score, right ? 1 : 0);
        }
    }

    void answeringRightlyAfterAWrongAnswerCorrectsIt()
    {
        QVariantMap parameters = sampleParameters;
        // In an ordered choice a leftover check, or one made in the wrong order, would spoil the
        // result, so this shows whether the second answer really replaces the first.
        parameters.insert(u"ordered"_s, true);
        SampleKind kind;
        KindRunner runner(kind, 11, parameters);
        Question *question = runner.next();
        QVERIFY(Candidate::answerWrongly(question));
        // The score is read before the question is completed, to be sure that the first answer was
        // indeed wrong and there is something to correct.
        QCOMPARE(question->score(), 0);
        QVERIFY(Candidate::answerRightly(question));
        QCOMPARE(Candidate::complete(question).score, 1);
    }
};

// The questions are built and answered as objects, without any visual item, so no GUI application
// is needed.
QTEST_GUILESS_MAIN(KindHarnessTest)
#include "kind_harness_test.moc"
