// The three-dimension rotations as the program shows them: the pack's models loaded once per model and
// graphics device, the rotting chair with either of its textures, the turns visible in the pictures
// read back, and three questions taken through the kind's scene, whose views replay their turns once
// completed.
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/questions/question.h"
#include "misc/shader_library.h"
#include "support/candidate.h"
#include "support/find_item.h"
#include "support/kind_environment.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/scene_click.h"
#include "support/kind_scene_test.h"
#include "support/scene_host.h"
#include "tests/space/three_dimension_rotations/model_answer.h"
#include "tests/space/three_dimension_rotations/model_item.h"
#include "tests/space/three_dimension_rotations/test.h"

using namespace Qt::StringLiterals;
using namespace Tests::Space::ThreeDimensionRotations;

namespace {

// The device is half of the key under which the cache keeps a scene, the model name being the
// other. Call this once the window has drawn, as the tests do after a grab; before the scene graph
// is set up there is no device to return.
QRhi *rhiOf(QQuickWindow *window)
{
    return static_cast<QRhi *>(window->rendererInterface()->getResource(window, QSGRendererInterface::RhiResource));
}

// The mean brightness of the pixels of the rectangle that are not the white ground, and how many.
std::pair<double, int> drawnBrightness(const QImage &image, const QRect &rect)
{
    // The brightness is the sum of the three channels, from 0 to 765, not their average. A pixel
    // counts as drawn below 735, so a near-white 246, 246, 246 (738) is still ground while 240,
    // 240, 240 (720) is drawn.
    double sum = 0;
    int count = 0;
    // QRect's bottom and right are the last row and column inside it, so <= is right: a height of
    // 256 from 0 runs to 255. The rectangle is in image pixels and must lie within the image.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 3 * 245) {
                sum += qRed(pixel) + qGreen(pixel) + qBlue(pixel);
                ++count;
            }
        }
    }
    // A rectangle with nothing drawn gives 0 and 0 instead of dividing by zero.
    return { count ? sum / count : 0, count };
}

} // namespace

// The kind under test, m_kind, comes from the base class, and its model cache is shared by the
// slots that do not make a cache of their own.
class QuestionSceneTest : public TestSupport::KindSceneTestOf<Test>
{
    Q_OBJECT

private slots:
    // The base is a class template, which cannot carry Q_OBJECT, so the slot is declared again
    // here for Qt Test to find it in this class's meta-object.
    void initTestCase() override { KindSceneTestOf::initTestCase(); }

    // Every model of the table loads with its texture and something to draw, and shows.
    void loadsEveryModel_data()
    {
        QTest::addColumn<QString>("model");
        for (const char *model : { "Airliner", "Sedan", "Chair", "RottingChairDark", "RottingChairLight", "TaxiCab" })
            QTest::newRow(model) << QString::fromLatin1(model);
    }

    void loadsEveryModel()
    {
        QFETCH(QString, model);
        TestSupport::SceneHost host({ 260, 260 });
        // Each rotation is an axis from 0 to 2 and an angle in degrees. The host's item becomes
        // the parent and owns the new item.
        auto *item = new ModelItem(host.host, &m_kind->modelCache(), model, { { 1, 30 }, { 0, 20 } });
        item->setSize({ 256, 256 });
        QVERIFY(host.show());
        const QImage image = host.grab();
        // Asked for after the grab, with the same name and device that the item was drawn with, so
        // that the scene examined is the one behind the picture.
        const std::shared_ptr<const Scene> scene = m_kind->modelCache().get(model, rhiOf(host.window.get()), nullptr);
        QVERIFY(scene);
        QCOMPARE(scene->materials.size(), 1U);
        QVERIFY(!scene->meshes.empty());
        QVERIFY(!scene->drawItems.empty());
        // The model fills a fair part of its item, and stays within it.
        const auto [brightness, drawn] = drawnBrightness(image, QRect(0, 0, 256, 256));
        // At least 5% of the item must be drawn: more than 3276 of its 65536 pixels.
        QVERIFY2(drawn > 256 * 256 / 20, qPrintable(QString::number(drawn)));
        // The top three rows must stay blank; a model cut off by the item would reach them.
        QVERIFY2(drawnBrightness(image, QRect(0, 0, 256, 3)).second == 0, "the model reaches the top edge");
        // Fails when the drawn pixels are all black, which the count alone would accept.
        QVERIFY(brightness > 0);
    }

