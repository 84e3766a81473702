/*
 * Checks a question in which the missing faces of a rolled die are dragged into place and turned,
 * from the random draw to the score. Questions are built straight from a seeded random source, or
 * through a KindRunner where their place in the test matters. The helpers look a face up by its
 * content, so they rest on the six contents of a die being different. Every move goes through
 * startFaceDrag and then completeFaceDrag, and the tests read the result back from userFaces,
 * draggableFaces and the score. Faces the question laid itself stay fixed, while the pooled ones
 * are the candidate's to place.
 */
#include "tests/space/dice_pattern/test.h"

#include <QTest>

#include "core/tests/random_source.h"
#include "support/kind_runner.h"
#include "support/unexpected_warnings.h"
#include "tests/space/dice_pattern/question.h"

using namespace Qt::StringLiterals;
using Tests::Space::DicePattern::Face;
using Tests::Space::DicePattern::Question;
using Tests::Space::DicePattern::Test;
using TestSupport::KindRunner;

namespace {

// Seven names, one more than a die has faces. More than five are needed for pictures, so cutting
// this list to five falls back to letters.
const QStringList pictures { u"a.svg"_s, u"b.svg"_s, u"c.svg"_s, u"d.svg"_s, u"e.svg"_s, u"f.svg"_s, u"g.svg"_s };

// Gives null both for a null question and for one whose inner question is of another type, so
// callers check the result before using it.
Question *diceQuestion(Core::Questions::Question *question)
{
    return question ? qobject_cast<Question *>(question->innerQuestion()) : nullptr;
}

// The direction the correct face of the content lies at.
int directionOf(const Question &question, const QString &content)
{
    // The index in correctFaces is the direction itself. The first match is the only one because
    // no two faces of a die share a content; a content that is not on the die gives -1.
    for (int d = 0; d < Question::directionCount; ++d) {
        if (question.correctFaces()[d]->content() == content)
            return d;
    }
    return -1;
}

// Makes the two calls of a real drag. Whether the face ends up on the die is for the question to
// decide, so callers check userFaces or placed afterwards.
void lay(Question &question, Face *face, int direction)
{
    question.startFaceDrag(face);
    question.completeFaceDrag(direction);
}

// Every pooled face to its direction, turned as the correct face there.
void solve(Question &question)
{
    // Loops over a copy, because each laid face leaves the question's pool and would change the
    // list under the loop.
    for (Face *face : QList<Face *>(question.draggableFaces())) {
        const int d = directionOf(question, face->content());
        // Turns step by step and compares modulo a whole turn, so the loop ends even if the face's
        // angle is written differently from the correct one, such as 270 against -90.
        while (!Face::sameTurn(face->rotationDeg(), question.correctFaces()[d]->rotationDeg()))
            face->rotate();
        lay(question, face, d);
    }
}

// Counts the faces the question laid itself, marked alreadyPlaced. Faces still in the pool do not
// carry that mark.
int laidCount(const Question &question)
{
    // Directions without a face hold null, so the pointer is tested before the mark is read.
    return int(std::count_if(question.userFaces().begin(), question.userFaces().end(),
        [](const Face *face) { return face && face->alreadyPlaced(); }));
}

} // namespace

