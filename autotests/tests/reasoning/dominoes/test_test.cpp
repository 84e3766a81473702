/*
 * Runs the dominoes kind with fixed seeds and judges the questions it makes from what a candidate
 * would see. The helpers read the dominoes back from the image addresses of the statement and
 * answers, so the grid can be completed with the verified halves and put to the laws again. Other
 * tests cover the point where the laws run out, the moment the candidate may go on, the score, and
 * variants refused for lack of time. Warnings fail a test unless announced beforehand, so each
 * expected one is declared before the call that raises it.
 */
#include "tests/reasoning/dominoes/test.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/answers/image_answer.h"
#include "core/statements/composite_statement.h"
#include "core/statements/image_statement.h"
#include "core/statements/spoiler_statement.h"
#include "core/statements/textual_statement.h"
#include "models/test_variant.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/unexpected_warnings.h"
#include "tests/reasoning/dominoes/explanation.h"
#include "tests/reasoning/dominoes/question.h"

using namespace Qt::StringLiterals;
using namespace Tests::Reasoning::Dominoes;
using Core::Answers::CheckableAnswer;
using Core::Answers::CompositeAnswer;
using TestSupport::KindRunner;

namespace {

// Gives null both for no question and for an inner question of another type, so callers can check
// once.
Question *dominoQuestion(Core::Questions::Question *question)
{
    return question ? dynamic_cast<Question *>(question->innerQuestion()) : nullptr;
}

// Reverses the building of the image address: topNumber=6 and bottomNumber=1 give 6/1. A number
// absent from the query would read as 0, not as the blank's -1.
Domino dominoOf(const QUrl &source)
{
    const QUrlQuery query(source);
    return { query.queryItemValue(u"topNumber"_s).toInt(), query.queryItemValue(u"bottomNumber"_s).toInt() };
}

// The grid as shown, its blank cell holding (-1, -1).
Grid shownGrid(const Question &question)
{
    // The statement is nested, a composite of rows that are composites of images, so the counts
    // are set by hand and the cells filled by position.
    Grid grid;
    grid.rowCount = Grid::rows;
    grid.columnCount = Grid::columns;
    const auto &parts = qobject_cast<Core::Statements::CompositeStatement *>(question.statement())->statements();
    for (quint32 r = 0; r < Grid::rows; ++r) {
        const auto &row = qobject_cast<Core::Statements::CompositeStatement *>(parts.at(r))->statements();
        for (quint32 c = 0; c < Grid::columns; ++c)
            grid.cell(r, c) = dominoOf(qobject_cast<Core::Statements::ImageStatement *>(row.at(c))->source());
    }
    return grid;
}

QList<CheckableAnswer *> halves(const Question &question, int set)
{
    // Set 0 holds the top halves and set 1 the bottom ones. Each half is a checkable answer
    // wrapped around its image, and it is the wrapped answer that knows whether it is right.
    QList<CheckableAnswer *> found;
    const auto *sets = qobject_cast<CompositeAnswer *>(question.answer());
    for (auto *half : qobject_cast<CompositeAnswer *>(sets->answers().at(set))->answers())
        found.append(qobject_cast<CheckableAnswer *>(half));
    return found;
}

// The values of the verified halves of the set: the top halves' tops, the bottom halves' bottoms.
QList<int> rightHalves(const Question &question, int set)
{
    QList<int> right;
    for (const auto *half : halves(question, set)) {
        const Domino shown = dominoOf(qobject_cast<Core::Answers::ImageAnswer *>(half->childAnswer())->source());
        if (half->childAnswer()->verified())
            right.append(set == 0 ? shown.top : shown.bottom);
    }
    return right;
}

} // namespace

class DominoesTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // The lines follow the law, no crosswise line and no other law explains the grid, and the blank
    // cell can hold one domino only.
    void makesUnambiguousGrids()
    {
        Test kind;
        for (quint64 seed = 1; seed <= 6; ++seed) {
            KindRunner runner(kind, seed, QVariantMap {}, 12);
            // Remembers the law's id with the direction but not its parameter: adding 1 and adding
            // 2 along rows would count as a repeat, while adding along rows and then along columns
            // would not.
            QSet<std::pair<int, int>> used;
            int rotations = 0;
            for (auto *made : runner.next(12)) {
                const Question *question = dominoQuestion(made);
                QVERIFY(question);
                const Law &law = question->law();
                const ReadingDirection &direction = question->direction();
                QVERIFY(law.id() != 0);
                // The interleaved law pairs the second domino with the fourth, which a column of
                // three does not have, so it must come horizontally.
                QVERIFY(law.id() != 6 || direction.id() == 0);
                QVERIFY2(!used.contains({ law.id(), direction.id() }), qPrintable(QString::number(law.id())));
                used.insert({ law.id(), direction.id() });
                // Counted apart because the set above would accept the rotation once in each
                // direction, although it reads the same both ways.
                rotations += law.id() == 8;

                Grid grid = shownGrid(*question);
                std::vector<Cell> blank;
                for (quint32 r = 0; r < Grid::rows; ++r) {
                    for (quint32 c = 0; c < Grid::columns; ++c) {
                        // A default domino is -1/-1, the value read back from the blank's image.
                        if (grid.cell(r, c) == Domino {})
                            blank.push_back({ r, c });
                    }
                }
                QCOMPARE(blank.size(), 1u);
                const QList<int> top = rightHalves(*question, 0);
                const QList<int> bottom = rightHalves(*question, 1);
                QCOMPARE(top.size(), 1);
                QCOMPARE(bottom.size(), 1);
                // The right halves complete the grid, so the checks below also prove that the
                // answer marked right is the one the law asks for.
                grid.cell(blank[0].row, blank[0].column) = { top[0], bottom[0] };

                // The direction supplies the check for its own lines as a pointer to a member, and
                // the one for the crossing lines further down.
                QCOMPARE((law.*direction.along())(grid), Law::Followed);
                // The rotation reads both ways; any other law leaves the crosswise lines lawless.
                QVERIFY(law.id() == 8 || !someLawFollows(grid, direction.across()));
                QVERIFY(!isExplainedByAnotherLaw(grid, law));
                // The hidden cell must be among those whose domino can be deduced; in a mirrored
                // column, for instance, the middle one could be any double.
                const std::vector<Cell> candidates = missingCandidates(grid);
                QVERIFY(std::find(candidates.begin(), candidates.end(), blank[0]) != candidates.end());
                // The explanation is rebuilt from the completed grid, since its working shows the
                // values of the missing domino.
                QCOMPARE(qobject_cast<Core::Statements::TextualStatement *>(question->explanation()->statementToSpoil())
                             ->text(),
                    explanation(direction, law, grid, blank[0]));
            }
            QVERIFY(rotations <= 1);
        }
    }

    // At most 8 laws read horizontally and 7 vertically, the rotation once: 14 questions.
    void endsOnceEveryLawIsSpent()
    {
        Test kind;
        // The variant asks for 20 questions, more than the laws allow, so the end comes from the
        // laws and not from the count.
        KindRunner runner(kind, 5, QVariantMap {}, 20);
        QCOMPARE(runner.next(14).size(), 14u);
        // Must come before the call: the warning would otherwise fail the test, and the test also
        // fails if it is never raised.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Every domino law has been used"_s));
        QCOMPARE(runner.next(), nullptr);
    }

    void goesOnOnceBothHalvesAreChosen()
    {
        Test kind;
        KindRunner runner(kind, 3, QVariantMap {}, 2);
        Question *question = dominoQuestion(runner.next());
        QSignalSpy changes(question, &Core::Questions::Question::userCanGoToNextChanged);
        QVERIFY(!question->userCanGoToNext());
        // The bottom half is chosen first to show that the order is free; one half alone,
        // whichever set it is from, must not let the candidate go on.
        halves(*question, 1).at(2)->setCheckState(Qt::Checked);
        QVERIFY(!question->userCanGoToNext());
        halves(*question, 0).at(5)->setCheckState(Qt::Checked);
        QVERIFY(question->userCanGoToNext());
        // A minimum, so further notifications are accepted.
        QVERIFY(changes.size() >= 2);
    }

    void scoresBothRightHalves()
    {
        Test kind;
        KindRunner runner(kind, 7, QVariantMap {}, 3);
        // 90000 ms over three questions leaves 30 seconds for each.
        runner.variant()->setAllottedTimeMs(90000);
        const auto made = runner.next(3);
        QCOMPARE(made.size(), 3u);
        QVERIFY(TestSupport::Candidate::answerRightly(made[0]));
        QVERIFY(TestSupport::Candidate::complete(made[0]).score > 0);
        // The inner question scores 1 for a right answer, while the completed question has a score
        // of its own that must merely be positive.
        QCOMPARE(made[0]->innerQuestion()->score(), 1);
        QVERIFY(TestSupport::Candidate::answerWrongly(made[1]));
        QCOMPARE(TestSupport::Candidate::complete(made[1]).score, 0);
        // A right top over a wrong bottom is wrong.
        QVERIFY(TestSupport::Candidate::answerRightly(made[2]));
        const Question *question = dominoQuestion(made[2]);
        // Ticks the first wrong bottom half after a right answer: the one at place 0, or at place
        // 1 if the first is right. The break keeps it to one wrong choice.
        for (auto *half : halves(*question, 1)) {
            if (!half->childAnswer()->verified()) {
                half->setCheckState(Qt::Checked);
                break;
            }
        }
        QCOMPARE(TestSupport::Candidate::complete(made[2]).score, 0);
        // The two halves are worth a single point together, so there is no half mark for a right
        // top.
        QCOMPARE(made[2]->innerQuestion()->maxScore(), 1u);
    }

    void refusesVariantsWithoutTime_data()
    {
        QTest::addColumn<int>("questions");
        QTest::addColumn<qint64>("allotted");
        QTest::newRow("no question") << 0 << qint64(60000);
        QTest::newRow("negative time") << 5 << qint64(-1);
        // The opposite of this value does not fit in 64 bits, which makes it the edge case for any
        // change of sign.
        QTest::newRow("most negative time") << 5 << std::numeric_limits<qint64>::min();
    }

    void refusesVariantsWithoutTime()
    {
        QFETCH(int, questions);
        QFETCH(qint64, allotted);
        Test kind;
        // The count is cast because the runner takes it unsigned; with 0 questions there is
        // nothing to share the time between.
        KindRunner runner(kind, 3, QVariantMap {}, quint32(questions));
        runner.variant()->setAllottedTimeMs(allotted);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"No time per question"_s));
        QCOMPARE(runner.next(), nullptr);
    }
};

// The images are known by their addresses and never drawn, so the tests run without a graphical
// application.
QTEST_GUILESS_MAIN(DominoesTest)
#include "test_test.moc"
