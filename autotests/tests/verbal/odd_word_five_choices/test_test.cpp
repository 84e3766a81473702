/*
 * Checks the six-word odd-word kind: which lines of its bank it keeps, how it presents a question,
 * and how it scores a choice that may still change. Unlike a timed kind it puts no wrapper around
 * the bank's question, so the question drawn from the runner is the one that holds the record.
 * Leaving a question must not complete it, and the score is settled when the candidate helper
 * completes it. The variant plays no part, so even one with an unusable time still gives
 * questions.
 */
#include "tests/verbal/odd_word_five_choices/test.h"

#include <QSignalSpy>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/statements/textual_statement.h"
#include "support/unexpected_warnings.h"
#include "tests/verbal/bank_checks.h"

using namespace Qt::StringLiterals;
using Tests::Verbal::OddWordFiveChoices::Test;
using TestSupport::KindRunner;
using TestSupport::QuestionTree;
using VerbalChecks::asked;

namespace {

const QString bank = VerbalChecks::dataDir + u"odd_word_five_choices/words.csv"_s;

// The box of the option with that text.
Core::Answers::CheckableAnswer *boxOf(Core::Questions::Question *question, const QString &text)
{
    // Options are found by their text because their place on screen is not fixed by the record.
    // The first match wins, and each box is expected to hold a textual answer.
    for (auto *box : QuestionTree::collect<Core::Answers::CheckableAnswer>(question)) {
        if (qobject_cast<const Core::Answers::TextualAnswer *>(box->childAnswer())->text() == text)
            return box;
    }
    // Null when no option carries the text; tick then compares each box with null and leaves them
    // all unticked.
    return nullptr;
}

} // namespace

class OddWordFiveChoicesTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void keepsTheLinesOfSixWords()
    {
        const Test kind(bank);
        // The ids come from the bank's own lines, so this also shows that the lines between the
        // kept ones were passed over.
        QCOMPARE(VerbalChecks::idsOf(kind.records()), QStringList({ u"2"_s, u"4"_s }));
        QCOMPARE(kind.records().front().rightAnswer, u"sapin"_s);
    }

    // Six words under the instruction alone, no timer of their own, and the candidate free to go
    // back and forth.
    void asksSixWordsWithoutATimer()
    {
        Test kind(bank);
        KindRunner runner(kind, 5, QVariantMap(), 2);
        for (Core::Questions::Question *question : runner.next(2)) {
            // innermost gives back the question itself only when nothing, such as a timer, is
            // wrapped around it.
            QCOMPARE(QuestionTree::innermost(question), question);
            QVERIFY(!question->isTimed());
            const auto *statement = qobject_cast<Core::Statements::TextualStatement *>(asked(question)->statement());
            // The statement must be the plain text itself; the cast gives null for any other type,
            // so it is checked before its text is read.
            QVERIFY(statement);
            QCOMPARE(statement->text(), u"Find the odd word"_s);
            QCOMPARE(statement->role(), Core::Statements::TextualStatement::Instruction);
            QCOMPARE(VerbalChecks::optionsOf(question).texts.size(), 6);
            // Together with the two navigation checks, this lets a candidate leave a question and
            // return to it while it is still open.
            QCOMPARE(question->completeOnLeave(), 0);
            QVERIFY(question->userCanGoToPrevious());
            QVERIFY(question->userCanGoToNext());
            QCOMPARE(question->qmlUrl().toString(), u"qrc:/core/questions/StatementsAnswersQuestion.qml"_s);
        }
        // Two lines are kept and both have been asked, so the third request finds nothing and
        // warns.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^No question of the bank of .* after 2 questions$"_s));
        QCOMPARE(runner.next(), nullptr);
    }

    // Left and come back to, a question keeps its choice and takes another; it is scored with what
    // is ticked at the end. 1 ticks the right word, -1 a wrong one, 0 nothing.
    void scoresTheChoiceAsItIsAtTheEnd_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("score");
        // In the last column of choices 0 means leaving the boxes as they are, so "right, kept"
        // still scores 1 although nothing is ticked on return.
        QTest::newRow("wrong, then right") << -1 << 1 << 1;
        QTest::newRow("right, then wrong") << 1 << -1 << 0;
        QTest::newRow("right, kept") << 1 << 0 << 1;
        QTest::newRow("none") << 0 << 0 << 0;
    }

    void scoresTheChoiceAsItIsAtTheEnd()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, score);
        Test kind(bank);
        KindRunner runner(kind, 5, QVariantMap(), 2);
        Core::Questions::Question *question = runner.next();
        const auto &record = asked(question)->record;
        // Called for nonzero choices only: 1 gives the right word and -1 the first of the wrong
        // ones.
        const auto wordOf
            = [&record](int choice) { return choice > 0 ? record.rightAnswer : record.wrongAnswers.constFirst(); };
        // The spy is set up before the first tick, so it would also catch a completion brought on
        // by ticking or leaving.
        QSignalSpy completed(question, &Core::Questions::Question::completedChanged);
        // Every box is set, not just the chosen one, so the previous choice is cleared here and
        // the test does not rely on the boxes excluding each other.
        const auto tick = [question](const QString &text) {
            for (auto *box : QuestionTree::collect<Core::Answers::CheckableAnswer>(question))
                box->setCheckState(box == boxOf(question, text) ? Qt::Checked : Qt::Unchecked);
        };
        if (first != 0)
            tick(wordOf(first));
        question->leave();
        QVERIFY(!question->completed());
        // The tick must have survived the leave; with no first choice there is nothing to look
        // for.
        if (first != 0)
            QCOMPARE(boxOf(question, wordOf(first))->checkState(), Qt::Checked);
        if (last != 0)
            tick(wordOf(last));
        const auto result = TestSupport::Candidate::complete(question);
        QCOMPARE(result.score, score);
        QCOMPARE(result.maxScore, 1U);
        // One change over the whole visit: the question completed at the end and at no earlier
        // point.
        QCOMPARE(completed.count(), 1);
    }

    // The kind reads no parameter and shares no time: a variant that cannot time anything still asks
    // the bank's questions.
    void needsNoTimeOfTheVariant_data()
    {
        QTest::addColumn<QJsonObject>("variant");
        QTest::newRow("no question") << QJsonObject { { u"allotted_time_ms"_s, 60000 }, { u"questions_maximum"_s, 0 } };
        // Figures like these make a kind that shares its time between questions refuse; here they
        // must have no effect.
        QTest::newRow("negative time") << QJsonObject { { u"allotted_time_ms"_s, -1 }, { u"questions_maximum"_s, -1 } };
    }

    void needsNoTimeOfTheVariant()
    {
        QFETCH(QJsonObject, variant);
        Test kind(bank);
        KindRunner runner(kind, 5, variant);
        // Both kept lines are asked, so the run is neither refused nor cut short.
        QCOMPARE(runner.next(2).size(), std::size_t(2));
    }
};

QTEST_MAIN(OddWordFiveChoicesTest)
#include "test_test.moc"
