// The dice pattern as the program shows it: the kind made by its start-up hook with the pictures of
// the test pack, its questions in the pack's scene, and the faces turned by clicks and dragged onto
// the rolled die with the mouse.
#include <QQuickItem>
#include <QTest>

#include "support/find_item.h"
#include "support/kind_environment.h"
#include "support/kind_runner.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "support/unexpected_warnings.h"
#include "tests/space/dice_pattern/question.h"
#include "tests/space/dice_pattern/test.h"

using namespace Qt::StringLiterals;
using Tests::Space::DicePattern::Face;
using Tests::Space::DicePattern::Question;
using Tests::Space::DicePattern::Test;

namespace {

// How a run answers: each face where it belongs, each on the place of the next face in the pool,
// or none laid at all.
enum class Play {
    EveryFaceInItsPlace,
    EveryFaceShifted,
    NoFace,
};

// Drags the item's middle onto the target's middle in steps, as a hand would.
void drag(QQuickWindow *window, QQuickItem *from, QQuickItem *onto)
{
    // Both ends are taken before the press, since the item may move along with the mouse.
    const QPoint start = from->mapToScene(QPointF(from->width() / 2, from->height() / 2)).toPoint();
    const QPoint end = onto->mapToScene(QPointF(onto->width() / 2, onto->height() / 2)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    // Moves to a quarter, half, three quarters and the whole of the way: over 80 pixels to 20, 40,
    // 60 and 80. The last move thus ends exactly where the button is released.
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(window, start + (end - start) * step / 4);
    QTest::mouseRelease(window, Qt::LeftButton, {}, end);
}

// Finds the place on the die where a picture or letter belongs, by content and regardless of turn.
// The callers use the result as an index unchecked, so they must pass the content of a face that
// belongs to the question's die.
int directionOf(const Question &question, const QString &content)
{
    for (int d = 0; d < Question::directionCount; ++d) {
        if (question.correctFaces()[d]->content() == content)
            return d;
    }
    return -1;
}

// Items are named by the face's index in draggableFaces, so the second face is pool1. The lookup
// is repeated for each use instead of keeping the item.
QQuickItem *poolItem(QQuickItem *scene, const Question &question, const Face *face)
{
    return TestSupport::findItem(scene, u"pool%1"_s.arg(question.draggableFaces().indexOf(face)));
}

} // namespace

// Plays whole runs with real mouse events and checks the question object after each step. The kind
// is looked up once for all rows; every row makes its own runner and scene, and the helpers above
// translate between faces, directions and the named items on screen.
class QuestionSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_environment.packsRegistered());
        m_kind = m_environment.find(Test::staticUuid());
        QVERIFY(m_kind);
        // The cast holds because the kind was looked up by the id of Test itself.
        QVERIFY(static_cast<Test *>(m_kind)->imageNames().size() > 5);
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void takesThreeQuestions_data()
    {
        QTest::addColumn<Play>("play");
        QTest::addColumn<int>("score");
        // Two, three and four faces to place: pictures twice, then letters.
        QTest::newRow("every face in its place") << Play::EveryFaceInItsPlace << 9;
        QTest::newRow("every face shifted") << Play::EveryFaceShifted << 0;
        QTest::newRow("no face") << Play::NoFace << 0;
    }

    void takesThreeQuestions()
    {
        QFETCH(Play, play);
        QFETCH(int, score);
        TestSupport::KindRunner runner(*m_kind, 23, QVariantMap(), 3);
        TestSupport::SceneHost scene({ 1100, 420 });
        QVERIFY(scene.show());
        QQuickWindow *window = scene.window.get();
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *made = runner.next();
            auto *question = qobject_cast<Question *>(made->innerQuestion());
            QVERIFY(question);
            // The first two questions use pictures that need no turning, the third letters that
            // do.
            QCOMPARE(question->facesSymetrical(), i < 2);
            QQuickItem *item = scene.showQuestion(made);
            QVERIFY(item);
            // How to answer is on screen, above the dice it speaks of.
            const QQuickItem *howTo = TestSupport::findItem(item, u"howToAnswer"_s);
            QVERIFY(howTo && howTo->isVisible() && !howTo->property("text").toString().isEmpty());
            QVERIFY(howTo->y() + howTo->height()
                <= TestSupport::findItem(item, u"userDie"_s)->mapToItem(item, QPointF(0, 0)).y());
            const QList<Face *> pool = question->draggableFaces();
            for (qsizetype f = 0; f < pool.size() && play != Play::NoFace; ++f) {
                Face *face = pool.at(f);
                int d = directionOf(*question, face->content());
                // The modulo sends the last face to the place of the first: with two faces, face 0
                // goes to the place of face 1 and face 1 to that of face 0, so neither is right.
                if (play == Play::EveryFaceShifted)
                    d = directionOf(*question, pool.at((f + 1) % pool.size())->content());
                // Clicks turn the face in the pool until it stands as the place demands. A shifted
                // face gets the turn of the place it goes to, so only its content is wrong.
                while (!question->facesSymetrical()
                    && !Face::sameTurn(face->rotationDeg(), question->correctFaces()[d]->rotationDeg()))
                    clickItem(window, poolItem(item, *question, face));
                // The drag reads positions only once, at its start, so the layout has to be
                // settled by then.
                waitForLayout(window);
                drag(window, poolItem(item, *question, face), TestSupport::findItem(item, u"place%1"_s.arg(d)));
                // Compares pointers: the place must hold the very face dragged, not one that looks
                // alike.
                QCOMPARE(question->userFaces()[d], face);
            }
            if (play == Play::EveryFaceInItsPlace) {
                // Dragged off the die and back, the last face is taken off, then laid anew.
                Face *face = pool.last();
                const int d = directionOf(*question, face->content());
                QQuickItem *place = TestSupport::findItem(item, u"place%1"_s.arg(d));
                waitForLayout(window);
                // Letting go over the other die takes the face off; with one place empty the
                // question cannot be left.
                drag(window, place, TestSupport::findItem(item, u"referenceDie"_s));
                QVERIFY(!face->placed());
                QVERIFY(!question->userCanGoToNext());
                waitForLayout(window);
                // The face is back in the pool, so its item is looked up again, while the place is
                // still the same item.
                drag(window, poolItem(item, *question, face), place);
                QVERIFY(face->placed());
            }
            // Moving on asks only for every place to be filled, rightly or not, so the shifted run
            // may go on too.
            QCOMPARE(question->userCanGoToNext(), play != Play::NoFace);
            // The question is completed before its score is read.
            made->complete();
            total += question->score();
            delete item;
        }
        QCOMPARE(total, score);
    }

private:
    TestSupport::KindEnvironment m_environment;
    // Found through m_environment and not deleted here.
    Core::Tests::Test *m_kind = nullptr;
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
