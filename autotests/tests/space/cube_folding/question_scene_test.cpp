// The cube folding as the program shows it: the pack's scene with the net and the cubes drawn by the
// hardware, one picked with a click or its number key, and the scores of three questions.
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
#include "tests/space/cube_folding/test.h"

using namespace Qt::StringLiterals;
using Tests::Space::CubeFolding::Test;

// Draws real frames in a window, so the checks depend on the fixed black on white set in
// initTestCase. The base class supplies m_kind and pickOption, and the one test function runs once
// per data row, each run with its own window and its own three questions.
class QuestionSceneTest : public TestSupport::KindSceneTestOf<Test>
{
    Q_OBJECT

private slots:
    // The base class's set-up goes first, so the colours chosen here are the ones that stand. The
    // pixel counts below look for Qt::black and would mean nothing with another foreground.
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
        // Each question is worth one point, so three right picks give 3 and three wrong ones 0.
        QTest::newRow("the right cube clicked") << true << false << QSize(1280, 800) << 3;
        QTest::newRow("the right cube keyed, small window") << true << true << QSize(800, 600) << 3;
        QTest::newRow("a wrong cube clicked") << false << false << QSize(1280, 800) << 0;
    }

    // The net's dots and every cube's faces reach the window: each cube's cell shows dark pixels of its
    // frames and dots where the hardware drew it.
    void takesThreeQuestions()
    {
        QFETCH(bool, right);
        QFETCH(bool, byKeys);
        QFETCH(QSize, size);
        QFETCH(int, score);
        TestSupport::KindRunner runner(
            *m_kind, 41, QVariantMap { { u"answer_count"_s, 4 }, { u"face_filling"_s, u"dots"_s } }, 3);
        TestSupport::SceneHost scene(size);
        QVERIFY(scene.show());
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *question = runner.next();
            QQuickItem *item = scene.showQuestion(question);
            QVERIFY(item);
            const auto cubes = TestSupport::QuestionTree::collect<Core::Answers::CheckableAnswer>(question);
            QCOMPARE(cubes.size(), 4);
            int picked = 0;
            // Stops at the first cube whose correctness matches the row. The loop has no bound of
            // its own and relies on the question offering at least one right and one wrong cube.
            while (cubes[picked]->childAnswer()->verified() != right)
                ++picked;
            // Grabbed before the pick, so a mark on the chosen cube cannot add to the dark pixels
            // counted.
            const QImage shown = scene.grab();
            QQuickItem *net = TestSupport::findItem(item, u"net"_s);
            QVERIFY(net && net->width() > 0);
            const QRectF netArea = net->mapRectToScene(net->boundingRect());
            QVERIFY(TestSupport::pixelsNear(shown, netArea.toRect(), Qt::black) > 500);
            for (int cube = 0; cube < cubes.size(); ++cube) {
                QQuickItem *cell = TestSupport::findItem(item, u"cube%1"_s.arg(cube));
                QVERIFY(cell);
                // The rectangle is in the cell's own coordinates; mapping it to the scene keeps it
                // on the cube in both window sizes.
                const QRect drawn = cell->mapRectToScene(QRectF(20, 20, 92, 92)).toRect();
                QVERIFY2(
                    TestSupport::pixelsNear(shown, drawn, Qt::black, 60) > 100, qPrintable(u"cube %1"_s.arg(cube)));
            }
            pickOption(scene.window.get(), item, u"cube"_s, picked, byKeys);
            QCOMPARE(cubes[picked]->checkState(), Qt::Checked);
            const auto result = TestSupport::Candidate::complete(question);
            QCOMPARE(result.maxScore, 1u);
            total += result.score;
            // The shown item goes before the next round shows its own question.
            delete item;
        }
        QCOMPARE(total, score);
    }

private:
    // A member rather than a local, so it exists before initTestCase and outlives every test
    // function.
    Misc::ShaderLibrary m_library;
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
