/*
 * Drives the variable calculation kind with fixed seeds and checks the questions it makes by the
 * texts, timings and scores they carry, without drawing any of them. A test builds a variant map,
 * hands it to a runner together with a seed and a number of questions, and casts what comes back
 * to the kind's own question type. The small helpers then split a question into its phases, gather
 * the texts of a phase and work out the shown calculation afresh, so that the kind's own results
 * are compared with what a candidate would read. Variants that cannot be asked must give a null
 * question and a warning with the reason.
 */
#include "tests/reasoning/variable_calculation/test.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/textual_answer.h"
#include "core/answers/timed_answer.h"
#include "core/statements/sequential_timed_statement.h"
#include "core/statements/textual_statement.h"
#include "core/statements/timed_statement.h"
#include "core/statements/visible_when_completed_statement.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/unexpected_warnings.h"
#include "tests/reasoning/calculation/expression.h"
#include "tests/reasoning/calculation_reader.h"
#include "tests/reasoning/variable_calculation/question.h"

using namespace Qt::StringLiterals;
using ReasoningChecks::CalculationReader;
using ReasoningChecks::shownValue;
using Tests::Reasoning::VariableCalculation::Question;
using Tests::Reasoning::VariableCalculation::Test;
using TestSupport::KindRunner;
using TestSupport::QuestionTree;

namespace {

// A complete variant that the kind accepts for letters such as "AB". The pause is the only
// duration of 500 ms, and timesItsPhasesAndItsAnswer relies on that to tell pauses from the other
// phases.
QVariantMap parameters(const QString &variables, const QString &range = u"1;9"_s, int count = 3, int multiple = 1)
{
    return { { u"literal_value_range"_s, range }, { u"variables"_s, variables }, { u"variable_duration_ms"_s, 5000 },
        { u"calculation_duration_ms"_s, 3000 }, { u"pause_duration_ms"_s, 500 }, { u"answer_duration_ms"_s, 2000 },
        { u"literal_count"_s, count }, { u"literal_multiple"_s, multiple } };
}

// The map is taken by value, so the caller's stays as it was and one valid variant can serve many
// rows. Inserting under a name already present replaces its value.
QVariantMap with(QVariantMap map, const QString &name, const QVariant &value)
{
    map.insert(name, value);
    return map;
}

// Gives null for a question of another type. Callers use the result at once, so only questions
// made by this kind belong here.
Question *asked(Core::Questions::Question *question)
{
    return dynamic_cast<Question *>(question);
}

// In the order they are shown. The last two are the question's own calculation and the pause after
// it; an announcement and earlier calculations, if there are any, come before.
std::vector<Core::Statements::Statement *> phasesOf(Question *question)
{
    return question->sequence()->statements();
}

// The texts of a phase, those shown once completed included.
QStringList textsOf(Core::Statements::Statement *phase)
{
    QStringList texts;
    // Empty texts are kept on purpose: a pause is recognised by its list of one empty string.
    for (const auto *text : QuestionTree::collect<Core::Statements::TextualStatement>(phase))
        texts.append(text->text());
    return texts;
}

// True only for exactly two options with the first right and the second wrong. The size is tested
// first, so the indexes stay within the list.
bool correctIsRight(Question *question)
{
    const auto options = QuestionTree::collect<Core::Answers::CheckableAnswer>(question);
    return options.size() == 2 && options[0]->childAnswer()->verified() && !options[1]->childAnswer()->verified();
}

// Works the value out from the text alone, not from the question's results. An unreadable text
// aborts the whole run: QVERIFY returns without a value, so it cannot be used in a function that
// has to return one.
qint64 valueOf(const QString &calculation)
{
    const auto value = CalculationReader(calculation, {}).read();
    if (!value)
        qFatal("Unreadable calculation %s", qPrintable(calculation));
    return *value;
}

} // namespace

// A test makes its own kind and runner, so no question or seed carries over from one to the next,
// and they can run alone or in another order.
class VariableCalculationTest : public QObject
{
    Q_OBJECT

private slots:
    // Set once, before any test, so that numbers and texts that follow the default locale do not
    // change with the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Qt Test calls this again before each data row, not only before each test function.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void asksTheLettersInEqualBlocks_data()
    {
        QTest::addColumn<QString>("variables");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("asked");
        // 12 questions over 3 letters make blocks of 4.
        QTest::newRow("ABC over 12") << u"ABC"_s << 12 << u"AAAABBBBCCCC"_s;
        // The last letter takes the questions left over.
        QTest::newRow("ABC over 13") << u"ABC"_s << 13 << u"AAAABBBBCCCCC"_s;
        // The blocks follow the order of the variables as given, not the alphabet.
        QTest::newRow("one per letter") << u"ADB"_s << 3 << u"ADB"_s;
        // 7 / 3 gives blocks of 2 and one question over, which goes to the last block. The second
        // A is a block of its own and is not merged with the first.
        QTest::newRow("A again") << u"ABA"_s << 7 << u"AABBAAA"_s;
    }

