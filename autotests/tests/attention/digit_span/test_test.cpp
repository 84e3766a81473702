/*
 * Checks digit span questions without a scene, both as the kind makes them and as built directly
 * on a seeded random source. The kind spreads a range of digit counts over the questions of a run,
 * so those tests need the number of questions as well as the parameters. Each question shows
 * digits between filler signs and expects them typed from last to first. Tests that expect a
 * warning register it before asking for the question that logs it.
 */
#include "tests/attention/digit_span/test.h"

#include <QTest>

#include "core/answers/input_answer.h"
#include "core/answers/timed_answer.h"
#include "core/tests/random_source.h"
#include "support/kind_runner.h"
#include "support/unexpected_warnings.h"
#include "tests/attention/digit_span/question.h"
#include "tests/attention/sequence_checks.h"

using namespace Qt::StringLiterals;
using Tests::Attention::DigitSpan::Question;
using Tests::Attention::DigitSpan::Test;
using TestSupport::KindRunner;

namespace {

// The range is passed as text, "low;high", so rows can also hold bounds that are reversed or
// negative. The durations are qint64 to let values beyond an int through to the kind.
QVariantMap parameters(const QString &range, qint64 digitMs = 1000, qint64 pauseMs = 500, qint64 answerMs = 8000)
{
    return { { u"digit_count_range"_s, range }, { u"digit_duration_ms"_s, digitMs },
        { u"pause_duration_ms"_s, pauseMs }, { u"answer_duration_ms"_s, answerMs } };
}

// Gives null for a question of another type; the callers use the result unchecked, so they rely on
// the kind making digit span questions.
const Question *spanQuestion(Core::Questions::Question *question)
{
    return dynamic_cast<const Question *>(question);
}

} // namespace

class DigitSpanTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void growsTheCountInEqualStepsOverTheQuestions_data()
    {
        QTest::addColumn<QString>("range");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QList<int>>("counts");
        // What the variant's reader logs for each question, when it cannot read the range.
        QTest::addColumn<QString>("unreadable");
        // Fourteen questions over the seven counts 3 to 9 give steps of 14 / 7 = 2 questions. In
        // the next row 8 / 3 gives steps of 2 with two questions left over.
        QTest::newRow("3 to 9 over 14") << u"3;9"_s << 14 << QList<int> { 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9 }
                                        << QString();
        // The questions left over after the last whole step keep the most digits.
        QTest::newRow("2 to 4 over 8") << u"2;4"_s << 8 << QList<int> { 2, 2, 3, 3, 4, 4, 4, 4 } << QString();
        QTest::newRow("one question per count") << u"1;5"_s << 5 << QList<int> { 1, 2, 3, 4, 5 } << QString();
        QTest::newRow("a constant count") << u"6;6"_s << 4 << QList<int> { 6, 6, 6, 6 } << QString();
        // 40 is the upper end of the accepted range, and two questions are just enough for its two
        // counts.
        QTest::newRow("the most digits") << u"39;40"_s << 2 << QList<int> { 39, 40 } << QString();
        // No digit: the filler sign alone, and nothing to type back.
        QTest::newRow("no digit") << u"0;0"_s << 3 << QList<int> { 0, 0, 0 } << QString();
        QTest::newRow("from no digit") << u"0;5"_s << 6 << QList<int> { 0, 1, 2, 3, 4, 5 } << QString();
        QTest::newRow("a negative lower bound, read as 0")
            << u"-3;2"_s << 3 << QList<int> { 0, 1, 2 }
            << u"is not a pair of unsigned 32-bit integers: \"-3\" \"2\"$"_s;
    }

    void growsTheCountInEqualStepsOverTheQuestions()
    {
        QFETCH(QString, range);
        QFETCH(int, questions);
        QFETCH(QList<int>, counts);
        QFETCH(QString, unreadable);
        Test kind;
        KindRunner runner(kind, 6, parameters(range), quint32(questions));
        // Each ignoreMessage covers one message, and the reader logs once per question, so the row
        // with "-3" registers three. They must be in place before the questions are made. For a
        // readable range the loop does not run.
        for (int i = 0; !unreadable.isEmpty() && i < questions; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(unreadable));
        QList<int> made;
        // The expected answer has one character per digit, so its length tells the count the kind
        // chose.
        for (Core::Questions::Question *question : runner.next(std::size_t(questions)))
            made.append(int(spanQuestion(question)->expectedText().size()));
        QCOMPARE(made, counts);
    }

    // The digits shown between filler signs, each drawn in turn and nothing else drawn, and the text
    // that answers them: the same digits from the last to the first.
    void asksForTheDigitsFromTheLastToTheFirst()
    {
        for (quint64 seed = 1; seed <= 50; ++seed) {
            for (const quint32 count : { 1U, 4U, 9U }) {
                Core::Tests::RandomSource random(seed);
                // The twin has the same seed and is used below to work out the digits
                // independently of the question.
                Core::Tests::RandomSource twin(seed);
                // The three durations are those of a digit, a filler sign and the answer; distinct
                // values show that each went to its place.
                const Question question(count, { 900, 300, 7000 }, random);
                // The series starts and ends with a filler sign. If the twin draws 4 then 7, the
                // texts are ×, 4, ×, 7, × and the answer is 74.
                QStringList shown { u"×"_s };
                QString reversed;
                for (quint32 i = 0; i < count; ++i) {
                    const QString digit = QString::number(twin.uniformInt(1, 9));
                    shown << digit << u"×"_s;
                    reversed.prepend(digit);
                }
                // Both sources must now give the same next number, which fails if the question
                // drew more or fewer numbers than one per digit.
                QCOMPARE(random(), twin());
                QCOMPARE(question.shownTexts(), shown);
                QCOMPARE(question.expectedText(), reversed);

                const auto &phases = question.sequence()->statements();
                for (std::size_t i = 0; i < phases.size(); ++i) {
                    // Phases alternate from a filler sign at index 0, so even indexes last 300 and
                    // odd ones, the digits, 900.
                    const qint64 durationMs = i % 2 == 0 ? 300 : 900;
                    QCOMPARE(phases[i]->allottedTime(), durationMs);
                    MemoryChecks::compareFades(phases[i], durationMs);
                }
                const auto *timed = dynamic_cast<const Core::Answers::TimedAnswer *>(question.answer());
                QCOMPARE(timed->allottedTime(), 7000);
                MemoryChecks::compareFades(timed, 7000);
                const auto *input = qobject_cast<const Core::Answers::InputAnswer *>(timed->childAnswer());
                // The shortcut input() must lead to the very field wrapped in the timed answer,
                // since other tests type through it.
                QCOMPARE(question.input(), input);
                // There is a single accepted text, so no other spelling of the digits counts as
                // right.
                QCOMPARE(input->trueAnswers(), QStringList { reversed });
                QCOMPARE(input->expectedNumberOfDigitsVisually, int(count));
                QVERIFY(!input->focusInitially);
                QVERIFY(!input->numeric);
                QCOMPARE(question.sequentialDisplay(), 1);
            }
        }
    }

    void scoresOneForTheDigitsTypedBackOnly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("score");
        // The first column holds a key that the test turns into text for each question, as the
        // digits are not known here. The empty row is used as it stands.
        QTest::newRow("reversed") << u"reversed"_s << 1;
        QTest::newRow("in the order shown") << u"shown"_s << 0;
        QTest::newRow("with a space") << u"spaced"_s << 0;
        QTest::newRow("nothing") << QString() << 0;
    }

    void scoresOneForTheDigitsTypedBackOnly()
    {
        QFETCH(QString, typed);
        QFETCH(int, score);
        Test kind;
        KindRunner runner(kind, 17, parameters(u"4;4"_s), 3);
        for (Core::Questions::Question *question : runner.next(3)) {
            const QString expected = spanQuestion(question)->expectedText();
            QString shown = expected;
            std::reverse(shown.begin(), shown.end());
            // Four distinct digits or not, the order shown is another text only when it differs.
            if (typed == "shown"_L1 && shown == expected)
                continue;
            auto *input = qobject_cast<Core::Answers::InputAnswer *>(spanQuestion(question)->input());
            // The spaced case adds one trailing space to the right digits and still expects 0, so
            // the typed text must match exactly, without trimming.
            input->setUserInput(typed == "reversed"_L1 ? expected
                    : typed == "shown"_L1              ? shown
                    : typed == "spaced"_L1             ? expected + u' '
                                                       : typed);
            const auto result = TestSupport::Candidate::complete(question);
            QCOMPARE(result.score, score);
            QCOMPARE(result.maxScore, 1U);
        }
    }

    void refusesAVariantOutOfRange_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("reason");
        // What the variant's reader logs first, when it cannot read the range.
        QTest::addColumn<QString>("unreadable");
        // The texts are regular expressions, hence the escaped brackets; the range replaces %1
        // before the pattern is compiled.
        const QString range = u"^The digit count range %1 is not within \\[0, 40\\]: no question is made$"_s;
        const QString few = u"^The %1 questions cannot ask each count of digits from %2 to %3: no question is made$"_s;
        QTest::newRow("reversed") << parameters(u"9;3"_s) << 10 << range.arg(u"9;3"_s) << QString();
        // Counts 3 to 41 need 39 questions. Asking for 50 leaves the upper bound as the sole
        // reason to refuse.
        QTest::newRow("one too many digits") << parameters(u"3;41"_s) << 50 << range.arg(u"3;41"_s) << QString();
        // 4294967295 still fits an unsigned 32-bit integer, so the reader accepts it without a
        // warning and the range check has to refuse it.
        QTest::newRow("huge") << parameters(u"3;4294967295"_s) << 10 << range.arg(u"3;4294967295"_s) << QString();
        // From 3 to 9 there are seven counts, one more than the six questions. Each arg() call
        // fills the lowest placeholder left: 6, then 3, then 9.
        QTest::newRow("fewer questions than counts")
            << parameters(u"3;9"_s) << 6 << few.arg(6).arg(3).arg(9) << QString();
        // Even a constant count needs one question, so zero questions are refused with the same
        // message.
        QTest::newRow("no question") << parameters(u"3;3"_s) << 0 << few.arg(0).arg(3).arg(3) << QString();
        QTest::newRow("negative digit") << parameters(u"3;9"_s, -1) << 14
                                        << u"^The parameter digit_duration_ms is -1, outside"_s << QString();
        // 365 days are 31,536,000,000 ms, far beyond a signed 32-bit number.
        QTest::newRow("pause of a year") << parameters(u"3;9"_s, 1000, 31'536'000'000) << 14
                                         << u"^The parameter pause_duration_ms is 31536000000, outside"_s << QString();
        QTest::newRow("negative answer") << parameters(u"3;9"_s, 1000, 500, -8000) << 14
                                         << u"^The parameter answer_duration_ms is -8000, outside"_s << QString();
    }

    void refusesAVariantOutOfRange()
    {
        QFETCH(QVariantMap, parameters);
        QFETCH(int, questions);
        QFETCH(QString, reason);
        QFETCH(QString, unreadable);
        Test kind;
        KindRunner runner(kind, 3, parameters, quint32(questions));
        if (!unreadable.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(unreadable));
        // Registered before next(), which logs the reason. Qt Test also fails the row if the
        // message never comes, so the refusal has to be both logged and answered with null.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(reason));
        QCOMPARE(runner.next(), nullptr);
    }
};

QTEST_MAIN(DigitSpanTest)
#include "test_test.moc"
