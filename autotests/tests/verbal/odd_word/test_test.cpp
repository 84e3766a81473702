/*
 * Checks the five-word odd-word kind against a small bank of its own: which lines it keeps, how it
 * words, shuffles and times a question, what it scores, and which variants it refuses. Each test
 * builds the kind from the bank and draws questions through a seeded runner; asked then reaches
 * through the timer to the bank's question, whose record tells what the options should be. The
 * bank keeps two lines, so a run gives two questions and then a warning with no question.
 */
#include "tests/verbal/odd_word/test.h"

#include <QTest>

#include "core/questions/rated_timed_question.h"
#include "core/questions/timed_question.h"
#include "core/statements/composite_statement.h"
#include "core/statements/textual_statement.h"
#include "support/unexpected_warnings.h"
#include "tests/verbal/bank_checks.h"

using namespace Qt::StringLiterals;
using Tests::Verbal::OddWord::Test;
using TestSupport::KindRunner;
using VerbalChecks::asked;

namespace {

const QString bank = VerbalChecks::dataDir + u"odd_word/words.csv"_s;

QJsonObject variant(qint64 questions)
{
    // The time is for the whole run and is split between its questions: 2 questions get 20000 ms,
    // hence 10000 each, whatever the count passed.
    return { { u"allotted_time_ms"_s, 10000 * questions }, { u"questions_maximum"_s, questions } };
}

} // namespace

class OddWordTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Only the lines of five words, each given the instruction as its statement.
    void keepsTheLinesOfFiveWords()
    {
        const Test kind(bank);
        QCOMPARE(VerbalChecks::idsOf(kind.records()), QStringList({ u"1"_s, u"5"_s }));
        for (const auto &record : kind.records()) {
            QCOMPARE(record.statement, u"Find the odd word"_s);
            QCOMPARE(record.wrongAnswers.size(), 4);
        }
        QCOMPARE(kind.records().front().rightAnswer, u"pomme"_s);
    }

    // The five words shuffled, the first of the line right, under a timer that does not rate.
    void asksForTheOddWordOnATimer()
    {
        Test kind(bank);
        QStringList orders;
        for (const quint64 seed : { 1, 2, 3, 4, 5, 6, 7, 8 }) {
            KindRunner runner(kind, seed, variant(2));
            for (Core::Questions::Question *question : runner.next(2)) {
                QVERIFY(dynamic_cast<Core::Questions::TimedQuestion *>(question));
                QVERIFY(!dynamic_cast<Core::Questions::RatedTimedQuestion *>(question));
                QCOMPARE(question->allottedTime(), 10000);
                const auto *statement
                    = qobject_cast<Core::Statements::CompositeStatement *>(asked(question)->statement());
                const auto *wording = qobject_cast<Core::Statements::TextualStatement *>(statement->statements()[0]);
                QCOMPARE(wording->text(), u"Find the odd word"_s);
                const auto options = VerbalChecks::optionsOf(question);
                QCOMPARE(options.right, asked(question)->record.rightAnswer);
                // The display order varies with the seed, so both lists are sorted before they are
                // compared; a missing, extra or repeated word still shows.
                QStringList sorted = options.texts;
                QStringList expected = asked(question)->record.wrongAnswers;
                expected.append(options.right);
                std::sort(sorted.begin(), sorted.end());
                std::sort(expected.begin(), expected.end());
                QCOMPARE(sorted, expected);
                // Kept in the order shown, unlike the sorted copy, since the check on shuffling
                // needs it.
                orders.append(options.texts.join(u','));
            }
            // Both kept lines are used up by now. The warning must be announced before the call
            // that causes it, or init's guard would fail the test.
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(u"^No question of the bank of .* after 2 questions$"_s));
            QCOMPARE(runner.next(), nullptr);
        }
        // std::unique drops only neighbouring repeats, hence the sort; what remains is the number
        // of distinct orders among 16 (8 seeds, 2 questions each). Two questions with fixed orders
        // could give no more than 2, so a third proves that at least one was shuffled.
        std::sort(orders.begin(), orders.end());
        QVERIFY(std::unique(orders.begin(), orders.end()) - orders.begin() > 2);
    }

    void scoresOneForTheOddWord_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("score");
        QTest::newRow("right") << 1 << 1;
        // A wrong word costs nothing here: it scores the same as no answer.
        QTest::newRow("wrong") << -1 << 0;
        QTest::newRow("none") << 0 << 0;
    }

    void scoresOneForTheOddWord()
    {
        QFETCH(int, answer);
        QFETCH(int, score);
        Test kind(bank);
        KindRunner runner(kind, 3, variant(2));
        // Had the question offered nothing to answer, the helper would return its maximum plus
        // one, 2 here, which no row expects.
        const auto result = VerbalChecks::answer(runner.next(), answer);
        QCOMPARE(result.score, score);
        QCOMPARE(result.maxScore, 1U);
    }

    // Qt Test pairs this with the slot of the same name without _data; the shared helper then
    // fetches the variant and warning columns from the current row.
    void refusesATimeThatCannotBeShared_data() { VerbalChecks::hostileTimeRows(); }

    void refusesATimeThatCannotBeShared()
    {
        Test kind(bank);
        VerbalChecks::refusesHostileTime(kind);
    }
};

QTEST_MAIN(OddWordTest)
#include "test_test.moc"
