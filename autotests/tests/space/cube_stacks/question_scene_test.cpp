// The cube stacks as the program shows them: the pack's scene with three boards drawn by the hardware
// with instanced cubes, the mirrored one picked with a click or its number key, the scores of three
// questions; and the renderer's pictures read back from the window.
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/questions/question.h"
#include "misc/color_palette.h"
#include "misc/shader_library.h"
#include "support/candidate.h"
#include "support/find_item.h"
#include "support/kind_environment.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "support/kind_scene_test.h"
#include "tests/space/cube_stacks/grid.h"
#include "tests/space/cube_stacks/stack_item.h"
#include "tests/space/cube_stacks/test.h"

using namespace Qt::StringLiterals;
using Tests::Space::CubeStacks::Grid;
using Tests::Space::CubeStacks::StackItem;
using Tests::Space::CubeStacks::Test;

namespace {

// Pixels that are not the white of the window: what the cubes cover.
int covered(const QImage &image, const QRect &rect)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += qGray(image.pixel(x, y)) < 235;
    }
    return count;
}

std::shared_ptr<const Grid> board(quint64 side, int height)
{
    auto grid = std::make_shared<Grid>(side, side);
    std::fill(grid->cells.begin(), grid->cells.end(), height);
    grid->at(0, 0) = 1;
    return grid;
}

} // namespace

class QuestionSceneTest : public TestSupport::KindSceneTestOf<Test>
{
    Q_OBJECT

private slots:
    void takesThreeQuestions_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("byKeys");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("score");
        QTest::newRow("the mirror clicked") << true << false << QSize(1280, 800) << 3;
        QTest::newRow("the mirror keyed, small window") << true << true << QSize(800, 600) << 3;
        QTest::newRow("a turned board clicked") << false << false << QSize(1280, 800) << 0;
    }

    // Each picture shows its cubes, larger boards covering more of it.
    void takesThreeQuestions()
    {
        QFETCH(bool, right);
        QFETCH(bool, byKeys);
        QFETCH(QSize, size);
        QFETCH(int, score);
        TestSupport::KindRunner runner(*m_kind, 47, QVariantMap {}, 3);
        TestSupport::SceneHost scene(size);
        QVERIFY(scene.show());
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *question = runner.next();
            QQuickItem *item = scene.showQuestion(question);
            QVERIFY(item);
            const auto boards = TestSupport::QuestionTree::collect<Core::Answers::CheckableAnswer>(question);
            QCOMPARE(boards.size(), 3);
            const QImage shown = scene.grab();
            for (int index = 0; index < 3; ++index) {
                QQuickItem *cell = TestSupport::findItem(item, u"board%1"_s.arg(index));
                QVERIFY(cell);
                const QRect picture = cell->mapRectToScene(QRectF(4, 4, 240, 240)).toRect();
                QVERIFY2(covered(shown, picture) > 2000, qPrintable(u"board %1"_s.arg(index)));
            }
            int picked = 0;
            while (boards[picked]->childAnswer()->verified() != right)
                ++picked;
            pickOption(scene.window.get(), item, u"board"_s, picked, byKeys);
            QCOMPARE(boards[picked]->checkState(), Qt::Checked);
            const auto result = TestSupport::Candidate::complete(question);
            QCOMPARE(result.maxScore, 1u);
            total += result.score;
            delete item;
        }
        QCOMPARE(total, score);
    }

    // A full turn, or two, draws the board as no turn does; a quarter turn of a board higher on one
    // side draws it otherwise; 125 cubes cover more than 9.
    void drawsTheBoardTurned()
    {
        QQuickWindow window;
        window.setColor(Qt::white);
        window.resize(300, 300);
        auto *item = new StackItem(window.contentItem());
        item->setSize({ 256, 256 });
        item->grid = board(5, 5);
        item->colour = Misc::colorPalette()[2];
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto frameAt = [&](float angle) {
            item->angle = angle;
            item->update();
            waitForLayout(&window);
            return window.grabWindow();
        };
        const QImage still = frameAt(0);
        QCOMPARE(frameAt(360), still);
        QCOMPARE(frameAt(720), still);
        QVERIFY(frameAt(90) != still);
        const int tall = covered(still, still.rect());

        auto *small = new StackItem(window.contentItem());
        small->setSize({ 256, 256 });
        small->grid = board(3, 1);
        small->colour = Misc::colorPalette()[2];
        item->setVisible(false);
        waitForLayout(&window);
        const QImage low = window.grabWindow();
        const int flat = covered(low, low.rect());
        QVERIFY2(flat > 1000 && tall > 2 * flat, qPrintable(u"%1 against %2"_s.arg(tall).arg(flat)));
    }

private:
    Misc::ShaderLibrary m_library;
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
