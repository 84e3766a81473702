/*
 * Checks a test kind that takes its questions from an XML bank: which records it keeps, how a run
 * draws them, what an answer scores, and what happens when the bank cannot be opened. Each test
 * makes its own kind from a file path, and a runner then draws questions from it under a seed and
 * a variant. Warnings are part of what is checked, so an expected one is announced before the call
 * that logs it.
 */
#include "tests/verbal/xml_question_bank/test.h"

#include <chrono>

#include <QSet>
#include <QTest>

#include "core/questions/rated_timed_question.h"
#include "core/statements/composite_statement.h"
#include "core/statements/textual_statement.h"
#include "support/manual_clock.h"
#include "support/unexpected_warnings.h"
#include "tests/verbal/bank_checks.h"

using namespace Qt::StringLiterals;
using Tests::Verbal::XmlQuestionBank::Test;
using TestSupport::KindRunner;
using VerbalChecks::asked;

namespace {

const QString bank = VerbalChecks::dataDir + u"xml_question_bank/bank.xml"_s;

// The time covers the whole run and is shared among its questions: 120000 ms over 4 questions
// gives each 30000 ms, the figure that the scoring test counts on.
QJsonObject variant(qint64 allottedMs, qint64 questions)
{
    return { { u"allotted_time_ms"_s, allottedMs }, { u"questions_maximum"_s, questions } };
}

} // namespace

class XmlQuestionBankTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Without a statement, without a right answer, or with other than three wrong answers, a
    // question is never asked.
    void keepsTheQuestionsOfAStatementAndFourAnswers()
    {
        const Test kind(bank);
        QCOMPARE(VerbalChecks::idsOf(kind.records()), QStringList({ u"q1"_s, u"q2"_s, u"q3"_s, u"q4"_s }));
        QCOMPARE(kind.canGenerateAhead(), -1);
        QCOMPARE(Test::packFile(u"questions.xml"_s), u":/tests/7cd29914-107a-4c52-b319-0347c811d980/questions.xml"_s);
    }

    // Each kept question once, in any order and of any language, then a logged end.
    void asksEachQuestionOnceThenEnds()
    {
        Test kind(bank);
        QSet<QString> orders;
        // One kind serves all six runs, so a run must not use up questions for the next: each new
        // runner has to get all four again.
        for (const quint64 seed : { 1, 2, 3, 4, 5, 6 }) {
            KindRunner runner(kind, seed, variant(120000, 4));
            QStringList ids;
            for (Core::Questions::Question *question : runner.next(4)) {
                ids.append(asked(question)->record.id);
                const auto options = VerbalChecks::optionsOf(question);
                QCOMPARE(options.texts.size(), 4);
                QCOMPARE(options.right, asked(question)->record.rightAnswer);
                const auto *statement
                    = qobject_cast<Core::Statements::CompositeStatement *>(asked(question)->statement());
                const auto *wording = qobject_cast<Core::Statements::TextualStatement *>(statement->statements()[0]);
                QCOMPARE(wording->text(), asked(question)->record.statement);
            }
            // The order is noted before the sort below, which works in place and would make every
            // run look the same.
            orders.insert(ids.join(u' '));
            std::sort(ids.begin(), ids.end());
            QCOMPARE(ids, QStringList({ u"q1"_s, u"q2"_s, u"q3"_s, u"q4"_s }));
            // A plain string has to match the whole message, so the count of questions already
            // asked is checked too. Qt Test fails the function if the message never comes.
            QTest::ignoreMessage(QtWarningMsg,
                "No question of the bank of QUuid(\"{7cd29914-107a-4c52-b319-0347c811d980}\") is left to ask after 4 "
                "questions");
            QCOMPARE(runner.next(), nullptr);
        }
        // Four questions have 24 possible orders; two different ones among the six seeds are
        // enough, while a fixed order would leave a single entry.
        QVERIFY(orders.size() > 1);
    }

    // The time not used is the score: a right answer at once scores the whole time, half the time
    // used three quarters of it, a wrong or a missing answer nothing.
    void scoresARightAnswerByTheTimeLeft_data()
    {
        // The answer column holds 1 for the right option, -1 for a wrong one and 0 for no answer.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("usedMs");
        QTest::addColumn<int>("score");
        QTest::newRow("right at once") << 1 << 0 << 30000;
        // Half of the time used is taken off the 30000 ms: 30000 - 15000 / 2 = 22500. Using all of
        // it therefore still leaves a right answer 15000.
        QTest::newRow("right at half time") << 1 << 15000 << 22500;
        QTest::newRow("right once the time ran out") << 1 << 30000 << 15000;
        QTest::newRow("wrong") << -1 << 0 << 0;
        QTest::newRow("none") << 0 << 0 << 0;
    }

    void scoresARightAnswerByTheTimeLeft()
    {
        QFETCH(int, answer);
        QFETCH(int, usedMs);
        QFETCH(int, score);
        // Declared first, so that the clock outlives the kind and the runner. Time is moved by
        // hand, which keeps the scores exact.
        TestSupport::ManualClock clock;
        Test kind(bank);
        KindRunner runner(kind, 9, variant(120000, 4));
        Core::Questions::Question *question = runner.next();
        QVERIFY(dynamic_cast<Core::Questions::RatedTimedQuestion *>(question));
        QCOMPARE(question->allottedTime(), 30000);
        question->start();
        // The clock moves only after the question has started, so the whole step counts as time
        // used.
        clock.advance(std::chrono::milliseconds(usedMs));
        const auto result = VerbalChecks::answer(question, answer);
        QCOMPARE(result.score, score);
        QCOMPARE(result.maxScore, 30000U);
    }

    void refusesATimeThatCannotBeShared_data() { VerbalChecks::hostileTimeRows(); }

    void refusesATimeThatCannotBeShared()
    {
        Test kind(bank);
        VerbalChecks::refusesHostileTime(kind);
    }

    void anUnreadableBankAsksNothing()
    {
        // The bank is read while the kind is constructed, so this warning has to be announced
        // before that.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Cannot open"_s));
        Test kind(VerbalChecks::dataDir + u"xml_question_bank/missing.xml"_s);
        QVERIFY(kind.records().empty());
        KindRunner runner(kind, 1, variant(60000, 3));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^No question of the bank of .* after 0 questions$"_s));
        QCOMPARE(runner.next(), nullptr);
    }
};

QTEST_MAIN(XmlQuestionBankTest)
#include "test_test.moc"
