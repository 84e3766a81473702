/*
 * Checks the matrix masks kind on its data alone, from the drawing of masks and strings up to
 * whole questions and refused variants. The larger tests read a question back from its statement
 * and answer trees: texts() flattens a matrix into cells, readUnder() follows a mask's numbers
 * over the letters, and the result is compared with what each option holds as right. Seeds are
 * fixed numbers, so a failing case can be run again. init() comes before each test and data row,
 * so a test that expects a warning has to announce it in its own body.
 */
#include "tests/reasoning/matrix_masks/test.h"

#include <algorithm>

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/questions/statements_answers_question.h"
#include "core/statements/composite_statement.h"
#include "core/statements/matrix_statement.h"
#include "core/statements/textual_statement.h"
#include "core/tests/random_source.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/unexpected_warnings.h"
#include "tests/reasoning/matrix_masks/mask.h"

using namespace Qt::StringLiterals;
using Core::Answers::CompositeAnswer;
using Core::Statements::MatrixStatement;
using Tests::Reasoning::MatrixMasks::Mask;
using Tests::Reasoning::MatrixMasks::Test;
using TestSupport::KindRunner;

namespace {

// Takes qint64 so that the refusal table can pass 1LL << 40 into the variant without cutting it to
// 32 bits first.
QVariantMap parameters(qint64 size, qint64 masks, qint64 cells, qint64 answers)
{
    return { { u"matrix_size"_s, size }, { u"mask_matrix_count"_s, masks }, { u"mask_matrix_item_count"_s, cells },
        { u"answer_count"_s, answers } };
}

// Gives the cells in the order of statements(), which the callers take as row by row: in a matrix
// of size 5, index 7 is row 1, column 2. Each cell has to be a TextualStatement, as the cast is
// used without a check.
QStringList texts(const MatrixStatement *matrix)
{
    QStringList found;
    for (const Core::Statements::Statement *cell : matrix->statements())
        found.append(qobject_cast<const Core::Statements::TextualStatement *>(cell)->text());
    return found;
}

// An option is a checkable answer around a textual one, so the text is taken from the child.
QString optionText(const Core::Answers::Answer *option)
{
    const auto *checkable = qobject_cast<const Core::Answers::CheckableAnswer *>(option);
    return qobject_cast<const Core::Answers::TextualAnswer *>(checkable->childAnswer())->text();
}

// What the candidate reads: the letters under the mask's numbers 1, 2, 3, ... in that order.
QString readUnder(const QStringList &letters, const QStringList &mask)
{
    QString reading;
    // Ends at the first number the mask lacks, so a mask without numbers reads as an empty string.
    // Cells are compared whole, which keeps 1 apart from 12. With the letters A B B A, 1 at index
    // 0 and 2 at index 3, the reading is "AA".
    for (int number = 1; mask.contains(QString::number(number)); ++number)
        reading += letters.at(mask.indexOf(QString::number(number)));
    return reading;
}

} // namespace

class MatrixMasksTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Over many seeds: as many cells as asked, in distinct columns from left to right, inside the matrix.
    void drawsMasksOfDistinctColumns()
    {
        for (quint64 seed = 1; seed <= 200; ++seed) {
            Core::Tests::RandomSource random(seed);
            // Sizes run from 2 to 9 and counts from 0 to the full size. Seed 8 gives size 2 and 8
            // % 3 = 2 cells, a full mask; seed 24 gives size 2 and no cell at all.
            const auto size = quint32(2 + seed % 8);
            const auto count = quint32(seed % (size + 1));
            const Mask mask = Tests::Reasoning::MatrixMasks::makeMask(random, size, count);
            QCOMPARE(mask.size, size);
            QCOMPARE(mask.cells.size(), std::size_t(count));
            for (std::size_t i = 0; i < mask.cells.size(); ++i) {
                // The second member is the column. Its strict rise from cell to cell also rules
                // out two cells in one column, while the first member only has to stay in range.
                QVERIFY(mask.cells[i].first < size && mask.cells[i].second < size);
                if (i > 0)
                    QVERIFY(mask.cells[i - 1].second < mask.cells[i].second);
            }
        }
    }

    // Over many seeds and shapes: the letter matrix and one matrix a mask, numbered 1 to C from the
    // leftmost numbered column on; for each mask, a labelled group of A distinct strings of which only
    // the letters under its numbers are right; choosing those scores 1 and another 0.
    void asksTheReadingOfEachMask_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("masks");
        QTest::addColumn<int>("cells");
        QTest::addColumn<int>("answers");
        QTest::newRow("two masks of four among four") << 5 << 2 << 4 << 4;
        QTest::newRow("a full row of cells") << 4 << 1 << 4 << 6;
        // A string of one letter has nothing to swap, so the other string has to come from a
        // substitution.
        QTest::newRow("one-cell masks, swaps left out") << 3 << 3 << 1 << 2;
        QTest::newRow("the reading alone") << 6 << 2 << 3 << 1;
        QTest::newRow("no string asked for, the reading alone") << 4 << 1 << 2 << 0;
        // Twelve cells bring two-digit numbers into the masks.
        QTest::newRow("the largest") << 12 << 4 << 12 << 8;
    }

    void asksTheReadingOfEachMask()
    {
        QFETCH(int, size);
        QFETCH(int, masks);
        QFETCH(int, cells);
        QFETCH(int, answers);
        // The true reading is offered whatever is asked.
        const int offeredCount = std::max(answers, 1);
        const QRegularExpression letter(u"^[A-Z]$"_s);
        for (quint64 seed = 1; seed <= 30; ++seed) {
            Test kind;
            // Two questions are drawn from one runner: the first is checked in full and answered
            // rightly, the second is only answered wrongly.
            KindRunner runner(kind, seed, parameters(size, masks, cells, answers), 2);
            auto *question = dynamic_cast<Core::Questions::StatementsAnswersQuestion *>(runner.next());
            QVERIFY(question);
            QVERIFY(question->userCanGoToNext());
            const auto *statement = qobject_cast<Core::Statements::CompositeStatement *>(question->statement());
            // The letter matrix comes first, so mask m is statement m + 1 while its group is
            // answer m.
            QCOMPARE(statement->statements().size(), masks + 1);
            const auto *outer = qobject_cast<CompositeAnswer *>(question->answer());
            QCOMPARE(outer->answers().size(), masks);
            const QStringList letters = texts(qobject_cast<MatrixStatement *>(statement->statements().front()));
            QCOMPARE(letters.size(), size * size);
            QVERIFY(std::all_of(
                letters.begin(), letters.end(), [&letter](const QString &l) { return letter.match(l).hasMatch(); }));
            for (int m = 0; m < masks; ++m) {
                const auto *maskMatrix = qobject_cast<MatrixStatement *>(statement->statements()[m + 1]);
                QCOMPARE(maskMatrix->rowCount(), std::size_t(size));
                QCOMPARE(maskMatrix->borderWidth, 2.0);
                const QStringList mask = texts(maskMatrix);
                // A blank cell holds one space, not an empty text. In a 5 x 5 mask of 4 cells this
                // leaves 21 blanks, and with the numbers found below no room for anything else.
                QCOMPARE(mask.count(u" "_s), size * size - cells);
                int lastColumn = -1;
                for (int number = 1; number <= cells; ++number) {
                    // A missing number fails here too: indexOf gives -1, -1 % size stays -1, and
                    // that is never above lastColumn, which starts at -1.
                    const int column = int(mask.indexOf(QString::number(number))) % size;
                    QVERIFY(column > lastColumn);
                    lastColumn = column;
                }
                const auto *group = qobject_cast<CompositeAnswer *>(outer->answers()[m]);
                QCOMPARE(group->label, u"Matrix %1"_s.arg(m + 1));
                QCOMPARE(group->answers().size(), offeredCount);
                QStringList offered;
                for (const Core::Answers::Answer *option : group->answers()) {
                    offered.append(optionText(option));
                    const auto *child = qobject_cast<const Core::Answers::CheckableAnswer *>(option)->childAnswer();
                    // Compared both ways: the reading has to be marked right, and every other
                    // string wrong.
                    QCOMPARE(child->verified(), offered.back() == readUnder(letters, mask));
                    QCOMPARE(offered.back().size(), cells);
                }
                // Together with the check for duplicates below, this makes the reading the single
                // right string among distinct ones.
                QCOMPARE(offered.count(readUnder(letters, mask)), 1);
                offered.removeDuplicates();
                QCOMPARE(offered.size(), offeredCount);
            }
            QVERIFY(TestSupport::Candidate::answerRightly(question));
            QCOMPARE(TestSupport::Candidate::complete(question).score, 1);
            Core::Questions::Question *wrong = runner.next();
            // With one string offered, that string is the right one, so the rows asking for 0 or 1
            // have no wrong choice to make.
            if (answers > 1 && masks > 0) {
                QVERIFY(TestSupport::Candidate::answerWrongly(wrong));
                QCOMPARE(TestSupport::Candidate::complete(wrong).score, 0);
            }
        }
    }

    // The letters A B / B A read through their diagonal give "AA". A substitution turns every A of the
    // string into the B next to it, and a swap of "AA" is "AA": "BB" is the only near miss.
    void replacesEveryOccurrenceOfALetter()
    {
        // The letters are given row by row, AB then BA, so the cells (0, 0) and (1, 1) fall on
        // indices 0 and 3, both A.
        const Mask diagonal { 2, { { 0, 0 }, { 1, 1 } } };
        for (quint64 seed = 1; seed <= 20; ++seed) {
            Core::Tests::RandomSource random(seed);
            const auto readings = Tests::Reasoning::MatrixMasks::offeredReadings(random, u"ABBA"_s, diagonal, 2);
            QVERIFY(readings);
            // The lists are compared in order: whatever the seed, the true reading stands first
            // and the near miss after it.
            QCOMPARE(*readings, (QStringList { u"AA"_s, u"BB"_s }));
        }
        Core::Tests::RandomSource random(1);
        // Three distinct strings can't be had from these letters, and the call then returns
        // nothing instead of a shorter list.
        QVERIFY(!Tests::Reasoning::MatrixMasks::offeredReadings(random, u"ABBA"_s, diagonal, 3));
    }

    // Each ends with a logged error and no question, within a second.
    void refusesVariantsThatMakeNoQuestion_data()
    {
        // The second column is a fragment of the expected warning, enough to tell which parameter
        // was refused and with what value.
        QTest::addColumn<QVariantMap>("variant");
        QTest::addColumn<QString>("warning");
        QTest::newRow("no matrix") << parameters(0, 1, 0, 1) << u"matrix_size 0"_s;
        QTest::newRow("a matrix of one letter") << parameters(1, 1, 1, 2) << u"matrix_size 1"_s;
        QTest::newRow("a negative matrix") << parameters(-4, 1, 1, 2) << u"matrix_size -4"_s;
        // The low 32 bits of this size are all zero, so a size narrowed before its check would be
        // reported as 0.
        QTest::newRow("a huge matrix") << parameters(1LL << 40, 1, 1, 2) << u"matrix_size 1099511627776"_s;
        QTest::newRow("no mask, nothing to answer") << parameters(5, 0, 2, 2) << u"mask_matrix_count 0"_s;
        QTest::newRow("negative masks") << parameters(5, -1, 2, 2) << u"mask_matrix_count -1"_s;
        // The first count beyond the four masks accepted in the largest shape above; the nine
        // strings below are likewise one more than its eight.
        QTest::newRow("too many masks") << parameters(5, 5, 2, 2) << u"mask_matrix_count 5"_s;
        // Each cell takes a column of its own, so four columns can't hold five cells.
        QTest::newRow("more cells than columns") << parameters(4, 1, 5, 2) << u"mask_matrix_item_count 5"_s;
        QTest::newRow("negative cells") << parameters(4, 1, -2, 2) << u"mask_matrix_item_count -2"_s;
        QTest::newRow("negative strings") << parameters(4, 1, 2, -1) << u"answer_count -1"_s;
        QTest::newRow("too many strings") << parameters(4, 1, 2, 9) << u"answer_count 9"_s;
        // A mask without cells has just one reading, so a second, different string doesn't exist.
        QTest::newRow("strings of no letter") << parameters(4, 1, 0, 2) << u"one reading"_s;
        // A single letter has two or three neighbours in a 2 x 2 matrix: at most three strings.
        QTest::newRow("more strings than near misses") << parameters(2, 1, 1, 4) << u"near misses"_s;
    }

    void refusesVariantsThatMakeNoQuestion()
    {
        QFETCH(QVariantMap, variant);
        QFETCH(QString, warning);
        Test kind;
        // Has to come before generate(): it lets the warning through and also fails the test if
        // the warning never appears. The fragment is escaped because it is plain text, and it may
        // match anywhere in the message.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
        KindRunner runner(kind, 9, variant, 1);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!kind.generate(runner.variant(), runner.random(), {}));
        // The limit catches a variant that is refused only after a huge matrix was built or a long
        // search for strings was made.
        QVERIFY2(timer.elapsed() < 1000, qPrintable(u"%1 ms"_s.arg(timer.elapsed())));
    }
};

QTEST_MAIN(MatrixMasksTest)
#include "test_test.moc"
