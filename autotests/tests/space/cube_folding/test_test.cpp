/*
 * Generates cube folding questions from many fixed seeds and checks their structure instead of
 * comparing them with stored pictures. For each seed a runner yields a question, whose net and
 * cube answers are collected from its tree. The net is checked by walking its cells and by turning
 * its painted cells upright, the wrong cubes by reducing each cube to six dot patterns and
 * comparing those. The remaining tests drive the net search into dead ends, score answers and pass
 * unusable cube counts. Everything rests on one numbering of faces and edges, shared by the
 * helpers at the top.
 */
#include "tests/space/cube_folding/test.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <numeric>
#include <set>

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include "core/design_feed.h"
#include "core/questions/question.h"
#include "core/tests/random_source.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/unexpected_warnings.h"
#include "tests/space/cube_folding/face_filling.h"
#include "tests/space/cube_folding/net_statement.h"
#include "tests/space/cube_view/cube_view_answer.h"

using namespace Qt::StringLiterals;
using Tests::Space::CubeViewAnswer;
using Tests::Space::CubeFolding::FaceFilling;
using Tests::Space::CubeFolding::NetCell;
using Tests::Space::CubeFolding::NetStatement;
using Tests::Space::CubeFolding::Test;
using TestSupport::KindRunner;
using TestSupport::QuestionTree;

namespace {

using Dots = FaceFilling::Dots;
using Cube = std::array<Dots, 6>;
// The faces a viewer can tell cubes apart by. A difference on another face does not count as a
// wrong cube looking wrong.
constexpr std::array<int, 3> visible = { 0, 1, 5 };
// Screen directions clockwise from up, with y growing downwards: 0 up, 1 right, 2 down, 3 left.
// The opposite of a direction is therefore direction + 2, modulo 4.
constexpr std::array<QPoint, 4> steps = { { { 0, -1 }, { 1, 0 }, { 0, 1 }, { -1, 0 } } };

// The count is a QVariant so that the refusal test can also pass text.
QVariantMap cubes(const QVariant &count)
{
    return { { u"answer_count"_s, count }, { u"face_filling"_s, u"dots"_s } };
}

// Files each pattern under the painter's own face number, so the order of the list does not
// matter. The cast is unchecked: each painter must be a FaceFilling, which is why cubes() asks for
// dots.
Cube cubeOf(const CubeViewAnswer *answer)
{
    Cube cube;
    for (const auto &painter : *answer->faces)
        cube[std::size_t(painter->face)] = static_cast<const FaceFilling *>(painter.get())->dots;
    return cube;
}

// The edge of the cell's picture that faces the screen direction.
int edgeToward(const NetCell &cell, int direction)
{
    // Rotation counts anticlockwise: at 90 the picture's right edge points up, so direction 0
    // gives edge 1. The added 4 keeps negative rotations in range: direction 0 at -90 gives -1,
    // then 3.
    return (((direction + cell.rotation / 90) % 4) + 4) % 4;
}

// The ground is transparent, as in the image the whole net is painted on, so unpainted pixels
// agree in both.
QImage painted(int side, const std::function<void(QPainter &)> &paint)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter);
    return image;
}

// The square image turned clockwise by quarter turns.
QImage turnedClockwise(const QImage &image, int quarterTurns)
{
    // Works for square images only, since width serves as both sides.
    QImage turned = image;
    const int side = image.width();
    // Brings any number of turns into 0 to 3, so -1 becomes three clockwise turns.
    for (int turn = 0; turn < ((quarterTurns % 4) + 4) % 4; ++turn) {
        // Keeps the pixels from before this turn; reading from the image being written would pick
        // up pixels already moved.
        const QImage from = turned;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x)
                turned.setPixel(side - 1 - y, x, from.pixel(x, y));
        }
    }
    return turned;
}

// Counts pixels whose greys lie more than 96 apart, so slight differences in edge smoothing pass.
// Alpha is ignored, and b must be at least as large as a.
int differingPixels(const QImage &a, const QImage &b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            differing += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 96;
    }
    return differing;
}

// Takes copies because it sorts them. Repeated patterns must occur equally often in both, and the
// order by number serves only to line the patterns up.
bool isPermutationOf(Cube a, Cube b)
{
    const auto less = [](const Dots &x, const Dots &y) { return x.to_ulong() < y.to_ulong(); };
    std::sort(a.begin(), a.end(), less);
    std::sort(b.begin(), b.end(), less);
    return a == b;
}

