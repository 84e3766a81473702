// The cube commands as the program shows them: the pack's scene with the commanded cube beside its
// page and the six marked cubes drawn by the hardware, one picked with a click or its number key, the
// scores of three questions, and the cube rolled through the commands once the question is answered.
#include <QQuickItem>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/design_feed.h"
#include "core/questions/question.h"
#include "misc/shader_library.h"
#include "support/candidate.h"
#include "support/find_item.h"
#include "support/kind_environment.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "support/kind_scene_test.h"
#include "tests/space/cube_commands/cube_statement.h"
#include "tests/space/cube_commands/face_painter.h"
#include "tests/space/cube_commands/test.h"
#include "tests/space/cube_view/cube_view_answer.h"

using namespace Qt::StringLiterals;
using Tests::Space::CubeCommands::Test;

namespace {

// The colour looked for on the front faces. It is matched with a tolerance of 60, not exactly.
const QColor cross(0xff, 0x35, 0x00);

// Two commands of one second each, in words only, so no sound is involved. The answers are shown
// during the commands, so the six cubes can be grabbed and picked at once.
QVariantMap commands()
{
    return { { u"command_count"_s, 2 }, { u"command_type"_s, u"visual_only"_s }, { u"command_duration"_s, 1000 },
        { u"show_answers_during_commands"_s, true }, { u"answer_duration"_s, 5000 } };
}

// Reads the mark from the model, to be compared with the pixels. Both casts are unchecked: the
// child answer must be a CubeViewAnswer and its first painter, the one of the front face, a
// FacePainter.
bool markedOnFront(const Core::Answers::CheckableAnswer *choice)
{
    const auto *cube = static_cast<const Tests::Space::CubeViewAnswer *>(choice->childAnswer());
    return static_cast<const Tests::Space::CubeCommands::FacePainter *>(cube->faces->front().get())->marked;
}

// Counts the pixels that are not exactly equal. The loops follow the size of the first image, so
// the second must be at least as large; the frames compared here are cut from the same area.
int differing(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    }
    return count;
}

} // namespace

class QuestionSceneTest : public TestSupport::KindSceneTestOf<Test>
{
    Q_OBJECT

private slots:
    // The base class's own setup has to run as well, since this override replaces it. The colours
    // are set before any scene is built.
    void initTestCase() override
    {
        KindSceneTestOf::initTestCase();
        Core::DesignFeed::setForegroundColor(Qt::black);
        Core::DesignFeed::setBackgroundColor(Qt::white);
    }

    void takesThreeQuestions_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("byKeys");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("score");
        QTest::newRow("the right cube clicked") << true << false << QSize(1280, 800) << 3;
        // The small window is paired with the keys, so this row also checks that the marks are
        // drawn and found in a tighter layout.
        QTest::newRow("the right cube keyed, small window") << true << true << QSize(800, 600) << 3;
        QTest::newRow("a wrong cube clicked") << false << false << QSize(1280, 800) << 0;
    }

    // Only the cube marked on its front face shows the red cross across it.
    void takesThreeQuestions()
    {
        QFETCH(bool, right);
        QFETCH(bool, byKeys);
        QFETCH(QSize, size);
        QFETCH(int, score);
        TestSupport::KindRunner runner(*m_kind, 43, commands(), 3);
        TestSupport::SceneHost scene(size);
        QVERIFY(scene.show());
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *question = runner.next();
            QQuickItem *item = scene.showQuestion(question);
            QVERIFY(item);
            const auto cubes = TestSupport::QuestionTree::collect<Core::Answers::CheckableAnswer>(question);
            QCOMPARE(cubes.size(), 6);
            const QImage shown = scene.grab();
            for (int cube = 0; cube < cubes.size(); ++cube) {
                QQuickItem *cell = TestSupport::findItem(item, u"choice%1"_s.arg(cube));
                QVERIFY(cell);
                // A quarter of the way along the front face's diagonal, clear of the crosses seen through it.
                const QRect onDiagonal = cell->mapRectToScene(QRectF(36, 52, 8, 8)).toRect();
                // The comparison works both ways: a cube marked on its front must show more than
                // 10 pixels of the cross in this patch, and one marked elsewhere must not. The
                // patch is mapped as a rectangle, so it follows the cell's scale.
                QCOMPARE(TestSupport::pixelsNear(shown, onDiagonal, cross, 60) > 10, markedOnFront(cubes[cube]));
            }
            int picked = 0;
            // There is no bound on this search; it needs a right and a wrong cube in each
            // question.
            while (cubes[picked]->childAnswer()->verified() != right)
                ++picked;
            pickOption(scene.window.get(), item, u"choice"_s, picked, byKeys);
            QCOMPARE(cubes[picked]->checkState(), Qt::Checked);
            const auto result = TestSupport::Candidate::complete(question);
            QCOMPARE(result.maxScore, 1u);
            total += result.score;
            delete item;
        }
        QCOMPARE(total, score);
    }

    // Once answered, the next arrow rolls the cube: the frame halfway through the roll differs from
    // its first and its last.
    void rollsTheCubeOnTheNextArrow()
    {
        TestSupport::KindRunner runner(*m_kind, 43, commands(), 3);
        TestSupport::SceneHost scene({ 1280, 800 });
        QVERIFY(scene.show());
        Core::Questions::Question *question = runner.next();
        QQuickItem *item = scene.showQuestion(question);
        QVERIFY(item);
        // The question has to be answered and completed first, because stepping through the pages
        // moves the cube only after that.
        QVERIFY(TestSupport::Candidate::answerRightly(question));
        TestSupport::Candidate::complete(question);
        QQuickItem *buttons = TestSupport::findItem(item, u"buttons"_s);
        QVERIFY(buttons);
        // The grab lays the scene out. Before it the buttons may have no width, and the click
        // position below is worked out from that width.
        scene.grab();
        QVERIFY(buttons->width() > 0);
        // A point 12 from the right end of the row and halfway down it, where the button for the
        // next page stands.
        const QPoint next = buttons->mapToScene({ buttons->width() - 12, buttons->height() / 2 }).toPoint();
        QTest::mouseClick(scene.window.get(), Qt::LeftButton, {}, next);
        auto *cube = TestSupport::QuestionTree::collect<Tests::Space::CubeCommands::CubeStatement>(question).value(0);
        QVariantAnimation &roll = cube->animation();
        QCOMPARE(roll.state(), QAbstractAnimation::Running);
        // Pausing takes the roll off the clock, so the frames below depend on the times set by
        // hand and not on the speed of the machine.
        roll.pause();
        QQuickItem *view = TestSupport::findItem(item, u"cube"_s);
        // Only the cube's own area is compared, so a change elsewhere in the scene, such as
        // another page text, cannot pass for a roll.
        const QRect area = view->mapRectToScene(view->boundingRect()).toRect();
        QList<QImage> frames;
        // The roll lasts 500 ms, so these are its start, its middle and its end.
        for (const int ms : { 0, 250, 500 }) {
            roll.setCurrentTime(ms);
            frames.append(scene.grab().copy(area));
        }
        QVERIFY(differing(frames[0], frames[1]) > 200);
        QVERIFY(differing(frames[1], frames[2]) > 200);
        // The first and last frames must differ as well: a cube that moved and then fell back to
        // its start would pass the two checks above.
        QVERIFY(differing(frames[0], frames[2]) > 200);
        delete item;
    }

private:
    // Built with the test object and kept through all the test functions, so it outlives each
    // scene they open.
    Misc::ShaderLibrary m_library;
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