    void asksTheLettersInEqualBlocks()
    {
        QFETCH(QString, variables);
        QFETCH(int, questions);
        QFETCH(QString, asked);
        Test kind;
        KindRunner runner(kind, 4, parameters(variables), quint32(questions));
        QString letters;
        // The fetched string named asked hides the helper here, hence the leading colons.
        for (auto *question : runner.next(std::size_t(questions)))
            letters.append(::asked(question)->variable());
        QCOMPARE(letters, asked);
    }

    // Each letter's first question announces it and shows the calculations it refers back to; the
    // question's calculation equals the variable exactly when "Correct" is right.
    void comparesEachCalculationWithItsVariable()
    {
        Test kind;
        int correct = 0;
        // 25 seeds of 12 questions make 300 comparisons, with three questions for each of the four
        // letters.
        for (quint64 seed = 1; seed <= 25; ++seed) {
            KindRunner runner(kind, seed, parameters(u"ABCD"_s), 12);
            // The values of all calculations shown so far under this seed, in order, including
            // those that only lead in to a letter. It must outlive the single question, as later
            // ones refer back into it.
            std::vector<qint64> shown;
            qint64 valueOfA = 0;
            QChar letter;
            for (auto *made : runner.next(12)) {
                Question *question = asked(made);
                const auto phases = phasesOf(question);
                qsizetype at = 0;
                // The letter starts as a null character, so the first question counts as a change
                // and must carry an announcement.
                if (question->variable() != letter) {
                    letter = question->variable();
                    const QStringList announcement = textsOf(phases[0]);
                    QCOMPARE(announcement.size(), 2);
                    QCOMPARE(
                        announcement[0], u"During this phase, you will evaluate the variable <i>%1</i>:"_s.arg(letter));
                    if (letter == u'A') {
                        QVERIFY(announcement[1].startsWith(u"<i>A</i> = equals "_s));
                        // The prefix checked just above is 18 characters long; what follows it is
                        // the number.
                        valueOfA = shownValue(announcement[1].mid(18));
                        QCOMPARE(valueOfA, qint64(question->valueOfA()));
                    } else {
                        const int back = letter == u'B' ? 1 : letter == u'C' ? 2 : 3;
                        QCOMPARE(announcement[1], u"<i>%1</i> = equals the N-%2 calculation"_s.arg(letter).arg(back));
                    }
                    at = 1;
                    // A needs no earlier calculation, B one, C two and D three, each followed by a
                    // pause. For D the index thus ends at 1 + 3 * 2 = 7.
                    for (int i = 0; i < (letter == u'A' ? 0 : letter == u'B' ? 1 : letter == u'C' ? 2 : 3); ++i) {
                        shown.push_back(valueOf(textsOf(phases[std::size_t(at)]).value(0)));
                        QCOMPARE(textsOf(phases[std::size_t(at + 1)]), QStringList { QString() });
                        at += 2;
                    }
                }
                // Only the question's calculation and its pause remain: 2 phases within a block, 9
                // for the first question of D.
                QCOMPARE(qsizetype(phases.size()), at + 2);
                const QStringList calculation = textsOf(phases[std::size_t(at)]);
                // The calculation itself, its result and the variable's rule.
                QCOMPARE(calculation.size(), 3);
                const qint64 value = valueOf(calculation[0]);
                QCOMPARE(calculation[1], u"= "_s + Tests::Reasoning::Calculation::shownNumber(value));
                // Looked up before the current value is appended, so the last entry is N-1. With
                // 4, 7, 12 shown, B is compared with 12, C with 7 and D with 4.
                const qint64 wanted = letter == u'A' ? valueOfA
                                                     : shown[shown.size()
                                                         - (letter == u'B'        ? 1
                                                                 : letter == u'C' ? 2
                                                                                  : 3)];
                // Compares two booleans, so it fails both when equal values are marked "Incorrect"
                // and when different ones are marked "Correct".
                QCOMPARE(value == wanted, correctIsRight(question));
                correct += correctIsRight(question) ? 1 : 0;
                shown.push_back(value);
                // Although all 12 questions are made before the loop, each one's results stop at
                // its own calculation.
                QCOMPARE(std::vector<qint64>(question->results().begin(), question->results().end()), shown);
            }
        }
        // Of the 300 questions, between 101 and 199 must have "Correct" right. A kind that nearly
        // always gave the same answer would pass the comparisons above and fail here.
        QVERIFY2(correct > 100 && correct < 200, qPrintable(QString::number(correct)));
    }

