/*
 * Checks the grid of equations without a window: what a seed draws, how far the false cells are
 * off, how ticks are scored and which grids are refused. The tests flatten the nested answers into
 * cells in reading order, then work on the text of each equation and on whether its answer is
 * verified, which here means that the equation is false. One test replays the draws on a second
 * random source of the same seed, so the order and number of draws are fixed by it as well as the
 * texts.
 */
#include "tests/reasoning/false_equations/test.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/questions/rated_timed_question.h"
#include "core/tests/random_source.h"
#include "models/test_variant.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/unexpected_warnings.h"
#include "tests/reasoning/calculation/random_expression.h"
#include "tests/reasoning/calculation_reader.h"

using namespace Qt::StringLiterals;
using Core::Answers::CompositeAnswer;
using ReasoningChecks::CalculationReader;
using ReasoningChecks::shownValue;
using Tests::Reasoning::FalseEquations::Test;
using TestSupport::KindRunner;

namespace {

// Counts go through unchecked, so that the refusal test can hand over negative and huge ones.
QVariantMap parameters(int rows, int columns)
{
    return { { u"row_count"_s, rows }, { u"column_count"_s, columns } };
}

// The cells row by row, left to right.
QList<Core::Answers::CheckableAnswer *> cells(Core::Questions::Question *question)
{
    // The first composite collected is the grid; its answers are the rows, and theirs are the
    // cells. A grid of 3 x 0 therefore still has three answers but yields no cell.
    const auto *grid
        = qobject_cast<CompositeAnswer *>(TestSupport::QuestionTree::collect<CompositeAnswer>(question).value(0));
    QList<Core::Answers::CheckableAnswer *> found;
    for (auto *row : grid->answers()) {
        for (auto *cell : qobject_cast<CompositeAnswer *>(row)->answers())
            found.append(qobject_cast<Core::Answers::CheckableAnswer *>(cell));
    }
    return found;
}

QString cellText(const Core::Answers::CheckableAnswer *cell)
{
    // The equation belongs to the cell's child; the cell itself only carries the tick.
    return qobject_cast<const Core::Answers::TextualAnswer *>(cell->childAnswer())->text();
}

} // namespace