// Whether wrong differs from right on one or two visible faces, each by change, and nowhere else.
template <typename Change> bool changedOnVisibleFaces(const Cube &right, const Cube &wrong, Change change)
{
    int changed = 0;
    for (int face = 0; face < 6; ++face) {
        const bool isVisible = std::find(visible.begin(), visible.end(), face) != visible.end();
        // Equal faces are passed over before change is asked, so a turn or mirror that leaves a
        // symmetric pattern as it was does not count as a change.
        if (wrong[std::size_t(face)] == right[std::size_t(face)])
            continue;
        if (!isVisible || !change(right[std::size_t(face)], wrong[std::size_t(face)]))
            return false;
        ++changed;
    }
    // Zero would mean the same cube, and three would mean that no visible face was left as it was.
    return changed >= 1 && changed <= 2;
}

// Identical cubes also pass here; the test rules them out beforehand by requiring a visible
// difference.
bool isSwap(const Cube &right, const Cube &wrong)
{
    return isPermutationOf(right, wrong);
}

// A quarter turn either way is accepted. A half turn fails unless the pattern's symmetry makes it
// look like a quarter turn.
bool isTurn(const Cube &right, const Cube &wrong)
{
    return changedOnVisibleFaces(right, wrong, [](const Dots &a, const Dots &b) {
        return FaceFilling::turned(a, true) == b || FaceFilling::turned(a, false) == b;
    });
}

bool isMirror(const Cube &right, const Cube &wrong)
{
    return changedOnVisibleFaces(right, wrong, [](const Dots &a, const Dots &b) {
        return FaceFilling::mirrored(a, true) == b || FaceFilling::mirrored(a, false) == b;
    });
}

} // namespace

class CubeFoldingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Core::DesignFeed::setForegroundColor(Qt::black);
        Core::DesignFeed::setBackgroundColor(Qt::white);
    }

    // Runs before each test function and each data row, so a warning that was not announced with
    // ignoreMessage fails the test.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Six cells, one per face, a chain of edge neighbours on distinct places; wherever two cells touch,
    // each lies beyond the other's touching edge, so the net folds into a cube; and each cell shows the
    // right cube's face, turned by its rotation.
    void foldsBackIntoTheRightCube()
    {
        Test kind;
        // Counts which face each net starts with; the end of the test wants all six to have
        // occurred among the 300 seeds.
        std::map<int, int> startFaces;
        for (quint64 seed = 1; seed <= 300; ++seed) {
            KindRunner runner(kind, seed, cubes(4));
            Core::Questions::Question *question = runner.next();
            QVERIFY(question);
            const NetStatement *net = QuestionTree::collect<NetStatement>(question).value(0);
            QVERIFY(net);
            QCOMPARE(net->cells.size(), 6u);
            ++startFaces[net->cells.front().face];
            // Sets drop duplicates, so a size of six after the loop proves six different faces and
            // six different places.
            std::set<int> faces;
            std::set<std::pair<int, int>> places;
            for (std::size_t i = 0; i < net->cells.size(); ++i) {
                const NetCell &cell = net->cells[i];
                faces.insert(cell.face);
                places.insert({ cell.x, cell.y });
                QCOMPARE(cell.rotation % 90, 0);
                if (i > 0) {
                    const NetCell &before = net->cells[i - 1];
                    // The distances along x and y add up to 1 only for edge neighbours: a diagonal
                    // step gives 2, an overlap 0.
                    QCOMPARE(qAbs(cell.x - before.x) + qAbs(cell.y - before.y), 1);
                }
                // Looks at all cells, not just the previous one, because the chain may bend back
                // and touch an earlier cell. Such a contact has to agree with the folding too.
                for (const NetCell &other : net->cells) {
                    for (int direction = 0; direction < 4; ++direction) {
                        if (other.x != cell.x + steps[std::size_t(direction)].x()
                            || other.y != cell.y + steps[std::size_t(direction)].y())
                            continue;
                        // The screen direction is first turned into an edge of the cell's own
                        // picture. With rotation 90 and a neighbour to the right, direction 1
                        // becomes edge 2, and the face beyond edge 2 must be the neighbour's.
                        QCOMPARE(NetStatement::faceBeyond(cell.face, edgeToward(cell, direction)), other.face);
                        QCOMPARE(
                            NetStatement::faceBeyond(other.face, edgeToward(other, (direction + 2) % 4)), cell.face);
                    }
                }
            }
            QCOMPARE(faces.size(), 6u);
            QCOMPARE(places.size(), 6u);

            const QList<CubeViewAnswer *> answers = QuestionTree::collect<CubeViewAnswer>(question);
            const auto right = std::find_if(
                answers.begin(), answers.end(), [](const CubeViewAnswer *answer) { return answer->verified(); });
            QVERIFY(right != answers.end());
            // Both are pointers, so this asks that the net and the right cube share one set of
            // faces, not merely equal ones.
            QCOMPARE((*right)->faces, net->faces);
            // Seeds 1 to 20 are also painted and compared pixel by pixel; the later ones end with
            // the structural checks.
            if (seed > 20)
                continue;
            const QSizeF size = net->implicitSize();
            QImage whole(size.toSize(), QImage::Format_ARGB32);
            whole.fill(Qt::transparent);
            {
                // The inner scope ends the painter before the image is read.
                QPainter painter(&whole);
                net->paint(&painter);
            }
            // Cell coordinates have no fixed origin, so the smallest x and y are needed to find a
            // cell in the picture.
            int minX = net->cells.front().x;
            int minY = net->cells.front().y;
            for (const NetCell &cell : net->cells) {
                minX = std::min(minX, cell.x);
                minY = std::min(minY, cell.y);
            }
            for (const NetCell &cell : net->cells) {
                // Cells are 96 pixels wide behind a margin of 4. A cell two columns right of the
                // leftmost and one row below the topmost starts at (196, 100).
                const QImage shown = whole.copy((cell.x - minX) * 96 + 4, (cell.y - minY) * 96 + 4, 96, 96);
                // Undoes the anticlockwise rotation, so the cell can be compared with the face
                // painted upright.
                const QImage upright = turnedClockwise(shown, cell.rotation / 90);
                // Here the list is indexed by face number, so its order has to follow the faces.
                auto *filling = static_cast<FaceFilling *>((*right)->faces->at(std::size_t(cell.face)).get());
                const QImage expected
                    = painted(96, [filling](QPainter &painter) { filling->paint(&painter, QRectF(0, 0, 96, 96)); });
                // Fewer than 40 of the 9216 pixels may differ, which leaves room for smoothing but
                // not for a displaced or wrongly turned pattern.
                QVERIFY2(differingPixels(upright, expected) < 40,
                    qPrintable(u"seed %1, face %2"_s.arg(seed).arg(cell.face)));
            }
        }
        QCOMPARE(startFaces.size(), 6u);
    }

    void offersWrongCubesThatLookWrong_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("four cubes") << 4;
        QTest::newRow("six cubes") << 6;
        QTest::newRow("eight cubes") << 8;
    }

    // One right cube; among the wrong ones a swap of the right cube's patterns, a quarter turn and a
    // mirror of one or two of its visible patterns, then plain cubes; none shows the right cube's
    // visible faces. Every face carries one to five dots.
    void offersWrongCubesThatLookWrong()
    {
        QFETCH(int, count);
        Test kind;
        for (quint64 seed = 1; seed <= 400; ++seed) {
            KindRunner runner(kind, seed, cubes(count));
            Core::Questions::Question *question = runner.next();
            QVERIFY(question);
            const QList<CubeViewAnswer *> answers = QuestionTree::collect<CubeViewAnswer>(question);
            QCOMPARE(answers.size(), count);
            QList<Cube> wrong;
            Cube right;
            int rights = 0;
            for (const CubeViewAnswer *answer : answers) {
                const Cube cube = cubeOf(answer);
                // A face without a painter would keep its empty pattern and fail here as well.
                for (const Dots &dots : cube)
                    QVERIFY(dots.count() >= 1 && dots.count() <= 5);
                if (answer->verified()) {
                    right = cube;
                    ++rights;
                } else {
                    wrong.append(cube);
                }
            }
            // Also makes sure that right was filled before the comparisons below use it.
            QCOMPARE(rights, 1);
            for (const Cube &cube : wrong) {
                QVERIFY2(std::any_of(visible.begin(), visible.end(),
                             [&](int face) { return cube[std::size_t(face)] != right[std::size_t(face)]; }),
                    qPrintable(u"seed %1"_s.arg(seed)));
            }
            // Some order of the wrong cubes is swap, turn, mirror, then anything.
            bool found = false;
            // Four cubes are the fewest tried, which leaves three wrong ones, just enough for the
            // three places read below.
            std::vector<int> order(std::size_t(wrong.size()));
            // Ascending order is the first permutation, so next_permutation goes on to reach all
            // the others.
            std::iota(order.begin(), order.end(), 0);
            do {
                // Orders are tried because a cube can fit more than one kind: on a symmetric
                // pattern a turn and a mirror may look alike, and taking the first fit could use
                // up the wrong cube. Eight cubes give at most 7! = 5040 orders.
                found = isSwap(right, wrong[order[0]]) && isTurn(right, wrong[order[1]])
                    && isMirror(right, wrong[order[2]]);
            } while (!found && std::next_permutation(order.begin(), order.end()));
            QVERIFY2(found, qPrintable(u"seed %1"_s.arg(seed)));
        }
    }

    void stopsWhereNoFaceCanFollow_data()
    {
        // Groups of four numbers: face, x, y and rotation. The last group is the cell the net must
        // go on from. In the second row the earlier cells still have free places around them, yet
        // the call has to fail.
        QTest::addColumn<QList<int>>("cells");
        // Front at the centre with its four neighbours taken.
        QTest::newRow("boxed in") << QList<int> { 1, 10, 9, 0, 5, 11, 10, 0, 4, 10, 11, 0, 3, 9, 10, 0, 0, 10, 10, 0 };
        // Every face beyond Front's edges is laid already, elsewhere.
        QTest::newRow("its neighbours laid")
            << QList<int> { 1, 0, 0, 0, 5, 2, 0, 0, 4, 4, 0, 0, 3, 6, 0, 0, 0, 10, 10, 0 };
    }

    // The search gives up without leaving a cell behind.
    void stopsWhereNoFaceCanFollow()
    {
        QFETCH(QList<int>, cells);
        NetStatement net(nullptr);
        for (qsizetype i = 0; i < cells.size(); i += 4)
            net.cells.push_back({ cells[i], cells[i + 1], cells[i + 2], cells[i + 3] });
        Core::Tests::RandomSource random(5);
        QVERIFY(!Tests::Space::CubeFolding::extendNet(net, random));
        // Twenty numbers make five cells, and there must still be five after the failed search.
        QCOMPARE(net.cells.size(), std::size_t(cells.size() / 4));
    }

    // Of the three questions one is answered rightly, one wrongly and one not at all; the
    // unanswered one scores 0 like the wrong one.
    void scoresTheRightCube()
    {
        Test kind;
        KindRunner runner(kind, 17, cubes(4), 3);
        const auto questions = runner.next(3);
        QVERIFY(TestSupport::Candidate::answerRightly(questions[0]));
        QCOMPARE(TestSupport::Candidate::complete(questions[0]).score, 1);
        QCOMPARE(TestSupport::Candidate::complete(questions[0]).maxScore, 1u);
        QVERIFY(TestSupport::Candidate::answerWrongly(questions[1]));
        QCOMPARE(TestSupport::Candidate::complete(questions[1]).score, 0);
        QCOMPARE(TestSupport::Candidate::complete(questions[2]).score, 0);
    }

    void refusesWhatCannotBeAsked_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<QString>("reason");
        // A missing, negative or non-numeric count is reported as unreadable and then refused as
        // 0. A plain zero is readable, so it brings only the refusal.
        QTest::newRow("missing") << QVariantMap { { u"face_filling"_s, u"dots"_s } } << true << u"of 0 cubes"_s;
        QTest::newRow("zero") << cubes(0) << false << u"of 0 cubes"_s;
        QTest::newRow("three") << cubes(3) << false << u"of 3 cubes"_s;
        QTest::newRow("negative") << cubes(-2) << true << u"of 0 cubes"_s;
        QTest::newRow("one too many") << cubes(9) << false << u"of 9 cubes"_s;
        // The largest 32-bit int: the message must show it unchanged, and the time limit below
        // shows that no such number of cubes is built first.
        QTest::newRow("huge") << cubes(2147483647) << false << u"of 2147483647 cubes"_s;
        QTest::newRow("not a number") << cubes(u"four"_s) << true << u"of 0 cubes"_s;
    }

    void refusesWhatCannotBeAsked()
    {
        QFETCH(QVariantMap, parameters);
        QFETCH(bool, unreadable);
        QFETCH(QString, reason);
        Test kind;
        KindRunner runner(kind, 3, parameters, 5);
        // Expected warnings have to be announced before generate runs. An announced message that
        // never comes fails the test too, so the first one is set only for unreadable counts.
        if (unreadable)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"answer_count"_s));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(reason)));
        QElapsedTimer timer;
        // Started after the runner is built, so only the refusal itself is timed.
        timer.start();
        QCOMPARE(kind.generate(runner.variant(), runner.random(), {}), nullptr);
        QVERIFY(timer.elapsed() < 1000);
    }
};

QTEST_MAIN(CubeFoldingTest)
#include "test_test.moc"