    // The two rotting chairs share the model file but not the texture: the dark one draws darker.
    void readsTheRottingChairsTexture()
    {
        // Both chairs stand in one window with the same turn, so one grab shows them alike but for
        // the texture. The light one starts at 260, leaving four blank columns between them.
        TestSupport::SceneHost host({ 520, 260 });
        auto *dark = new ModelItem(host.host, &m_kind->modelCache(), u"RottingChairDark"_s, { { 1, 30 } });
        auto *light = new ModelItem(host.host, &m_kind->modelCache(), u"RottingChairLight"_s, { { 1, 30 } });
        dark->setSize({ 256, 256 });
        light->setSize({ 256, 256 });
        light->setX(260);
        QVERIFY(host.show());
        const QImage image = host.grab();
        QRhi *const rhi = rhiOf(host.window.get());
        const auto darkScene = m_kind->modelCache().get(u"RottingChairDark"_s, rhi, nullptr);
        const auto lightScene = m_kind->modelCache().get(u"RottingChairLight"_s, rhi, nullptr);
        // The cache must hold two scenes here: if it went by the model file alone, the second
        // chair would get the first one's texture.
        QVERIFY(darkScene != lightScene);
        QVERIFY(darkScene->materials.begin()->second.texture->name().endsWith("/Rotting_Chair_Dark.jpg"));
        QVERIFY(lightScene->materials.begin()->second.texture->name().endsWith("/Rotting_Chair_Light.jpg"));
        const double darkBrightness = drawnBrightness(image, QRect(0, 0, 256, 256)).first;
        const double lightBrightness = drawnBrightness(image, QRect(260, 0, 256, 256)).first;
        // A clear margin rather than a bare less-than: a dark mean of 200 needs a light one above
        // 300.
        QVERIFY2(darkBrightness * 1.5 < lightBrightness,
            qPrintable(u"%1 against %2"_s.arg(darkBrightness).arg(lightBrightness)));
    }

    // Every turn of the model shows: a quarter turn about each axis, and a half turn, change the picture.
    void showsEveryTurn()
    {
        TestSupport::SceneHost host({ 260, 260 });
        // The empty entry is the unturned model. Axis 1 has 90, 180 and -90, so the sign and the
        // size of an angle must both show, not only the axis.
        const QList<Rotations> orientations { {}, { { 0, 90 } }, { { 1, 90 } }, { { 2, 90 } }, { { 1, 180 } },
            { { 1, -90 } } };
        QList<QImage> pictures;
        for (const Rotations &rotations : orientations) {
            auto *item = new ModelItem(host.host, &m_kind->modelCache(), u"Chair"_s, rotations);
            item->setSize({ 256, 256 });
            QVERIFY(host.show());
            pictures.append(host.grab());
            // Deleted before the next item is made, so each picture holds a single model.
            delete item;
        }
        // Each pair is compared once, 15 for the six pictures. Images are equal only when their
        // pixels are, so this proves that a turn shows, not that it goes the right way.
        for (qsizetype i = 0; i < pictures.size(); ++i) {
            for (qsizetype j = 0; j < i; ++j)
                QVERIFY2(pictures[i] != pictures[j], qPrintable(u"%1 and %2 look alike"_s.arg(i).arg(j)));
        }
    }

    // Each window's device loads the model for itself, and its scenes go with it.
    void keepsTheScenesOfEachDevice()
    {
        // A cache of its own, so the sizes below count only the scenes these two windows load, not
        // those left by other slots.
        ModelCache cache(Test::packFile(QString()));
        TestSupport::SceneHost first({ 260, 260 });
        new ModelItem(first.host, &cache, u"Sedan"_s, { { 1, 30 } });
        QVERIFY(first.show());
        first.grab();
        QCOMPARE(cache.size(), 1U);
        {
            // The inner block ends the second window's life while the first stays open, which is
            // what lets the size fall back to 1 below.
            TestSupport::SceneHost second({ 260, 260 });
            new ModelItem(second.host, &cache, u"Sedan"_s, { { 1, 60 } });
            QVERIFY(second.show());
            second.grab();
            // Whether two windows share a device depends on Qt's render loop. If they do, one
            // scene serves both and the size stays 1. The different angles add no entry, since the
            // turns are the item's and not the scene's.
            QCOMPARE(cache.size(), rhiOf(first.window.get()) == rhiOf(second.window.get()) ? 1U : 2U);
        }
        QCOMPARE(cache.size(), 1U);
    }

