#include "tests/verbal/text_questions/test.h"

#include <QSet>
#include <QTest>

#include "core/answers/composite_answer.h"
#include "core/answers/input_answer.h"
#include "core/statements/textual_statement.h"
#include "support/unexpected_warnings.h"
#include "tests/verbal/bank_checks.h"

using namespace Qt::StringLiterals;
using Tests::Verbal::TextQuestions::Test;
using TestSupport::KindRunner;
using TestSupport::QuestionTree;

namespace {

const QString bank = VerbalChecks::dataDir + u"text_questions/bank.txt"_s;

QString textOf(Core::Questions::Question *question)
{
    const auto *asked = dynamic_cast<Core::Questions::StatementsAnswersQuestion *>(question);
    return qobject_cast<const Core::Statements::TextualStatement *>(asked->statement())->text();
}

// The typed answer of the question.
Core::Answers::InputAnswer *inputOf(Core::Questions::Question *question)
{
    return qobject_cast<Core::Answers::InputAnswer *>(
        dynamic_cast<Core::Questions::StatementsAnswersQuestion *>(question)->answer());
}

// The question of that text among those asked.
Core::Questions::Question *questionOf(const std::vector<Core::Questions::Question *> &questions, const QString &text)
{
    for (Core::Questions::Question *question : questions) {
        if (textOf(question) == text)
            return question;
    }
    return nullptr;
}

void expectSkipped(int line, const QString &why = u"has not 2 filled parts"_s)
{
    QTest::ignoreMessage(QtWarningMsg, qPrintable(u"Line %1 of \"%2\" %3 and is skipped"_s.arg(line).arg(bank, why)));
}

} // namespace

class TextQuestionsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // A line without an answer, with an empty one or without a question is skipped; a blank line is
    // no line; the parts are kept as written.
    void readsAQuestionAndItsAnswersPerLine()
    {
        for (const int line : { 6, 8, 10 })
            expectSkipped(line);
        const Test kind(bank);
        QCOMPARE(kind.lines().size(), std::size_t(6));
        QCOMPARE(kind.lines()[3],
            QStringList({ u"Quel est le contraire de monter ?"_s, u"Descendre"_s, u"Grimper"_s, u"Voler"_s }));
        QCOMPARE(kind.lines()[5], QStringList({ u"Quelle est la capitale de la France ?"_s, u"Lyon"_s }));
    }

    // What the candidate types or chooses, by the right answer: a number is compared as one, a word as
    // its text trimmed, a fraction as written, a long answer is chosen.
    void answersByTheKindOfTheRightAnswer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        const QString times = u"Combien font 6 fois 2 ?"_s;
        const QString part = u"Quelle part reste-t-il ?"_s;
        const QString capital = u"Quelle est la capitale de la France ?"_s;
        QTest::newRow("12 typed") << times << u"12"_s << u"12"_s << true;
        QTest::newRow("12 with a decimal comma") << times << u"12"_s << u"12,0"_s << true;
        QTest::newRow("12 with spaces") << times << u"12"_s << u" 12 "_s << true;
        QTest::newRow("12 as a word") << times << u"12"_s << u"douze"_s << false;
        QTest::newRow("12 as 13") << times << u"12"_s << u"13"_s << false;
        QTest::newRow("12 left empty") << times << u"12"_s << QString() << false;
        QTest::newRow("3/4 typed") << part << u"3/4"_s << u"3/4"_s << true;
        QTest::newRow("3/4 as a decimal") << part << u"3/4"_s << u"0,75"_s << false;
        QTest::newRow("3/4 spaced") << part << u"3/4"_s << u"3 / 4"_s << false;
        QTest::newRow("3/4 as 3") << part << u"3/4"_s << u"3"_s << false;
        QTest::newRow("Paris typed") << capital << u"Paris"_s << u"Paris"_s << true;
        QTest::newRow("Paris as another word") << capital << u"Paris"_s << u"Lyon"_s << false;
        QTest::newRow("Paris as a number") << capital << u"Paris"_s << u"75"_s << false;
        QTest::newRow("Paris with spaces around") << capital << u"Paris"_s << u" Paris "_s << true;
        QTest::newRow("Paris with a space inside") << capital << u"Paris"_s << u"Par is"_s << false;
        QTest::newRow("Paris in lower case") << capital << u"Paris"_s << u"paris"_s << false;
        QTest::newRow("Paris left empty") << capital << u"Paris"_s << QString() << false;
    }

    void answersByTheKindOfTheRightAnswer()
    {
        QFETCH(QString, text);
        QFETCH(QString, answer);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        for (const int line : { 6, 8, 10 })
            expectSkipped(line);
        Test kind(bank);
        // The capital's text is on two lines: the seed decides which one is asked.
        for (quint64 seed = 1; seed <= 20; ++seed) {
            KindRunner runner(kind, seed, QVariantMap(), 5);
            Core::Questions::Question *question = questionOf(runner.next(5), text);
            Core::Answers::InputAnswer *input = inputOf(question);
            QVERIFY(input);
            if (input->trueAnswers() != QStringList { answer })
                continue;
            input->setUserInput(typed);
            QCOMPARE(TestSupport::Candidate::complete(question).score, right ? 1 : 0);
            return;
        }
        QFAIL("the question was not asked");
    }

    // More than six characters: a choice among the line's answers, the right one first on the line,
    // of one option when the line has no other.
    void choosesALongAnswer()
    {
        for (const int line : { 6, 8, 10 })
            expectSkipped(line);
        Test kind(bank);
        KindRunner runner(kind, 2, QVariantMap(), 5);
        const auto questions = runner.next(5);
        const auto options = VerbalChecks::optionsOf(questionOf(questions, u"Quel est le contraire de monter ?"_s));
        QCOMPARE(options.right, u"Descendre"_s);
        QCOMPARE(QSet<QString>(options.texts.begin(), options.texts.end()),
            QSet<QString>({ u"Descendre"_s, u"Grimper"_s, u"Voler"_s }));
        const auto alone
            = VerbalChecks::optionsOf(questionOf(questions, u"Quel est le titre du pilote qui commande ?"_s));
        QCOMPARE(alone.texts, QStringList { u"Commandant"_s });
    }

    // Two lines of the same text are one question: a run asks each text once, unwrapped and free to
    // leave, then ends.
    void asksEachTextOnceThenEnds()
    {
        for (const int line : { 6, 8, 10 })
            expectSkipped(line);
        Test kind(bank);
        for (quint64 seed = 1; seed <= 20; ++seed) {
            KindRunner runner(kind, seed, QVariantMap(), 10);
            QSet<QString> texts;
            for (Core::Questions::Question *question : runner.next(5)) {
                QVERIFY(!question->isTimed());
                QCOMPARE(question->completeOnLeave(), 0);
                QVERIFY(question->userCanGoToPrevious());
                QVERIFY(question->userCanGoToNext());
                QCOMPARE(question->sizingPolicy(), Core::Questions::Question::Fit);
                texts.insert(textOf(question));
            }
            QCOMPARE(texts.size(), 5);
            QTest::ignoreMessage(QtWarningMsg, "No text question of the bank is left to ask after 5 questions");
            QCOMPARE(runner.next(), nullptr);
        }
    }

    void anEmptyBankAsksNothing()
    {
        Test kind(VerbalChecks::dataDir + u"text_questions/empty.txt"_s);
        KindRunner runner(kind, 1, QVariantMap(), 3);
        QTest::ignoreMessage(QtWarningMsg, "No text question of the bank is left to ask after 0 questions");
        QCOMPARE(runner.next(), nullptr);
    }

    // The kind reads no parameter and times nothing: a variant that could not time anything still
    // asks the bank's questions.
    void needsNothingOfTheVariant_data()
    {
        QTest::addColumn<QJsonObject>("variant");
        QTest::newRow("no question") << QJsonObject { { u"allotted_time_ms"_s, 60000 }, { u"questions_maximum"_s, 0 } };
        QTest::newRow("negative time") << QJsonObject { { u"allotted_time_ms"_s, -1 }, { u"questions_maximum"_s, -1 } };
    }

    void needsNothingOfTheVariant()
    {
        QFETCH(QJsonObject, variant);
        for (const int line : { 6, 8, 10 })
            expectSkipped(line);
        Test kind(bank);
        KindRunner runner(kind, 5, variant);
        QCOMPARE(runner.next(5).size(), std::size_t(5));
    }
};

QTEST_MAIN(TextQuestionsTest)
#include "test_test.moc"
