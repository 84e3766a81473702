/*
 * Checks how the text bank turns lines into topics with their questions and answers, in which
 * order a run asks them, what a question is built of and how it scores. Each test makes a kind
 * from a small data file, and a KindRunner with a fixed seed draws questions from it. A drawn
 * question carries its topic and question indices, which the tests use to look up the bank entry
 * it came from. Expected warnings are announced just before the step that emits them, as Qt Test
 * requires.
 */
#include "tests/verbal/text_bank/test.h"

#include <set>
#include <utility>

#include <QRegularExpression>
#include <QTest>

#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/statements/composite_statement.h"
#include "core/statements/textual_statement.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/unexpected_warnings.h"
#include "tests/verbal/text_bank/question.h"

using namespace Qt::StringLiterals;
using Tests::Verbal::TextBank::Question;
using Tests::Verbal::TextBank::Test;
using TestSupport::Candidate;
using TestSupport::KindRunner;
using TestSupport::QuestionTree;

namespace {

// The adjacent literals are joined at compile time: the u prefix makes the whole UTF-16, though
// the macro gives a plain literal, and the _s suffix applies to the joined string.
const QString dataDir = u"" TRIVOLA_TEST_DATA_DIR "/tests/verbal/text_bank/"_s;

// Gives null for a question of another type; indicesOf uses the result unchecked.
const Question *textBankQuestion(Core::Questions::Question *question)
{
    return dynamic_cast<const Question *>(question);
}

// The question index counts within its topic, so only the pair identifies a question in the bank:
// question 0 exists in each topic that has questions.
std::pair<std::size_t, std::size_t> indicesOf(Core::Questions::Question *question)
{
    const Question *asked = textBankQuestion(question);
    return { asked->topicIndex(), asked->questionIndex() };
}

// The pattern is a regular expression that may match part of a message, hence the ^ and $ in the
// callers' patterns. Call it right before the request that finds nothing left to ask.
void expectExhaustion(const QString &pattern)
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(pattern));
}

} // namespace

class TextBankTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again for each data row.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void readsOneTopicPerLine()
    {
        const QString path = dataDir + u"rules.txt"_s;
        // A plain string must equal the whole message, so the path in it has to be the very one
        // given to the kind below.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(u"Line 4 of \"%1\" has no question and is skipped"_s.arg(path)));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(u"Line 5 of \"%1\" has no question and is skipped"_s.arg(path)));
        QTest::ignoreMessage(
            QtWarningMsg, qPrintable(u"Question 1 of line 6 of \"%1\" has no answer and is skipped"_s.arg(path)));
        const Test kind(path);
        const auto &topics = kind.topics();
        QCOMPARE(topics.size(), std::size_t(3));

        QCOMPARE(topics[0].text, u"Texte un"_s);
        QCOMPARE(topics[0].questions.size(), std::size_t(2));
        QCOMPARE(topics[0].questions[0].question, u"Question un"_s);
        // Nothing is trimmed, and the right answer comes first.
        QCOMPARE(topics[0].questions[0].answers, QStringList({ u"juste un"_s, u"faux un"_s, u" faux un bis "_s }));
        QCOMPARE(topics[0].questions[1].answers.constFirst(), u"juste deux"_s);

        // What follows the last separator is dropped.
        QCOMPARE(topics[1].text, u"Texte deux"_s);
        QCOMPARE(topics[1].questions.size(), std::size_t(1));
        QCOMPARE(topics[1].questions[0].answers, QStringList({ u"juste trois"_s, u"faux trois"_s }));

        // The spaces around a topic's text are kept, as they are for answers and for the question
        // below.
        QCOMPARE(topics[2].text, u" Texte trois "_s);
        QCOMPARE(topics[2].questions.size(), std::size_t(1));
        QCOMPARE(topics[2].questions[0].question, u" Question quatre "_s);
    }

    // Two warnings come at different moments: the first when the kind is made from a file that
    // cannot be opened, the second when a question is asked of the empty bank. The kind stays
    // usable in between, with no topics.
    void anUnreadableBankHasNoTopic()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Cannot open"_s));
        Test kind(dataDir + u"missing.txt"_s);
        QVERIFY(kind.topics().empty());
        KindRunner runner(kind, 1, QVariantMap(), 3);
        expectExhaustion(u"^The text bank has no topic to ask about$"_s);
        QCOMPARE(runner.next(), nullptr);
    }

    void keepsTheDefaultsOfAKind()
    {
        // None of these values needs a topic, so a missing file will do; its warning still has to
        // be announced.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Cannot open"_s));
        Test kind(dataDir + u"missing.txt"_s);
        QCOMPARE(kind.canGenerateAhead(), -1);
        QVERIFY(!kind.derivedDuration(nullptr));
        QCOMPARE(Test::bankPath(), u":/tests/dc415e32-d8e9-4857-99dd-39c1aace9b0e/questions.txt"_s);
    }

    // The first question is drawn freely, the second is the other question of its topic, the third
    // opens a topic not used before; a run ends when every topic has been used.
    void staysOnATopicUntilItsQuestionsAreAsked()
    {
        Test kind(dataDir + u"pairs.txt"_s);
        // One kind serves five runs. Each run gets all eight questions again, so what has been
        // asked must not carry over from one runner to the next.
        for (const quint64 seed : { 1, 2, 3, 4, 5 }) {
            KindRunner runner(kind, seed, QVariantMap(), 20);
            const auto questions = runner.next(8);
            QCOMPARE(questions.size(), std::size_t(8));
            std::set<std::size_t> topics;
            std::set<std::pair<std::size_t, std::size_t>> asked;
            // Takes the questions two by two, (0, 1), (2, 3), (4, 5) and (6, 7), each pair being
            // one topic of the bank.
            for (std::size_t i = 0; i < questions.size(); i += 2) {
                const auto first = indicesOf(questions[i]);
                const auto second = indicesOf(questions[i + 1]);
                QCOMPARE(second.first, first.first);
                QVERIFY(second.second != first.second);
                // The insertion reports false for a topic already in the set, so coming back to an
                // earlier topic fails here.
                QVERIFY(topics.insert(first.first).second);
                asked.insert(first);
                asked.insert(second);
            }
            // Eight distinct pairs of indices mean that no question was repeated.
            QCOMPARE(asked.size(), std::size_t(8));
            // Announced inside the loop because each of the five runs ends with its own warning.
            expectExhaustion(u"^Every topic of the text bank has been used after 8 questions$"_s);
            QCOMPARE(runner.next(), nullptr);
        }
    }

    void buildsTheTextAndTheQuestion()
    {
        Test kind(dataDir + u"pairs.txt"_s);
        KindRunner runner(kind, 12, QVariantMap(), 8);
        Core::Questions::Question *question = runner.next();
        const Question *asked = textBankQuestion(question);
        QVERIFY(asked);
        // The indices lead back to the source entry, so the checks below hold whichever question
        // this seed draws.
        const Test::Topic &topic = kind.topics()[asked->topicIndex()];
        const Test::TopicQuestion &topicQuestion = topic.questions[asked->questionIndex()];

        QCOMPARE(question->qmlUrl().toString(), u"qrc:/core/questions/StatementsAnswersQuestion.qml"_s);
        QVERIFY(!question->isTimed());
        // The question is its own innermost one, so nothing is wrapped around it.
        QCOMPARE(QuestionTree::innermost(question), question);
        QVERIFY(question->userCanGoToNext());
        QCOMPARE(question->sizingPolicy(), Core::Questions::Question::Fit);

        const auto *statement = qobject_cast<Core::Statements::CompositeStatement *>(asked->statement());
        QVERIFY(statement);
        QCOMPARE(statement->spacing(), 0.0);
        QCOMPARE(statement->statements().size(), 2);
        const auto *text = qobject_cast<Core::Statements::TextualStatement *>(statement->statements()[0]);
        // The topic's text goes in unchanged between an empty span and a line break, while the
        // wording below has no markup added.
        QCOMPARE(text->text(), u"<span></span>"_s + topic.text + u"<br>"_s);
        QCOMPARE(text->role(), Core::Statements::TextualStatement::Long);
        const auto *wording = qobject_cast<Core::Statements::TextualStatement *>(statement->statements()[1]);
        QCOMPARE(wording->text(), topicQuestion.question);
        QCOMPARE(wording->role(), Core::Statements::TextualStatement::Normal);

        const auto *group = qobject_cast<Core::Answers::CompositeAnswer *>(asked->answer());
        QVERIFY(group);
        QCOMPARE(group->selectionPolicy(), Core::Answers::CompositeAnswer::SingleChoice);
        QCOMPARE(group->spacing(), 0.0);
        QStringList options;
        for (const auto *option : QuestionTree::collect<Core::Answers::TextualAnswer>(question)) {
            options.append(option->text());
            // The right answer comes first in the bank but may be anywhere among the options, so
            // it is recognised by its text. This needs wrong answers that differ from it.
            QCOMPARE(option->verified(), option->text() == topicQuestion.answers.constFirst());
        }
        QStringList expected = topicQuestion.answers;
        // Sorting both lists leaves the order of display out of the comparison, yet still shows a
        // missing or doubled option, which comparing sets could hide.
        std::sort(options.begin(), options.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(options, expected);
    }

    void scoresOneForTheRightAnswerOnly_data()
    {
        // The sign chooses the branch taken in the test: 1 answers rightly, -1 wrongly, and 0
        // completes the question untouched.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("score");
        QTest::newRow("right") << 1 << 1;
        QTest::newRow("wrong") << -1 << 0;
        QTest::newRow("none") << 0 << 0;
    }

    void scoresOneForTheRightAnswerOnly()
    {
        QFETCH(int, answer);
        QFETCH(int, score);
        Test kind(dataDir + u"pairs.txt"_s);
        KindRunner runner(kind, 8, QVariantMap(), 8);
        Core::Questions::Question *question = runner.next();
        if (answer > 0)
            QVERIFY(Candidate::answerRightly(question));
        else if (answer < 0)
            QVERIFY(Candidate::answerWrongly(question));
        const Candidate::Result result = Candidate::complete(question);
        QCOMPARE(result.score, score);
        // The maximum stays 1 however the question was answered.
        QCOMPARE(result.maxScore, 1U);
    }
};

QTEST_MAIN(TextBankTest)
#include "test_test.moc"