    void drawsItsLiteralsAsMultiples_data()
    {
        QTest::addColumn<QString>("range");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("multiple");
        QTest::addColumn<QList<qint64>>("literals");
        // -20 / 5 to 20 / 5 gives the factors -4 to 4, hence nine literals with both ends
        // included.
        QTest::newRow("multiples of 5") << u"-20;20"_s << 4 << 5
                                        << QList<qint64> { -20, -15, -10, -5, 0, 5, 10, 15, 20 };
        QTest::newRow("single numbers") << u"1;9"_s << 1 << 1 << QList<qint64> { 1, 2, 3, 4, 5, 6, 7, 8, 9 };
        // Divisions round toward zero: 7 / 3 and -8 / 3 keep the multiples of 3 within the range.
        QTest::newRow("rounded toward zero") << u"-8;7"_s << 3 << 3 << QList<qint64> { -6, -3, 0, 3, 6 };
        // A count of 1 or less is a single literal.
        QTest::newRow("no literal count") << u"1;9"_s << 0 << 1 << QList<qint64> { 1, 2, 3, 4, 5, 6, 7, 8, 9 };
        QTest::newRow("a negative literal count") << u"1;9"_s << -3 << 1 << QList<qint64> { 1, 2, 3, 4, 5, 6, 7, 8, 9 };
    }

    void drawsItsLiteralsAsMultiples()
    {
        QFETCH(QString, range);
        QFETCH(int, count);
        QFETCH(int, multiple);
        QFETCH(QList<qint64>, literals);
        // A minus is U+2212 followed by a space, and one standing before a number is taken as its
        // sign. The rows with several literals have sets symmetric about 0, so either sign of a
        // literal is expected there.
        static const QRegularExpression literal(u"(\u2212 )?[0-9]+"_s);
        Test kind;
        QSet<qint64> seen;
        for (quint64 seed = 1; seed <= 20; ++seed) {
            KindRunner runner(kind, seed, parameters(u"AB"_s, range, count, multiple), 6);
            for (auto *made : runner.next(6)) {
                for (auto *phase : phasesOf(asked(made))) {
                    const QStringList texts = textsOf(phase);
                    // Two texts mark an announcement and an empty first text a pause. Neither
                    // holds a calculation, so counting their literals would give 0 and fail the
                    // comparison below.
                    if (texts.size() == 2 || texts.value(0).isEmpty())
                        continue;
                    qsizetype numbers = 0;
                    // Only the first text is searched: the result that follows it is not a literal
                    // and may lie outside the range.
                    for (const auto &match : literal.globalMatch(texts[0])) {
                        seen.insert(shownValue(match.captured()));
                        ++numbers;
                    }
                    QCOMPARE(numbers, qsizetype(std::max(count, 1)));
                }
            }
        }
        // Comparing whole sets checks both ways: no literal outside the list was drawn, and none
        // in it was missed over the 120 questions of a row.
        const QSet<qint64> expected(literals.begin(), literals.end());
        QCOMPARE(seen, expected);
    }

    // Each phase runs for its own time with fades of 256 ms, the pauses without; the answer runs for
    // its time once the phases are over.
    void timesItsPhasesAndItsAnswer()
    {
        Test kind;
        KindRunner runner(kind, 2, parameters(u"C"_s), 2);
        Question *question = asked(runner.next());
        QVERIFY(question->statementVisible());
        QVERIFY(!question->answerVisible());
        // The first question on C: its announcement, two earlier calculations and its own, each
        // calculation followed by a pause.
        const QList<qint64> durations { 5000, 3000, 500, 3000, 500, 3000, 500 };
        const auto phases = phasesOf(question);
        QCOMPARE(qsizetype(phases.size()), durations.size());
        for (qsizetype i = 0; i < durations.size(); ++i) {
            const auto *phase = phases[std::size_t(i)];
            QCOMPARE(phase->allottedTime(), durations[i]);
            const bool faded = durations[i] != 500;
            QCOMPARE(phase->fadeInAnimationDuration(), faded ? 256 : 0);
            // The fade-out ends together with the phase: it starts at 4744 ms of 5000 and at 2744
            // ms of 3000.
            QCOMPARE(phase->fadeOutAnimationStartDelay(), faded ? int(durations[i]) - 256 : 0);
            QCOMPARE(phase->fadeOutAnimationDuration(), faded ? 256 : 0);
        }
        auto *answer = dynamic_cast<Core::Answers::TimedAnswer *>(question->answer());
        QVERIFY(answer);
        QCOMPARE(answer->allottedTime(), 2000);
        QCOMPARE(answer->fadeOutAnimationStartDelay(), 2000 - 256);
    }