class FalseEquationsTest : public QObject
{
    Q_OBJECT

private slots:
    // The tests compare and parse shown numbers, so the default locale is fixed to keep the
    // machine's settings out of texts formatted with it.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Each cell draws its truth, its offset, its kind of literals and its calculation in turn, in
    // reading order; a grid of no row or of empty rows draws nothing.
    void drawsTheCellsInReadingOrder_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("3 x 4") << 3 << 4;
        QTest::newRow("no row") << 0 << 3;
        QTest::newRow("no column") << 3 << 0;
    }

    void drawsTheCellsInReadingOrder()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        Test kind;
        for (quint64 seed = 1; seed <= 20; ++seed) {
            KindRunner runner(kind, seed, parameters(rows, columns), 2);
            // The twin must be asked in exactly the order the kind draws: one draw more, less or
            // out of place shifts every later cell.
            Core::Tests::RandomSource twin(seed);
            QStringList expected;
            for (int i = 0; i < rows * columns; ++i) {
                // The remainder runs from 0 to 99, so 50 to 99 make a false equation: half of the
                // values.
                const bool isFalse = twin() % 100 >= 50;
                int offset = 0;
                if (isFalse) {
                    const int d = twin.uniformInt(0, 5);
                    // Maps 0 to 5 onto -3, -2, -1, 1, 2, 3. Zero is stepped over, since it would
                    // make a false cell true: 2 gives -1 and 3 gives 1.
                    offset = d < 3 ? d - 3 : d - 2;
                }
                // 0 to 24 are 25 values in 100. Such a cell takes its literals from -10 to 10, the
                // others from -99 to 99.
                const bool small = twin() % 100 <= 24;
                const auto expression = Tests::Reasoning::Calculation::randomExpression(
                    twin, { small ? -10 : -99, small ? 10 : 99, false, small }, 3);
                // The right side is the true value moved by the offset: a value of 12 with an
                // offset of -3 is shown as 9. A true cell keeps the offset 0.
                expected.append(u"%1 = %2"_s.arg(expression->text(),
                    Tests::Reasoning::Calculation::shownNumber(qint64(expression->value()) + offset)));
            }
            Core::Questions::Question *question = runner.next();
            QStringList shown;
            for (const auto *cell : cells(question))
                shown.append(cellText(cell));
            QCOMPARE(shown, expected);
            // Rows are counted apart, because grids of 0 x 3 and 3 x 0 both give an empty list of
            // texts.
            QCOMPARE(
                qobject_cast<CompositeAnswer *>(TestSupport::QuestionTree::collect<CompositeAnswer>(question).value(0))
                    ->answers()
                    .size(),
                rows);
            // The next value agrees only if both sources stand at the same place, so the kind drew
            // nothing beyond the cells. For an empty grid this shows that it drew nothing at all.
            QCOMPARE(twin(), runner.random()());
        }
    }

    // Works back from the text: the left side is calculated, and its distance from the number on
    // the right is the offset. Forty grids of 12 give 480 equations, in which each offset has to
    // turn up.
    void falseCellsAreOffByOneToThree()
    {
        Test kind;
        // Matches digits without their sign, so the limit below holds for magnitudes: -10 is read
        // as 10.
        static const QRegularExpression number(u"[0-9]+"_s);
        QSet<qint64> offsets;
        int products = 0;
        for (quint64 seed = 1; seed <= 40; ++seed) {
            KindRunner runner(kind, seed, parameters(4, 3), 1);
            for (const auto *cell : cells(runner.next())) {
                const QStringList sides = cellText(cell).split(u" = "_s);
                QCOMPARE(sides.size(), 2);
                const auto left = CalculationReader(sides[0], {}).read();
                QVERIFY2(left, qPrintable(sides[0]));
                const qint64 offset = shownValue(sides[1]) - *left;
                // Ties the answer to the arithmetic: a cell is to be ticked exactly when its two
                // sides differ.
                QCOMPARE(cell->childAnswer()->verified(), offset != 0);
                QVERIFY(qAbs(offset) <= 3);
                offsets.insert(offset);
                // Equations with a product or a bracket are kept to small literals, none above 10
                // in magnitude.
                if (sides[0].contains(u'\u00D7') || sides[0].contains(u'(')) {
                    ++products;
                    for (const auto &match : number.globalMatch(sides[0]))
                        QVERIFY2(match.captured().toInt() <= 10, qPrintable(sides[0]));
                }
            }
        }
        QCOMPARE(offsets, (QSet<qint64> { -3, -2, -1, 0, 1, 2, 3 }));
        // Without a single product or bracket the check on literals would never have run.
        QVERIFY(products > 0);
    }

    // Uses one question for each case: all right, wrong, one tick too few and one tick too many.
    // The time is split evenly, 75000 ms each.
    void scoresTheFalseCellsTickedExactly()
    {
        Test kind;
        KindRunner runner(kind, 9, parameters(4, 3), 4);
        runner.variant()->setAllottedTimeMs(300000);
        const auto questions = runner.next(4);
        for (auto *question : questions)
            QCOMPARE(qobject_cast<Core::Questions::RatedTimedQuestion *>(question)->allottedTime(), 300000 / 4);
        QVERIFY(TestSupport::Candidate::answerRightly(questions[0]));
        const auto right = TestSupport::Candidate::complete(questions[0]);
        QVERIFY(right.score > 0);
        QVERIFY(TestSupport::Candidate::answerWrongly(questions[1]));
        QCOMPARE(TestSupport::Candidate::complete(questions[1]).score, 0);
        // One false cell left unticked, or one true cell ticked, loses the question.
        for (const bool tickTrue : { false, true }) {
            auto *question = questions[tickTrue ? 3 : 2];
            // Starting from a fully right answer leaves the one cell changed below as the sole
            // reason for the lost score.
            QVERIFY(TestSupport::Candidate::answerRightly(question));
            for (auto *cell : cells(question)) {
                // Finds the first cell to spoil. With tickTrue false it is a false equation, whose
                // tick is taken away; with tickTrue true it is a true equation, which gets a tick.
                if (cell->childAnswer()->verified() != tickTrue) {
                    cell->setCheckState(tickTrue ? Qt::Checked : Qt::Unchecked);
                    break;
                }
            }
            QCOMPARE(TestSupport::Candidate::complete(question).score, 0);
        }
    }

    void refusesWhatCannotBeAsked_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("reason");
        QTest::newRow("negative columns") << parameters(3, -1) << 5 << u"grid of 3 x -1"_s;
        QTest::newRow("negative") << parameters(-2, 3) << 5 << u"grid of -2 x 3"_s;
        QTest::newRow("too many rows") << parameters(13, 3) << 5 << u"grid of 13 x 3"_s;
        // The largest int as the column count: three rows of it no longer fit an int, so the
        // refusal has to come without trusting such a product.
        QTest::newRow("huge") << parameters(3, 2147483647) << 5 << u"grid of 3 x 2147483647"_s;
        // The grid itself is fine here; the number of questions alone is refused, with a reason of
        // its own.
        QTest::newRow("no question") << parameters(3, 3) << 0 << u"No question to share"_s;
    }

    void refusesWhatCannotBeAsked()
    {
        QFETCH(QVariantMap, parameters);
        QFETCH(int, questions);
        QFETCH(QString, reason);
        Test kind;
        KindRunner runner(kind, 3, parameters, quint32(questions));
        // Has to be announced before next() gives the warning, and the test fails if it never
        // comes. The reason is escaped to be matched as plain text.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(reason)));
        QCOMPARE(runner.next(), nullptr);
    }
};

QTEST_GUILESS_MAIN(FalseEquationsTest)
#include "test_test.moc"
