// The point of view as the program shows it: the pack's scene with the table in perspective and seen
// from above, drawn through the rendering hardware interface with the shadows of the solids; a place
// picked with a click or its number key, the scores of three questions, and, once completed, the
// perspective turned to a place picked.
#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/questions/question.h"
#include "misc/shader_library.h"
#include "models/test_variant.h"
#include "support/candidate.h"
#include "support/find_item.h"
#include "support/kind_environment.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/scene_click.h"
#include "support/kind_scene_test.h"
#include "support/scene_host.h"
#include "tests/space/point_of_view/scene.h"
#include "tests/space/point_of_view/scene_item.h"
#include "tests/space/point_of_view/statement.h"
#include "tests/space/point_of_view/test.h"

using namespace Qt::StringLiterals;
using Tests::Space::PointOfView::Camera;
using Tests::Space::PointOfView::Mesh;
using Tests::Space::PointOfView::Scene;
using Tests::Space::PointOfView::SceneItem;
using Tests::Space::PointOfView::Shape;
using Tests::Space::PointOfView::Test;

namespace {

const QColor sky(0x9a, 0x92, 0xf9);

int brightness(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel);
}

// The mean brightness of the pixels of the square of side 2 * radius + 1 around the point.
double meanBrightness(const QImage &image, QPoint centre, int radius = 2)
{
    double sum = 0;
    int count = 0;
    for (int y = centre.y() - radius; y <= centre.y() + radius; ++y) {
        for (int x = centre.x() - radius; x <= centre.x() + radius; ++x) {
            sum += brightness(image.pixel(x, y));
            ++count;
        }
    }
    return sum / count;
}

} // namespace

class QuestionSceneTest : public TestSupport::KindSceneTestOf<Test>
{
    Q_OBJECT

private slots:
    void initTestCase() override
    {
        KindSceneTestOf::initTestCase();
        QVERIFY(!m_kind->models().empty());
        for (const auto &[path, mesh] : m_kind->models())
            QVERIFY2(!mesh->isEmpty(), qPrintable(path));
    }

    // A solid lit from one side, seen from straight above: the table beside it is darker on the side away
    // from the light than on the side toward it and than across the light.
    void castsTheShadowAwayFromTheLight_data()
    {
        QTest::addColumn<QVector3D>("light");
        QTest::addColumn<QPoint>("away");
        QTest::newRow("light from +x") << QVector3D(1, 1, 0) << QPoint(-1, 0);
        QTest::newRow("light from -x") << QVector3D(-1, 1, 0) << QPoint(1, 0);
        // Seen from above, +z is toward the bottom of the picture.
        QTest::newRow("light from +z") << QVector3D(0, 1, 1) << QPoint(0, -1);
    }

    void castsTheShadowAwayFromTheLight()
    {
        QFETCH(QVector3D, light);
        QFETCH(QPoint, away);
        QTemporaryDir folder;
        QFile box(folder.filePath(u"box.obj"_s));
        QVERIFY(box.open(QIODevice::WriteOnly));
        box.write("v 0 0 0\nv 1 0 0\nv 1 0 1\nv 0 0 1\nv 0 2 0\nv 1 2 0\nv 1 2 1\nv 0 2 1\n"
                  "f 1 2 3 4\nf 5 8 7 6\nf 1 5 6 2\nf 2 6 7 3\nf 3 7 8 4\nf 4 8 5 1\n");
        box.close();
        auto scene = std::make_shared<Scene>();
        Shape shape;
        shape.model = Mesh::load(box.fileName());
        shape.colour = Qt::red;
        // Fitted to 0.15 across and high, its corner at the place: centred on the table.
        shape.x = -0.075;
        shape.z = -0.075;
        scene->shapes.push_back(shape);
        scene->light = light;
        TestSupport::SceneHost host({ 300, 300 });
        auto *item = new SceneItem(host.host, scene, Mesh::disc(), Qt::white);
        item->setSize({ 300, 300 });
        item->camera = Camera { { 0, 1, 0 }, { 0, 0, 0 }, { 0, 0, -1 }, 90 };
        QVERIFY(host.show());
        const QImage image = host.grab();
        // 150 pixels a unit on the table: the solid covers ±11 around the centre, its shadow reaches
        // as far again beyond.
        const QPoint centre(150, 150);
        const double shadowed = meanBrightness(image, centre + away * 20);
        const double lit = meanBrightness(image, centre - away * 20);
        QVERIFY2(shadowed < lit * 0.8, qPrintable(u"%1 against %2"_s.arg(shadowed).arg(lit)));
        // Beside the solid, across the light, as far from it: lit too.
        const double beside = meanBrightness(image, centre + QPoint(away.y(), away.x()) * 20);
        QVERIFY2(shadowed < beside * 0.8, qPrintable(u"%1 against %2"_s.arg(shadowed).arg(beside)));
        // The solid itself, red, and the sky beyond the rim of the table.
        const QRgb solid = image.pixel(centre);
        QVERIFY(qRed(solid) > 2 * qGreen(solid));
        QCOMPARE(QColor(image.pixel(2, 2)), QColor(Qt::white));
    }