// Each private slot is a test, and one with a _data partner runs once for each row. Every test
// makes its own questions, so none depends on what another has moved.
class DicePatternTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Over many seeds: six different symbols, the letters that a turn could confuse left out, the
    // rolled die a true roll of the reference, the laid faces as the rolled die has them and never two
    // opposite ones, and the pool the other faces, unturned.
    void drawsDiceByTheRules_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<int>("laid");
        // The last column is the number of faces already on the die: 5 at difficulty 0 leaves a
        // single face to place, 2 at difficulty 4 leaves four.
        QTest::newRow("pictures, difficulty 0") << pictures << 0 << 5;
        QTest::newRow("pictures, difficulty 2") << pictures << 2 << 4;
        QTest::newRow("letters, difficulty 3") << QStringList() << 3 << 3;
        QTest::newRow("letters, difficulty 4") << QStringList() << 4 << 2;
        // Five names cannot fill six faces, so letters are expected; difficulty 7 lays two faces,
        // just as difficulty 4 does.
        QTest::newRow("five names give letters") << pictures.mid(0, 5) << 7 << 2;
    }

    void drawsDiceByTheRules()
    {
        QFETCH(QStringList, names);
        QFETCH(int, difficulty);
        QFETCH(int, laid);
        for (quint64 seed = 1; seed <= 200; ++seed) {
            Core::Tests::RandomSource random(seed);
            const Question question(random, names, difficulty);
            // Symmetrical faces are the pictures, whose turn is not scored; see the rows of
            // scoresThePlacedFaces.
            QCOMPARE(question.facesSymetrical(), names.size() > 5);
            QStringList reference;
            for (const Face *face : question.referenceFaces()) {
                QVERIFY(!reference.contains(face->content()));
                reference.append(face->content());
                // A picture has to come from the names given. A letter has to be a single capital
                // that stays readable when turned: N on its side reads as Z, and H on its side as
                // I.
                if (question.facesSymetrical())
                    QVERIFY(names.contains(face->content()));
                else
                    QVERIFY(face->content().size() == 1 && face->content().at(0).isUpper()
                        && !u"IHNOSXZ"_s.contains(face->content()));
            }
            QStringList rolled;
            for (const Face *face : question.correctFaces())
                rolled.append(face->content());
            // A roll that left the first face where it was would fail here, so the rolled die
            // never simply repeats the reference.
            QVERIFY(rolled.first() != reference.first());
            // Sorted copies show that both dice carry the same six contents. The unsorted list is
            // still needed below, where its index is a direction.
            QStringList sortedRolled = rolled;
            QStringList sortedReference = reference;
            sortedRolled.sort();
            sortedReference.sort();
            QCOMPARE(sortedRolled, sortedReference);
            // Opposite faces of the reference stand at places 0 and 2, 1 and 4, 3 and 5. Rolling a
            // die moves such a pair together, so the two contents must still be opposite on the
            // rolled one.
            for (const auto &[a, b] : { std::pair(0, 2), std::pair(1, 4), std::pair(3, 5) })
                QCOMPARE(Question::oppositeOf(directionOf(question, reference.at(a))),
                    directionOf(question, reference.at(b)));

            QCOMPARE(laidCount(question), laid);
            QList<int> laidDirections;
            for (int d = 0; d < Question::directionCount; ++d) {
                if (const Face *face = question.userFaces()[d]) {
                    QCOMPARE(face->content(), rolled.at(d));
                    QCOMPARE(face->rotationDeg(), question.correctFaces()[d]->rotationDeg());
                    QVERIFY(face->placed());
                    laidDirections.append(d);
                }
            }
            // Asked only when two faces are laid: six directions make three opposite pairs, so
            // four or five laid faces cannot avoid holding a whole pair.
            if (laid == 2)
                QVERIFY(Question::oppositeOf(laidDirections.at(0)) != laidDirections.at(1));
            QCOMPARE(question.draggableFaces().size(), 6 - laid);
            for (const Face *face : question.draggableFaces()) {
                QVERIFY(!face->placed() && !face->alreadyPlaced());
                QCOMPARE(face->rotationDeg(), 0);
                // A face is either laid or pooled, so no pooled face may belong to a direction
                // that is already filled.
                QVERIFY(!laidDirections.contains(directionOf(question, face->content())));
            }
            // Only the faces left to the candidate count: with 5 laid the maximum is 1, with 2
            // laid it is 4.
            QCOMPARE(question.maxScore(), unsigned(6 - laid));
            QCOMPARE(question.score(), 0);
            QVERIFY(!question.userCanGoToNext());
        }
    }

    // By the question's place in its round of three: 4, 3, 2 laid faces up to the middle question, and
    // 3, 2, 2 after it.
    void pullsTheDifficultyAlongTheInstance()
    {
        Test kind;
        KindRunner runner(kind, 9, QVariantMap(), 8);
        QList<int> laid;
        for (Core::Questions::Question *made : runner.next(8)) {
            const Question *question = diceQuestion(made);
            QVERIFY(question);
            laid.append(laidCount(*question));
        }
        // Eight questions make two full rounds of 4, 3, 2 and then a round that starts at 3, 2 and
        // ends before its third question.
        QCOMPARE(laid, (QList<int> { 4, 3, 2, 4, 3, 2, 3, 2 }));
    }

    void scoresThePlacedFaces_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("turnOneWrong");
        QTest::addColumn<bool>("swapTwo");
        QTest::addColumn<int>("lost");
        QTest::newRow("letters, right") << QStringList() << false << false << 0;
        QTest::newRow("letters, one a quarter turn off") << QStringList() << true << false << 1;
        QTest::newRow("letters, two swapped") << QStringList() << false << true << 2;
        QTest::newRow("pictures, turn ignored") << pictures << true << false << 0;
        // Each of the two swapped faces lies at a wrong direction, so two points go, whatever the
        // faces show.
        QTest::newRow("pictures, two swapped") << pictures << false << true << 2;
    }

    void scoresThePlacedFaces()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, turnOneWrong);
        QFETCH(bool, swapTwo);
        QFETCH(int, lost);
        for (quint64 seed = 1; seed <= 30; ++seed) {
            Core::Tests::RandomSource random(seed);
            Question question(random, names, 4);
            // Taken before solve empties the pool, so that the faces can still be reached by index
            // once they are laid.
            const QList<Face *> pool = question.draggableFaces();
            solve(question);
            QVERIFY(question.userCanGoToNext());
            QCOMPARE(question.score(), int(question.maxScore()));
            // One more step from the right turn: a letter drops the score from 4 to 3, a picture
            // keeps 4.
            if (turnOneWrong)
                pool.at(0)->rotate();
            if (swapTwo) {
                // directionOf reads the correct faces, not the laid ones, so a and b are the home
                // directions of the two faces whatever is moved next.
                const int a = directionOf(question, pool.at(0)->content());
                const int b = directionOf(question, pool.at(1)->content());
                // The first drop sends the second face back to the pool, and the second drop puts
                // it at the direction the first face has left. All four faces are on the die
                // again, two of them wrongly.
                lay(question, pool.at(0), b);
                lay(question, pool.at(1), a);
                QVERIFY(!question.isDirectionCorrectlyPlaced(a) && !question.isDirectionCorrectlyPlaced(b));
            }
            QCOMPARE(question.score(), int(question.maxScore()) - lost);
            QCOMPARE(question.maxScore(), 4U);
        }
    }

    // Turns agree modulo a whole turn, whatever their signs and sizes.
    void comparesTurnsModuloAWholeTurn_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("same");
        QTest::newRow("-90 and 270") << -90 << 270 << true;
        QTest::newRow("-90 and 630") << -90 << 630 << true;
        QTest::newRow("-450 and 270") << -450 << 270 << true;
        QTest::newRow("-720 and 0") << -720 << 0 << true;
        // -810 plus three whole turns of 360 is 270. The remainder of a negative number is
        // negative in C++, here -90, so comparing plain remainders would miss this.
        QTest::newRow("-810 and 270") << -810 << 270 << true;
        QTest::newRow("360 and 0") << 360 << 0 << true;
        QTest::newRow("90 and 0") << 90 << 0 << false;
        // -450 plus 720 is 270, half a turn away from 90.
        QTest::newRow("-450 and 90") << -450 << 90 << false;
    }

    void comparesTurnsModuloAWholeTurn()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, same);
        QCOMPARE(Face::sameTurn(first, second), same);
        QCOMPARE(Face::sameTurn(second, first), same);
    }

    // A drop onto a laid face sends that face back to the pool; the question's own faces neither move
    // nor give their place; a face taken off goes to the end of the pool; directions off the die are
    // refused.
    void dragsOnlyWhatItShould()
    {
        Core::Tests::RandomSource random(5);
        Question question(random, {}, 4);
        const QList<Face *> pool = question.draggableFaces();
        QCOMPARE(pool.size(), 4);
        // Sorts the directions into those the question filled, of which the last is kept, and the
        // four left for the candidate.
        int fixed = -1;
        QList<int> empty;
        for (int d = 0; d < Question::directionCount; ++d) {
            if (question.userFaces()[d])
                fixed = d;
            else
                empty.append(d);
        }
        Face *laidFace = question.userFaces()[fixed];

        lay(question, pool.at(0), empty.at(0));
        lay(question, pool.at(1), empty.at(0));
        QCOMPARE(question.userFaces()[empty.at(0)], pool.at(1));
        QVERIFY(!pool.at(0)->placed() && pool.at(1)->placed());
        QCOMPARE(question.draggableFaces().size(), 3);
        QCOMPARE(question.draggableFaces().last(), pool.at(0));

        lay(question, pool.at(2), fixed);
        QCOMPARE(question.userFaces()[fixed], laidFace);
        QVERIFY(question.draggableFaces().contains(pool.at(2)));
        lay(question, laidFace, empty.at(1));
        QCOMPARE(question.userFaces()[fixed], laidFace);
        QVERIFY(!question.userFaces()[empty.at(1)]);
        QCOMPARE(question.maxScore(), 4U);

        // Just below the range of 0 to 5, just above it, and the smallest int.
        for (const int outside : { -1, 6, std::numeric_limits<int>::min() }) {
            lay(question, pool.at(2), outside);
            QVERIFY(!pool.at(2)->placed());
            // A direction off the die counts as correctly placed, while an empty direction on it,
            // checked after this loop, does not.
            QVERIFY(question.isDirectionCorrectlyPlaced(outside));
        }
        QVERIFY(!question.isDirectionCorrectlyPlaced(empty.at(1)));
        question.startFaceDrag(nullptr);
        question.completeFaceDrag(empty.at(1));
        QVERIFY(!question.userFaces()[empty.at(1)]);
        question.startFaceDrag(pool.at(2));
        question.cancelFaceDrag();
        // The cancelled drag has let go of the face, so a late drop has nothing to lay.
        question.completeFaceDrag(empty.at(1));
        QVERIFY(!question.userFaces()[empty.at(1)]);

        solve(question);
        QVERIFY(question.userCanGoToNext());
        question.startFaceDrag(pool.at(3));
        // Picking a face up already takes it off the die, before any drop, so the question is
        // incomplete at once.
        QVERIFY(!question.userCanGoToNext());
        QVERIFY(!pool.at(3)->placed());
        QCOMPARE(question.draggableFaces(), QList<Face *> { pool.at(3) });
        question.cancelFaceDrag();
        // Cancelling does not put the face back at the direction it came from; it stays in the
        // pool.
        QCOMPARE(question.draggableFaces(), QList<Face *> { pool.at(3) });
    }

    void refusesAVariantOfNoQuestion()
    {
        Test kind;
        KindRunner runner(kind, 3, QVariantMap(), 0);
        // Must come before the call that warns, since init makes unexpected warnings fail the
        // test. It also fails the test if the warning never comes.
        QTest::ignoreMessage(QtWarningMsg, "No question to share the allotted time between: no question is made");
        QCOMPARE(runner.next(), nullptr);
    }
};

QTEST_MAIN(DicePatternTest)
#include "test_test.moc"
