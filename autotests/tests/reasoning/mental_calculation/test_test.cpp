/*
 * Checks the mental calculation kind by reading its questions back and working out the results a
 * second time. CalculationReader evaluates the text shown, and the value is compared with the
 * typed answer, the solved letters or the intervals held as right. Level 1 asks for a typed
 * result, level 2 for a letter of an equation system, level 3 for the narrowest interval around
 * the result and level 4 for all intervals that hold it. The locale is set once before the first
 * test, since numbers and an English option text are compared.
 */
#include "tests/reasoning/mental_calculation/test.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/answers/input_answer.h"
#include "core/answers/textual_answer.h"
#include "core/questions/question.h"
#include "core/statements/textual_statement.h"
#include "core/statements/visible_when_completed_statement.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/unexpected_warnings.h"
#include "tests/reasoning/calculation_reader.h"

using namespace Qt::StringLiterals;
using Core::Statements::TextualStatement;
using ReasoningChecks::CalculationReader;
using ReasoningChecks::shownValue;
using Tests::Reasoning::MentalCalculation::Test;
using TestSupport::KindRunner;
using TestSupport::QuestionTree;

namespace {

// The range is text in the form low;high, and askForDFrom counts questions from 1. Level 2 is
// built with a literalCount of 0, which the calculation levels refuse.
QVariantMap parameters(int level, int literalCount = 4, const QString &range = u"-10;10"_s, bool products = true,
    bool endWithProduct = false, int askForDFrom = 3)
{
    return { { u"level"_s, level }, { u"literal_count"_s, literalCount }, { u"literal_value_range"_s, range },
        { u"ask_for_d_from"_s, askForDFrom }, { u"generate_multiplications"_s, products },
        { u"end_with_multiplication"_s, endWithProduct } };
}

// The role tells the parts of a question apart: Lead holds the calculation or the equations,
// Normal the solution of a system.
QList<TextualStatement *> texts(Core::Questions::Question *question, TextualStatement::Role role)
{
    QList<TextualStatement *> found;
    for (auto *text : QuestionTree::collect<TextualStatement>(question)) {
        if (text->role() == role)
            found.append(text);
    }
    return found;
}

qint64 calculationValue(Core::Questions::Question *question)
{
    const auto leads = texts(question, TextualStatement::Lead);
    // The helper returns a value, so QVERIFY, which returns nothing on failure, can't be used
    // here; qFatal ends the whole run instead.
    if (leads.size() != 1)
        qFatal("a calculation question shows one calculation");
    // No letter has a value here, so the calculation has to consist of numbers alone.
    const auto value = CalculationReader(leads[0]->text(), {}).read();
    if (!value)
        qFatal("the calculation does not read back");
    return *value;
}

// Reads a text such as "[4; 9]" as the pair 4 and 9. Any other text ends the run, so the closing
// option in words must not be passed in.
std::pair<qint64, qint64> interval(const QString &text)
{
    static const QRegularExpression bounds(u"^\\[(.+); (.+)\\]$"_s);
    const auto match = bounds.match(text);
    if (!match.hasMatch())
        qFatal("not an interval");
    return { shownValue(match.captured(1)), shownValue(match.captured(2)) };
}

// Takes the first group collected, or null if the question has none.
Core::Answers::CompositeAnswer *choices(Core::Questions::Question *question)
{
    return QuestionTree::collect<Core::Answers::CompositeAnswer>(question).value(0);
}

QString optionText(Core::Answers::Answer *option)
{
    return qobject_cast<Core::Answers::TextualAnswer *>(
        qobject_cast<Core::Answers::CheckableAnswer *>(option)->childAnswer())
        ->text();
}

// Tells whether the option is right, not whether it is checked: that is held by the child, the
// check state by the wrapper.
bool optionVerified(Core::Answers::Answer *option)
{
    return qobject_cast<Core::Answers::CheckableAnswer *>(option)->childAnswer()->verified();
}

} // namespace

class MentalCalculationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void typedResultIsTheCalculationsValue_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::newRow("sums and products") << parameters(1, 5);
        // Asks for a product at the end while products elsewhere are switched off; the two flags
        // are set apart.
        QTest::newRow("ending with a product") << parameters(1, 4, u"-9;9"_s, false, true);
        QTest::newRow("positive range") << parameters(1, 3, u"1;50"_s);
        QTest::newRow("one literal") << parameters(1, 1);
    }

    void typedResultIsTheCalculationsValue()
    {
        QFETCH(QVariantMap, parameters);
        Test kind;
        for (quint64 seed = 1; seed <= 40; ++seed) {
            KindRunner runner(kind, seed, parameters, 3);
            for (Core::Questions::Question *question : runner.next(3)) {
                const auto inputs = QuestionTree::collect<Core::Answers::InputAnswer>(question);
                // The answer list has to hold this one spelling and no other.
                QCOMPARE(inputs.size(), 1);
                // Typed in ASCII, while the calculation shows U+2212.
                QCOMPARE(inputs[0]->trueAnswers(), QStringList { QString::number(calculationValue(question)) });
                QVERIFY(!question->completeOnLeave());
                QVERIFY(question->userCanGoToPrevious());
            }
        }
    }

    // Each line reads back to its value with the values of the letters shown at the end, the last
    // line defines the letter asked for, and D is asked from the third question on.
    void equationSystemsHoldTogether()
    {
        Test kind;
        static const QRegularExpression solution(u"([A-D]) = ([^;]+)"_s);
        for (quint64 seed = 1; seed <= 30; ++seed) {
            // Even seeds ask for a system ending with a product, odd ones don't. Four questions
            // cover both sides of the change from C to D.
            KindRunner runner(kind, seed, parameters(2, 0, u"-10;10"_s, true, seed % 2 == 0, 3), 4);
            int number = 0;
            for (Core::Questions::Question *question : runner.next(4)) {
                ++number;
                const auto shown = texts(question, TextualStatement::Normal);
                QCOMPARE(shown.size(), 1);
                QHash<QChar, qint64> values;
                // The tags are taken out first, as the pattern wants the letter right before " =
                // ". From "A = 3; B = 5; C = 8" it takes three pairs, each value ending at the
                // semicolon.
                for (const auto &match :
                    solution.globalMatch(QString(shown[0]->text()).remove(u"<i>"_s).remove(u"</i>"_s)))
                    values.insert(match.captured(1).front(), shownValue(match.captured(2)));
                // Questions 1 and 2 have three letters and three lines and ask for C; from
                // question 3 on there are four of each and D is asked.
                const QChar asked = number < 3 ? u'C' : u'D';
                QCOMPARE(values.size(), number < 3 ? 3 : 4);
                const auto lines = texts(question, TextualStatement::Lead);
                QCOMPARE(lines.size(), number < 3 ? 3 : 4);
                for (const auto *line : lines) {
                    const QStringList sides = QString(line->text()).remove(u"<i>"_s).remove(u"</i>"_s).split(u" = "_s);
                    QCOMPARE(sides.size(), 2);
                    // A line has to mention A unless it is the one that defines the letter asked
                    // for.
                    QVERIFY2(line->text().contains(u"<i>A</i>"_s) || sides[0] == asked, qPrintable(line->text()));
                    const auto left = CalculationReader(sides[0], values).read();
                    const auto right = CalculationReader(sides[1], values).read();
                    // Both sides are evaluated with the solved values, so a line fails if it can't
                    // be read as well as if its sides differ.
                    QVERIFY2(left && right && *left == *right, qPrintable(line->text()));
                }
                QVERIFY(lines.last()->text().startsWith(u"<i>%1</i> = "_s.arg(asked)));
                const auto inputs = QuestionTree::collect<Core::Answers::InputAnswer>(question);
                QCOMPARE(inputs[0]->trueAnswers(), QStringList { QString::number(values.value(asked)) });
            }
        }
    }

    void narrowestIntervalIsTheOneRight()
    {
        Test kind;
        for (quint64 seed = 1; seed <= 60; ++seed) {
            KindRunner runner(kind, seed, parameters(3, 5), 2);
            for (Core::Questions::Question *question : runner.next(2)) {
                const qint64 v = calculationValue(question);
                auto *answer = choices(question);
                QCOMPARE(answer->selectionPolicy(), Core::Answers::CompositeAnswer::SingleChoice);
                QCOMPARE(answer->answers().size(), 7);
                // Starts at the largest value so that the first interval that holds the result
                // replaces it.
                qint64 narrowest = std::numeric_limits<qint64>::max();
                QSet<qint64> widths;
                for (auto *option : answer->answers()) {
                    const auto [low, high] = interval(optionText(option));
                    if (low <= v && v <= high) {
                        // Two holding intervals of equal width could tie for the narrowest,
                        // leaving no single right choice. Widths of intervals that miss the result
                        // may repeat.
                        QVERIFY2(!widths.contains(high - low), "two holding intervals of one width");
                        widths.insert(high - low);
                        narrowest = std::min(narrowest, high - low);
                    }
                }
                // With only one holding interval, finding any that holds would be enough and the
                // width would never matter.
                QVERIFY2(widths.size() >= 2, "fewer than two holding intervals");
                int right = 0;
                // A second pass is needed because the narrowest width is known only after all
                // options were read. For a result of 12, [10; 15] and [8; 20] both hold, with
                // widths 5 and 12, and only the first may be right.
                for (auto *option : answer->answers()) {
                    const auto [low, high] = interval(optionText(option));
                    const bool isNarrowest = low <= v && v <= high && high - low == narrowest;
                    QCOMPARE(optionVerified(option), isNarrowest);
                    right += isNarrowest ? 1 : 0;
                }
                QCOMPARE(right, 1);
            }
        }
    }

    void everyHoldingIntervalIsRight()
    {
        Test kind;
        // Remembers whether a question without a holding interval came up, so that the run can't
        // pass without having met that case.
        bool sawNone = false;
        for (quint64 seed = 1; seed <= 200; ++seed) {
            KindRunner runner(kind, seed, parameters(4, 4, u"1;12"_s, false, true), 1);
            Core::Questions::Question *question = runner.next();
            const qint64 v = calculationValue(question);
            auto *answer = choices(question);
            QCOMPARE(answer->selectionPolicy(), Core::Answers::CompositeAnswer::MultipleChoice);
            const auto options = answer->answers();
            // The count includes the closing option, so there are one to seven intervals.
            QVERIFY(options.size() >= 2 && options.size() <= 8);
            bool anyHolds = false;
            // Stops before the last option, which is a sentence and would make interval() end the
            // run.
            for (qsizetype i = 0; i + 1 < options.size(); ++i) {
                const auto [low, high] = interval(optionText(options[i]));
                const bool holds = low <= v && v <= high;
                QCOMPARE(optionVerified(options[i]), holds);
                anyHolds = anyHolds || holds;
            }
            QCOMPARE(optionText(options.last()), u"No answer is correct"_s);
            // The closing option is right exactly when no interval before it holds the result.
            QCOMPARE(optionVerified(options.last()), !anyHolds);
            sawNone = sawNone || !anyHolds;
        }
        QVERIFY(sawNone);
    }

    void scoresOneOnlyWhenExactlyRight_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("typed result") << 1;
        QTest::newRow("equation system") << 2;
        QTest::newRow("narrowest interval") << 3;
        QTest::newRow("holding intervals") << 4;
    }

    void scoresOneOnlyWhenExactlyRight()
    {
        QFETCH(int, level);
        Test kind;
        for (const bool right : { true, false }) {
            // Each pass starts a new runner from the same seed. Five questions let the equation
            // system ask for C twice and for D three times.
            KindRunner runner(kind, 23, parameters(level), 5);
            for (Core::Questions::Question *question : runner.next(5)) {
                QVERIFY(right ? TestSupport::Candidate::answerRightly(question)
                              : TestSupport::Candidate::answerWrongly(question));
                const auto result = TestSupport::Candidate::complete(question);
                QCOMPARE(result.score, right ? 1 : 0);
                QCOMPARE(result.maxScore, 1U);
            }
        }
    }

    void typedResultMustBeExact_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("score");
        QTest::newRow("the result") << u"-12"_s << 1;
        // The minus sign as it is shown is not accepted as typed, and neither is the space after
        // it.
        QTest::newRow("with the shown minus") << u"\u2212 12"_s << 0;
        // The input is not trimmed: a trailing space alone costs the point.
        QTest::newRow("with a space") << u"-12 "_s << 0;
        QTest::newRow("another number") << u"12"_s << 0;
    }

    void typedResultMustBeExact()
    {
        QFETCH(QString, typed);
        QFETCH(int, score);
        Test kind;
        // A calculation of one literal −12.
        KindRunner runner(kind, 1, parameters(1, 1, u"-12;-12"_s), 1);
        Core::Questions::Question *question = runner.next();
        // The range -12;-12 leaves one possible literal, so the result is known beforehand. The
        // input has to be set before the question is completed, which gives the score.
        QuestionTree::collect<Core::Answers::InputAnswer>(question).value(0)->setUserInput(typed);
        QCOMPARE(TestSupport::Candidate::complete(question).score, score);
    }

    void refusesWhatCannotBeAsked_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        // A fragment of the warning, so each row proves that the refusal came from its own cause
        // and not from another check.
        QTest::addColumn<QString>("reason");
        QTest::newRow("level 0") << parameters(0) << u"level 0 is none of 1 to 4"_s;
        QTest::newRow("level 5") << parameters(5) << u"level 5 is none of 1 to 4"_s;
        QTest::newRow("negative level") << parameters(-1) << u"level -1 is none"_s;
        QTest::newRow("no literal") << parameters(1, 0) << u"calculation of 0 literals"_s;
        QTest::newRow("negative count") << parameters(3, -3) << u"calculation of -3 literals"_s;
        // Two literals ending with a product leave nothing before that product.
        QTest::newRow("a product alone") << parameters(4, 2, u"1;9"_s, true, true) << u"ending with a product cannot"_s;
        // One more than the highest count accepted; the huge count below has to meet the same
        // limit.
        QTest::newRow("too many literals") << parameters(1, 13) << u"13 literals is beyond 12"_s;
        QTest::newRow("huge count") << parameters(3, 2147483647) << u"2147483647 literals is beyond"_s;
        QTest::newRow("reversed range") << parameters(1, 3, u"9;1"_s) << u"9;1 is reversed"_s;
        // The span of these bounds doesn't fit in 32 bits.
        QTest::newRow("huge range") << parameters(3, 3, u"-2147483648;2147483647"_s) << u"goes beyond 10000"_s;
        QTest::newRow("system, reversed range") << parameters(2, 0, u"5;-5"_s) << u"5;-5 is reversed"_s;
        // Three literals from 5000 up never make an equation of at most 100.
        QTest::newRow("system out of reach")
            << parameters(2, 0, u"5000;6000"_s) << u"passed its checks in 1000 draws"_s;
    }

    void refusesWhatCannotBeAsked()
    {
        QFETCH(QVariantMap, parameters);
        QFETCH(QString, reason);
        Test kind;
        KindRunner runner(kind, 3, parameters, 4);
        // Announced before next() draws the question. A run without this warning fails even if no
        // question comes out.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(reason)));
        QCOMPARE(runner.next(), nullptr);
    }
};

// Questions are read and answered as objects, so no window system is needed.
QTEST_GUILESS_MAIN(MentalCalculationTest)
#include "test_test.moc"