    void takesThreeQuestions_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("the right place clicked") << true << false;
        QTest::newRow("the right place keyed") << true << true;
        QTest::newRow("a wrong place clicked") << false << false;
    }

    // The perspective shows the table under the sky, the top view the table over the answer's ground;
    // once completed, picking another place turns the perspective there, which changes its picture.
    void takesThreeQuestions()
    {
        QFETCH(bool, right);
        QFETCH(bool, byKeys);
        TestSupport::KindRunner runner(
            *m_kind, 23, QVariantMap { { u"pov_count"_s, 8 }, { u"shape_count"_s, u"3;5"_s } }, 3);
        runner.variant()->setAllottedTimeMs(90000);
        TestSupport::SceneHost scene({ 1000, 600 });
        QVERIFY(scene.show());
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *question = runner.next();
            QQuickItem *item = scene.showQuestion(question);
            QVERIFY(item);
            const auto places = TestSupport::QuestionTree::collect<Core::Answers::CheckableAnswer>(question);
            QCOMPARE(places.size(), 8);
            int picked = 0;
            while (places[picked]->childAnswer()->verified() != right)
                ++picked;
            if (byKeys) {
                item->forceActiveFocus();
                QTest::keyClick(scene.window.get(), Qt::Key(Qt::Key_1 + picked));
            } else {
                clickItem(scene.window.get(), TestSupport::findItem(item, u"place%1"_s.arg(picked)));
            }
            QCOMPARE(places[picked]->checkState(), Qt::Checked);

            QQuickItem *view = TestSupport::findItem(item, u"perspectiveView"_s);
            QVERIFY(view && view->width() == 472);
            // Grabbing lays the scene out before the view's place is read.
            scene.grab();
            const QRect viewRect = view->mapRectToScene(QRectF(0, 0, view->width(), view->height())).toRect();
            const QImage before = scene.grab().copy(viewRect);
            // Sky above, the table below it.
            QVERIFY(TestSupport::pixelsNear(before, QRect(0, 0, 472, 40), sky, 12) > 472 * 30);
            QVERIFY(TestSupport::pixelsNear(before, QRect(0, 200, 472, 154), sky, 12) < 472 * 154 / 2);

            const auto result = TestSupport::Candidate::complete(question);
            QCOMPARE(result.score > 0, right);
            total += result.score;

            const int other = (picked + 4) % 8;
            clickItem(scene.window.get(), TestSupport::findItem(item, u"place%1"_s.arg(other)));
            auto *statement
                = TestSupport::QuestionTree::collect<Tests::Space::PointOfView::Statement>(question).first();
            statement->animation().setCurrentTime(Tests::Space::PointOfView::Statement::turnDuration);
            QCOMPARE(statement->viewAngle(), 2 * M_PI * other / 8);
            const QImage turned = scene.grab().copy(viewRect);
            QVERIFY(turned != before);
            delete item;
        }
        QCOMPARE(total > 0, right);
    }

private:
    Misc::ShaderLibrary m_library;
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