    void scoresOnlyTheRightChoice_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("score");
        QTest::newRow("right") << true << 1;
        QTest::newRow("wrong") << false << 0;
    }

    // The completed question shows its calculation again, with its result and the variable's rule.
    void scoresOnlyTheRightChoice()
    {
        QFETCH(bool, right);
        QFETCH(int, score);
        Test kind;
        KindRunner runner(kind, 6, parameters(u"AB"_s), 8);
        for (auto *made : runner.next(8)) {
            Question *question = asked(made);
            QVERIFY(right ? TestSupport::Candidate::answerRightly(question)
                          : TestSupport::Candidate::answerWrongly(question));
            const auto result = TestSupport::Candidate::complete(question);
            QCOMPARE(result.score, score);
            QCOMPARE(result.maxScore, 1u);
            // Completing moves back from the closing pause, the last phase, to the calculation
            // before it.
            QCOMPARE(question->sequence()->currentIndex(), phasesOf(question).size() - 2);
            const auto corrections
                = QuestionTree::collect<Core::Statements::VisibleWhenCompletedStatement>(question->sequence());
            // Counted over the whole sequence: the result and the rule of the question's own
            // calculation. The earlier calculation in B's first question adds none.
            QCOMPARE(corrections.size(), 2);
        }
    }

    void refusesWhatCannotBeAsked_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("reason");
        // Each row spoils one thing in this variant, or only the number of questions, so the
        // reason can be traced to a single cause.
        const QVariantMap valid = parameters(u"ABC"_s);
        QTest::newRow("no variables") << with(valid, u"variables"_s, QString()) << 6 << u"are not a list of letters"_s;
        QTest::newRow("not letters") << with(valid, u"variables"_s, u"A1"_s) << 6 << u"are not a list of letters"_s;
        QTest::newRow("fewer questions than letters") << valid << 2 << u"Fewer questions (2) than variables"_s;
        QTest::newRow("no question") << valid << 0 << u"Fewer questions (0)"_s;
        QTest::newRow("negative duration")
            << with(valid, u"pause_duration_ms"_s, -1) << 6 << u"pause_duration_ms of -1 ms"_s;
        // The largest qint64, given as text: adding anything to such a duration would overflow.
        QTest::newRow("huge duration") << with(valid, u"answer_duration_ms"_s, u"9223372036854775807"_s) << 6
                                       << u"answer_duration_ms of 9223372036854775807 ms"_s;
        QTest::newRow("too many literals")
            << with(valid, u"literal_count"_s, 2147483647) << 6 << u"calculation of 2147483647 literals"_s;
        QTest::newRow("reversed range") << with(valid, u"literal_value_range"_s, u"9;1"_s) << 6 << u"range 9;1"_s;
        // The full range of an int holds 2^32 numbers, more than 32 bits can count.
        QTest::newRow("huge range") << with(valid, u"literal_value_range"_s, u"-2147483648;2147483647"_s) << 6
                                    << u"range -2147483648;2147483647"_s;
        QTest::newRow("multiple 0") << with(valid, u"literal_multiple"_s, 0) << 6 << u"multiple of 0"_s;
        QTest::newRow("negative multiple") << with(valid, u"literal_multiple"_s, -5) << 6 << u"multiple of -5"_s;
        // 1 / 10 and 9 / 10 both round to 0, and 0 is not in 1;9, so no literal is left to draw.
        QTest::newRow("multiple beyond the range")
            << with(valid, u"literal_multiple"_s, 10) << 6 << u"multiple of 10 lies in 1;9"_s;
        // The smallest int has no positive counterpart in an int, so negating it would overflow.
        QTest::newRow("minimum multiple")
            << with(valid, u"literal_multiple"_s, u"-2147483648"_s) << 6 << u"multiple of -2147483648"_s;
    }

    // Three literals of 1 sum to 3, never to A = 1: every question is made, with "Incorrect" right.
    void givesTheAnswerThatHoldsWhenTheOtherCannot()
    {
        Test kind;
        KindRunner runner(kind, 5, with(parameters(u"A"_s, u"1;1"_s), u"literal_count"_s, 3), 12);
        const auto questions = runner.next(12);
        // Without this an empty list would pass, as the loop below would check nothing.
        QCOMPARE(questions.size(), std::size_t(12));
        for (auto *question : questions)
            QVERIFY(!correctIsRight(asked(question)));
    }

    void refusesWhatCannotBeAsked()
    {
        QFETCH(QVariantMap, parameters);
        QFETCH(int, questions);
        QFETCH(QString, reason);
        Test kind;
        KindRunner runner(kind, 3, parameters, quint32(questions));
        // Has to come before the question is asked for, and fails the test if no such warning
        // arrives. The reason is escaped because its parentheses, as in "Fewer questions (2)",
        // would otherwise form a group; it may match any part of the message.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(reason)));
        QCOMPARE(runner.next(), nullptr);
    }
};

// Runs on a core application without a display; a test that creates visual items would need
// QTEST_MAIN.
QTEST_GUILESS_MAIN(VariableCalculationTest)
#include "test_test.moc"