    void takesThreeQuestions_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("byKeys");
        QTest::addColumn<int>("score");
        QTest::newRow("the right view clicked") << true << false << 3;
        QTest::newRow("the right view keyed") << true << true << 3;
        QTest::newRow("a wrong view clicked") << false << false << 0;
    }

    void takesThreeQuestions()
    {
        QFETCH(bool, right);
        QFETCH(bool, byKeys);
        QFETCH(int, score);
        // Only quarter turns are allowed, the model is fixed and there are four views, so the rows
        // differ in nothing but the way of answering.
        TestSupport::KindRunner runner(*m_kind, 19,
            QVariantMap { { u"answer_count"_s, 4 }, { u"sequential"_s, false },
                { u"rotation_presentation_duration_s"_s, 5 }, { u"angle_negative"_s, false },
                { u"angle_multiple_90"_s, true }, { u"angle_multiple_60"_s, false }, { u"angle_multiple_45"_s, false },
                { u"angle_multiple_30"_s, false }, { u"answer_from_pov"_s, true }, { u"model"_s, u"TaxiCab"_s },
                { u"rotation_count"_s, u"1;3"_s } },
            3);
        TestSupport::SceneHost scene({ 1000, 800 });
        QVERIFY(scene.show());
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *question = runner.next();
            QQuickItem *item = scene.showQuestion(question);
            QVERIFY(item);
            const auto views = TestSupport::QuestionTree::collect<Core::Answers::CheckableAnswer>(question);
            QCOMPARE(views.size(), 4);
            int picked = 0;
            // Stops at the first view whose correctness is the one wanted: with the right view at
            // 0, a wrong answer picks 1. The search has no other end, so it needs at least one
            // right and one wrong view.
            while (views[picked]->childAnswer()->verified() != right)
                ++picked;
            if (byKeys) {
                // Without the focus the key would not reach the question. Keys count from 1 and
                // views from 0, so view 2 is picked with the 3 key.
                item->forceActiveFocus();
                QTest::keyClick(scene.window.get(), Qt::Key(Qt::Key_1 + picked));
            } else {
                clickItem(scene.window.get(), TestSupport::findItem(item, u"view%1"_s.arg(picked)));
            }
            // Click and key must lead to the same checked state, and that before the question is
            // completed.
            QCOMPARE(views[picked]->checkState(), Qt::Checked);
            // The statement's model and the four views are drawn.
            const QImage before = scene.grab();
            QQuickItem *cell = TestSupport::findItem(item, u"view%1"_s.arg(picked));
            // The inner part of the cell, mapped to window coordinates to match the grab. More
            // than 853 of its 25600 pixels must be drawn.
            const QRect cellRect = cell->mapRectToScene(QRectF(10, 8, 160, 160)).toRect();
            QVERIFY(drawnBrightness(before, cellRect).second > 160 * 160 / 30);
            // Completing has to come before the replay checks, since the replay buttons are
            // expected only afterwards.
            const auto result = TestSupport::Candidate::complete(question);
            QCOMPARE(result.maxScore, 1u);
            total += result.score;
            // Once completed, a view replays its turns.
            QQuickItem *replays = TestSupport::findItem(item, u"replays%1"_s.arg(picked));
            QVERIFY(replays && replays->isVisible() && replays->childItems().size() == 2);
            auto *model = dynamic_cast<ModelItem *>(
                TestSupport::findItem(item, u"model%1"_s.arg(picked))->childItems().value(0));
            // The model must be at rest here, or the check after the click would not show that the
            // click set it going.
            QVERIFY(model && !model->animating());
            scene.grab();
            clickItem(scene.window.get(), replays->childItems().first());
            QVERIFY(model->animating());
            // The item goes before the next question is shown, so names such as view0 are looked
            // up in one question's scene at a time.
            delete item;
        }
        QCOMPARE(total, score);
    }

private:
    Misc::ShaderLibrary m_library;
};

// These tests open windows and draw, so they need the full GUI application.
QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
