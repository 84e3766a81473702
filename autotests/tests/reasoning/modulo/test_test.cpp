/*
 * Drives the modulo kind through its questions' own calls, without a window: a test builds the
 * kind, lets a KindRunner make questions from a seed and a parameter map, and reads back the
 * boards, the pieces and the score. Pieces move by one sequence that the question expects in
 * order: start the drag, set its origin, complete it. The tests pin down how the piece count
 * grows, how boards and pieces are drawn, that the score follows the resulting board, how odd
 * drags end, and which parameters yield a warning and no question.
 */
#include "tests/reasoning/modulo/test.h"

#include <QSignalSpy>
#include <QTest>

#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/unexpected_warnings.h"
#include "tests/reasoning/modulo/question.h"

using namespace Qt::StringLiterals;
using Tests::Reasoning::Modulo::Board;
using Tests::Reasoning::Modulo::Cell;
using Tests::Reasoning::Modulo::Piece;
using Tests::Reasoning::Modulo::Question;
using Tests::Reasoning::Modulo::Test;
using TestSupport::KindRunner;

namespace {

// The size is a QVariant so that a row can pass a value no int holds, such as the largest qint64.
// The range is text, the lowest and highest piece count joined by a semicolon.
QVariantMap parameters(const QVariant &boardSize, const QString &range)
{
    return { { u"board_size"_s, boardSize }, { u"piece_count_range"_s, range } };
}

// Gives null both for a null question and for an inner question of another type. Several tests use
// the result unchecked, so there a refused variant would crash rather than fail.
Question *moduloQuestion(Core::Questions::Question *question)
{
    return question ? qobject_cast<Question *>(question->innerQuestion()) : nullptr;
}

// Slots are points with x as the column and y as the row, while setDragOrigin takes the row first,
// hence the swap: slot { 2, 0 } becomes row 0, column 2.
void lay(Question &question, Piece *piece, QPoint slot)
{
    question.startPieceDrag(piece);
    question.setDragOrigin(slot.y(), slot.x());
    question.completePieceDrag();
}

// The four cells are one walk: each but the first touches an earlier one by a side.
bool connected(const Piece &piece)
{
    // The piece must have at least one cell, since the walk starts from the first one found.
    QList<QPoint> cells;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            if (piece.cell(i, j))
                cells.append({ j, i });
        }
    }
    QList<QPoint> reached { cells.first() };
    for (int round = 0; round < 4; ++round) {
        for (const QPoint cell : cells) {
            for (const QPoint other : std::as_const(reached)) {
                if (!reached.contains(cell) && (cell - other).manhattanLength() == 1)
                    reached.append(cell);
            }
        }
    }
    // Both sizes count: a piece in two separate parts reaches fewer cells than it has, and a
    // joined piece of three or five cells fails on the number alone.
    return cells.size() == 4 && reached.size() == 4;
}

} // namespace

class ModuloTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. A test that expects a
    // warning announces it with ignoreMessage, as refusesAnImpossibleVariant does.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void growsThePieceCountOverTheInstance_data()
    {
        QTest::addColumn<QString>("range");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QList<int>>("counts");
        QTest::newRow("2;6 over 5") << u"2;6"_s << 5 << QList<int> { 2, 3, 4, 5, 6 };
        // The counts fit low + i * (high - low) / (questions - 1), rounded down: for i from 0 to
        // 5, i * 2 / 5 gives 0, 0, 0, 1, 1, 2, so the highest count comes only with the last
        // question.
        QTest::newRow("1;3 over 6") << u"1;3"_s << 6 << QList<int> { 1, 1, 1, 2, 2, 3 };
        QTest::newRow("fixed") << u"4;4"_s << 3 << QList<int> { 4, 4, 4 };
        // A single question has no later one to grow towards, and questions - 1 would be zero, so
        // the lowest count is expected.
        QTest::newRow("one question") << u"2;9"_s << 1 << QList<int> { 2 };
    }

    void growsThePieceCountOverTheInstance()
    {
        QFETCH(QString, range);
        QFETCH(int, questions);
        QFETCH(QList<int>, counts);
        Test kind;
        KindRunner runner(kind, 5, parameters(6, range), quint32(questions));
        QList<int> made;
        for (Core::Questions::Question *question : runner.next(std::size_t(questions)))
            made.append(int(moduloQuestion(question)->userPieces().size()));
        QCOMPARE(made, counts);
    }

    // The boards and pieces as drawn, over many seeds: a few negative start cells, pieces of four
    // joined cells from the origin, marked pieces from the second question on, and a target that is
    // the start with every correct copy laid on it.
    void drawsBoardsAndPiecesByTheRules()
    {
        Test kind;
        for (quint64 seed = 1; seed <= 60; ++seed) {
            // The sizes run through 5 to 8, beginning at the smallest board the kind accepts: seed
            // 3 gives 8, seed 4 gives 5.
            const quint32 size = 5 + seed % 4;
            KindRunner runner(kind, seed, parameters(size, u"2;7"_s), 4);
            for (Core::Questions::Question *made : runner.next(4)) {
                Question *question = moduloQuestion(made);
                QVERIFY(question);
                // Only the first question of the instance is exempt from marked pieces, so it is
                // told apart by its address.
                const bool first = runner.questions().front() == made;
                int negatives = 0;
                for (quint32 i = 0; i < size; ++i) {
                    for (quint32 j = 0; j < size; ++j)
                        negatives += question->startBoard().cell(i, j)->value() == Cell::Negative;
                }
                // The upper bound grows with the side, not the area: at most 6 of the 36 cells on
                // a board of 6 start negative.
                QVERIFY(negatives >= 1 && negatives <= int(size));
                QVERIFY(question->userBoard()->sameAs(question->startBoard()));

                qsizetype marked = 0;
                for (const Piece *piece : question->userPieces()) {
                    QVERIFY(connected(*piece));
                    // The shape touches the top and left edges of its 4 by 4 grid, so a piece's
                    // position is also the corner of its occupied rows and columns. The clamping
                    // test relies on this when it adds width and height to the position.
                    QCOMPARE(piece->firstRow(), 0U);
                    QCOMPARE(piece->firstCol(), 0U);
                    QVERIFY(!piece->placed());
                    int positives = 0;
                    for (const Cell *cell : piece->findChildren<Cell *>())
                        positives += cell->value() == Cell::Positive;
                    // With at most one positive cell in a piece, the sum of positives is also the
                    // number of marked pieces.
                    QVERIFY(positives <= 1);
                    marked += positives;
                }
                const qsizetype count = question->userPieces().size();
                // The half is rounded down: of five pieces, two are marked.
                QCOMPARE(marked, first ? 0 : count / 2);

                QCOMPARE(question->correctPieces().size(), count);
                for (quint32 i = 0; i < size; ++i) {
                    for (quint32 j = 0; j < size; ++j) {
                        // Signs combine by multiplication, so the order in which the copies are
                        // laid doesn't matter. A start value of -1 under two copies that both give
                        // -1 there ends as -1 again. A copy has to give 1 wherever it doesn't lie.
                        int value = question->startBoard().cell(i, j)->value();
                        for (const Piece *copy : question->correctPieces()) {
                            QVERIFY(copy->placed());
                            // The whole 4 by 4 grid of a copy fits on the board, even when its
                            // shape is narrower: on a board of 6 the corner is at most at 2.
                            QVERIFY(copy->position().x() <= int(size) - 4 && copy->position().y() <= int(size) - 4);
                            value *= copy->signAt(i, j);
                        }
                        QCOMPARE(int(question->correctBoard()->cell(i, j)->value()), value);
                    }
                }
                // The rules board has nine cells whatever the size of the question's board.
                QCOMPARE(question->rulesBoard()->findChildren<Cell *>().size(), 9);
            }
        }
    }

    // Every piece where its copy lies scores 1, as does any other placement giving the same board;
    // the board as it starts, when it differs from the target, scores 0.
    void scoresOneForTheTargetBoardOnly()
    {
        Test kind;
        KindRunner runner(kind, 29, parameters(7, u"2;5"_s), 8);
        for (Core::Questions::Question *made : runner.next(8)) {
            Question *question = moduloQuestion(made);
            QVERIFY(!question->userCanGoToNext());
            // The spy must be in place before the first piece is laid, or the count below would
            // come out short.
            QSignalSpy canGo(question, &Core::Questions::Question::userCanGoToNextChanged);
            // User pieces and correct copies are paired by index.
            for (qsizetype i = 0; i < question->userPieces().size(); ++i)
                lay(*question, question->userPieces().at(i), question->correctPieces().at(i)->position());
            // Each drop signals exactly once, even when the answer to whether the user can go on
            // stays the same, and lifting the piece adds no signal.
            QCOMPARE(canGo.count(), question->userPieces().size());
            QVERIFY(question->userCanGoToNext());
            QCOMPARE(question->score(), 1);
            QCOMPARE(question->maxScore(), 1U);
        }
        // A new runner is needed because the first one's questions already have their pieces laid
        // and would not start from an empty answer.
        KindRunner wrong(kind, 29, parameters(7, u"2;5"_s), 8);
        for (Core::Questions::Question *made : wrong.next(8)) {
            QVERIFY(TestSupport::Candidate::answerWrongly(made));
            QCOMPARE(moduloQuestion(made)->score(), 0);
        }
    }

    // Lifting a placed piece shows the board without it until it is dropped again.
    void liftingAPlacedPieceShowsTheBoardWithoutIt()
    {
        Test kind;
        KindRunner runner(kind, 3, parameters(6, u"2;2"_s), 1);
        Question *question = moduloQuestion(runner.next());
        for (qsizetype i = 0; i < 2; ++i)
            lay(*question, question->userPieces().at(i), question->correctPieces().at(i)->position());
        QVERIFY(question->userCanGoToNext());
        Piece *second = question->userPieces().at(1);
        // The drag is left open on purpose: the board is read while the piece is in the hand.
        question->startPieceDrag(second);
        QVERIFY(!question->userBoard()->sameAs(*question->correctBoard()));
        for (quint32 i = 0; i < 6; ++i) {
            // Only the first piece still counts, so each cell must be its start value times that
            // piece's sign alone.
            for (quint32 j = 0; j < 6; ++j)
                QCOMPARE(int(question->userBoard()->cell(i, j)->value()),
                    question->startBoard().cell(i, j)->value() * question->userPieces().at(0)->signAt(i, j));
        }
        // This starts the drag of a piece that is already lifted, so starting twice in a row must
        // do no harm.
        lay(*question, second, question->correctPieces().at(1)->position());
        QVERIFY(question->userCanGoToNext());
    }

    void clampsTheDragOriginInsideTheBoard_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("inside");
        // Column 2 leaves four columns on a board of 6, enough for the widest piece, so this
        // origin must come back unchanged.
        QTest::newRow("inside") << 1 << 2 << true;
        QTest::newRow("above and left") << -3 << -2 << false;
        QTest::newRow("below and right") << 40 << 40 << false;
        // The limits of int catch a clamp that does its arithmetic first: adding a piece's width
        // to the largest int overflows before any comparison.
        QTest::newRow("far negative") << std::numeric_limits<int>::min() << std::numeric_limits<int>::min() << false;
        QTest::newRow("far positive") << std::numeric_limits<int>::max() << std::numeric_limits<int>::max() << false;
    }

    void clampsTheDragOriginInsideTheBoard()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(bool, inside);
        Test kind;
        KindRunner runner(kind, 11, parameters(6, u"3;3"_s), 1);
        Question *question = moduloQuestion(runner.next());
        for (Piece *piece : question->userPieces()) {
            const int height = int(piece->actualHeight());
            const int width = int(piece->actualWidth());
            question->startPieceDrag(piece);
            question->setDragOrigin(row, col);
            int hovered = 0;
            // Four hovered cells for an origin far off the board mean that clamping happens when
            // the origin is set, not only at the drop. Pieces laid in earlier rounds must not add
            // to the count.
            for (const Cell *cell : question->userBoard()->findChildren<Cell *>())
                hovered += cell->hovered();
            QCOMPARE(hovered, 4);
            question->completePieceDrag();
            const QPoint at = piece->position();
            // The bound uses the piece's own width and height rather than its grid, so a piece two
            // columns wide may lie at column 4 of 6, further out than the correct copies go.
            QVERIFY(at.x() >= 0 && at.y() >= 0 && at.x() + width <= 6 && at.y() + height <= 6);
            if (inside)
                QCOMPARE(at, QPoint(col, row));
            for (const Cell *cell : question->userBoard()->findChildren<Cell *>())
                QVERIFY(!cell->hovered());
        }
    }

    // A drop without an origin leaves the piece where it was; the last dropped piece lies on top; a
    // piece taken off the board is no longer placed; pieces of another question are ignored.
    void dragsOnlyWhatItShould()
    {
        Test kind;
        KindRunner runner(kind, 13, parameters(6, u"3;3"_s), 2);
        const auto made = runner.next(2);
        Question *question = moduloQuestion(made[0]);
        Question *other = moduloQuestion(made[1]);
        Piece *a = question->userPieces().at(0);
        Piece *b = question->userPieces().at(1);

        question->startPieceDrag(a);
        question->completePieceDrag();
        QVERIFY(!a->placed());
        question->cancelPieceDrag();

        lay(*question, a, { 1, 1 });
        lay(*question, b, { 2, 0 });
        QVERIFY(b->z() > a->z());
        // The topmost piece has the number of pieces as its z, three here, although only two have
        // been laid.
        QCOMPARE(b->z(), 3.0);
        lay(*question, a, { 0, 2 });
        QVERIFY(a->z() > b->z());
        QCOMPARE(a->position(), QPoint(0, 2));

        // Cancelling does not put a placed piece back: it comes off the board and its position
        // returns to the default point.
        question->startPieceDrag(a);
        question->cancelPieceDrag();
        QVERIFY(!a->placed());
        QCOMPARE(a->position(), QPoint());

        Piece *foreign = other->userPieces().at(0);
        const auto signs = [question] {
            QList<int> values;
            for (const Cell *cell : question->userBoard()->findChildren<Cell *>())
                values.append(cell->value());
            return values;
        };
        const QList<int> before = signs();
        // Here all three drag calls run with a piece of the other question, and neither that piece
        // nor this board may change.
        lay(*question, foreign, { 0, 0 });
        QVERIFY(!foreign->placed());
        QCOMPARE(signs(), before);
        // Starting with null must leave no piece held. Otherwise the two calls after it could drop
        // the piece that was cancelled last.
        question->startPieceDrag(nullptr);
        question->setDragOrigin(0, 0);
        question->completePieceDrag();
        QVERIFY(!a->placed());
    }

    void refusesAnImpossibleVariant_data()
    {
        QTest::addColumn<QVariantMap>("variant");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("unreadable");
        // The messages are matched as regular expressions, so the brackets are escaped, and the
        // anchors make sure that the whole text fits.
        const QString size = u"^The board size %1 is not within \\[5, 16\\]: no question is made$"_s;
        const QString range = u"^The piece count range %1 is not within \\[1, 12\\]: no question is made$"_s;
        QTest::newRow("board of 4") << parameters(4, u"2;5"_s) << size.arg(4) << QString();
        QTest::newRow("no board") << parameters(0, u"2;5"_s) << size.arg(0) << QString();
        QTest::newRow("negative board") << parameters(-6, u"2;5"_s) << size.arg(-6) << QString();
        // This value doesn't fit in 32 bits. The warning must quote it in full, which fails if the
        // size is narrowed before it is checked.
        QTest::newRow("huge board") << parameters(std::numeric_limits<qint64>::max(), u"2;5"_s)
                                    << size.arg(std::numeric_limits<qint64>::max()) << QString();
        QTest::newRow("board of 17") << parameters(17, u"2;5"_s) << size.arg(17) << QString();
        QTest::newRow("no piece") << parameters(6, u"0;0"_s) << range.arg(u"0;0"_s) << QString();
        QTest::newRow("reversed") << parameters(6, u"5;2"_s) << range.arg(u"5;2"_s) << QString();
        QTest::newRow("too many pieces") << parameters(6, u"2;13"_s) << range.arg(u"2;13"_s) << QString();
        // The largest unsigned 32-bit number can still be read, so this row is refused by the
        // limit of 12 and not by the reader.
        QTest::newRow("huge range") << parameters(6, u"1;4294967295"_s) << range.arg(u"1;4294967295"_s) << QString();
        // Two warnings are due here: one for the text that can't be read as unsigned numbers, then
        // the refusal, which shows the negative number as 0.
        QTest::newRow("negative range") << parameters(6, u"-2;3"_s) << range.arg(u"0;3"_s)
                                        << u"is not a pair of unsigned 32-bit integers"_s;
    }

    void refusesAnImpossibleVariant()
    {
        QFETCH(QVariantMap, variant);
        QFETCH(QString, reason);
        QFETCH(QString, unreadable);
        Test kind;
        KindRunner runner(kind, 3, variant, 10);
        // Expected messages have to be announced before next() runs. Qt Test also fails the test
        // if an announced message never comes, so these lines check that the warnings are given.
        if (!unreadable.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(unreadable));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(reason));
        QCOMPARE(runner.next(), nullptr);
    }
};

QTEST_MAIN(ModuloTest)
#include "test_test.moc"
