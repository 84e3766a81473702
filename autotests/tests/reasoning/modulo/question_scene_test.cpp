// The modulo board as the program shows it: the kind made by its start-up hook, its questions in the
// test pack's scene, and the pieces dragged onto the board with the mouse.
#include <QQuickItem>
#include <QTest>

#include "support/find_item.h"
#include "support/kind_scene_test.h"
#include "support/kind_runner.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "tests/reasoning/modulo/question.h"
#include "tests/reasoning/modulo/test.h"

using namespace Qt::StringLiterals;
using Tests::Reasoning::Modulo::Piece;
using Tests::Reasoning::Modulo::Question;
using Tests::Reasoning::Modulo::Test;

namespace {

enum class Play {
    EveryPieceInItsPlace,
    EveryPieceOnTheCorner,
    NoPiece,
};

constexpr double cellSize = 26;

// Drags the piece by one of its cells to the board slot (row, col) of its top-left slot, in steps as a
// hand would; a slot past the board drops it off the board.
void drag(QQuickWindow *window, QQuickItem *pieceItem, QQuickItem *board, const Piece &piece, QPoint slot)
{
    QPoint held;
    for (int i = 0; i < 16 && held.isNull(); ++i) {
        if (piece.cell(i / 4, i % 4))
            held = QPoint(i % 4, i / 4) + QPoint(1, 1);
    }
    const QPointF grip = (QPointF(held) - QPointF(0.5, 0.5)) * cellSize;
    const QPoint from = pieceItem->mapToScene(grip).toPoint();
    const QPoint to = board->mapToScene(QPointF(slot.x() * cellSize, slot.y() * cellSize) + grip).toPoint();
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(window, from + (to - from) * step / 4);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
}

} // namespace

class QuestionSceneTest : public TestSupport::KindSceneTest
{
    Q_OBJECT

public:
    QuestionSceneTest()
        : KindSceneTest(Test::staticUuid())
    { }

private slots:
    void takesThreeQuestions_data()
    {
        QTest::addColumn<Play>("play");
        QTest::addColumn<int>("score");
        QTest::newRow("every piece in its place") << Play::EveryPieceInItsPlace << 3;
        QTest::newRow("every piece on the corner") << Play::EveryPieceOnTheCorner << 0;
        QTest::newRow("no piece") << Play::NoPiece << 0;
    }

    void takesThreeQuestions()
    {
        QFETCH(Play, play);
        QFETCH(int, score);
        const QVariantMap parameters { { u"board_size"_s, 6 }, { u"piece_count_range"_s, u"2;3"_s } };
        TestSupport::KindRunner runner(*m_kind, 41, parameters, 3);
        TestSupport::SceneHost scene({ 900, 520 });
        QVERIFY(scene.show());
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *made = runner.next();
            auto *question = qobject_cast<Question *>(made->innerQuestion());
            QVERIFY(question);
            QQuickItem *item = scene.showQuestion(made);
            QVERIFY(item);
            QQuickItem *board = TestSupport::findItem(item, u"userBoard"_s);
            QVERIFY(board);
            for (qsizetype p = 0; p < question->userPieces().size(); ++p) {
                if (play == Play::NoPiece)
                    break;
                const Piece &piece = *question->userPieces().at(p);
                const QPoint slot
                    = play == Play::EveryPieceInItsPlace ? question->correctPieces().at(p)->position() : QPoint();
                waitForLayout(scene.window.get());
                drag(scene.window.get(), TestSupport::findItem(item, u"piece%1"_s.arg(p)), board, piece, slot);
                QVERIFY(piece.placed());
                QCOMPARE(piece.position(), slot);
            }
            if (play != Play::NoPiece) {
                // Dragged off the board and back again, the last piece is taken off, then laid anew.
                const qsizetype last = question->userPieces().size() - 1;
                const Piece &piece = *question->userPieces().at(last);
                const QPoint slot = piece.position();
                waitForLayout(scene.window.get());
                QQuickItem *pieceItem = TestSupport::findItem(item, u"piece%1"_s.arg(last));
                drag(scene.window.get(), pieceItem, board, piece, { 0, 10 });
                QVERIFY(!piece.placed());
                waitForLayout(scene.window.get());
                drag(scene.window.get(), pieceItem, board, piece, slot);
                QCOMPARE(piece.position(), slot);
            }
            QCOMPARE(question->userCanGoToNext(), play == Play::EveryPieceInItsPlace);
            made->complete();
            total += question->score();
            delete item;
        }
        QCOMPARE(total, score);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
