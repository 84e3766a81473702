// The route map as the program paints it: the pack's background, an arrow per section in its cell, the
// section's cost on it once the question is completed.
#include "tests/reasoning/fuel_truck/map_item.h"

#include <optional>

#include <QPainter>
#include <QTest>

#include "core/tests/random_source.h"
#include "models/test_variant.h"
#include "support/candidate.h"
#include "support/kind_environment.h"
#include "support/kind_runner.h"
#include "support/scene_host.h"
#include "support/unexpected_warnings.h"
#include "tests/reasoning/fuel_truck/route_reading.h"
#include "tests/reasoning/fuel_truck/test.h"

using namespace Qt::StringLiterals;
using namespace Tests::Reasoning::FuelTruck;

namespace {

const QColor paper(0xf3, 0xec, 0xd9);

// The centre of a cell, as the pack's background spaces them: 42 pixels apart from (29, 29).
QPoint centre(const MapStatement::Point &point)
{
    return { point.first * 42 + 29, point.second * 42 + 29 };
}

QImage paint(const MapStatement &map)
{
    MapItem item(nullptr, &map);
    QImage image(638, 428, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item.paint(&painter);
    return image;
}

bool hasWhite(const QImage &image, QRect cell)
{
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            if (TestSupport::near(image.pixelColor(x, y), Qt::white, 6))
                return true;
        }
    }
    return false;
}

} // namespace

class MapItemSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Runs first, before the packs are registered: a map painted without its background draws nothing,
    // and the maps painted once it is there place their arrows by its cells.
    void aMissingBackgroundFixesNoPitch()
    {
        Core::Tests::RandomSource random(3);
        const Parameters parameters {};
        MapStatement map;
        map.build(random, 0, 6, parameters);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"background .* could not be read"_s));
        const QImage bare = paint(map);
        QCOMPARE(bare.pixelColor(centre(map.sections().begin()->first)).alpha(), 0);
        m_environment.emplace();
        QVERIFY(m_environment->packsRegistered());
        const QImage drawn = paint(map);
        for (const auto &[point, section] : map.sections())
            QVERIFY(TestSupport::near(drawn.pixelColor(centre(point)), QColor(0x22, 0x22, 0x22)));
    }

    // The middle of an arrow of normal width is its shaft, in the colour of the section's safety; a
    // cell without a section shows the paper.
    void drawsEachSectionInItsCell()
    {
        const Parameters parameters {};
        const QColor colours[] = { QColor(0xd3, 0x2f, 0x2f), QColor(0x22, 0x22, 0x22), QColor(0x2e, 0x9d, 0x3a) };
        int normal = 0;
        for (quint64 seed = 1; seed <= 10; ++seed) {
            Core::Tests::RandomSource random(seed);
            MapStatement map;
            map.build(random, 2, 12, parameters);
            const QImage image = paint(map);
            QCOMPARE(image.size(), QSize(638, 428));
            for (int x = 1; x < MapStatement::columns; ++x) {
                for (int y = 1; y < MapStatement::rows; ++y) {
                    const auto found = map.sections().find({ x, y });
                    const QColor shown = image.pixelColor(centre({ x, y }));
                    if (found == map.sections().end()) {
                        QVERIFY(TestSupport::near(shown, paper, 4));
                    } else if (found->second.width == Width::Normal) {
                        QVERIFY(TestSupport::near(shown, colours[int(found->second.safety)]));
                        ++normal;
                    }
                }
            }
        }
        QVERIFY(normal > 0);
    }

    // The map's own item, made as the scene makes it, repaints with the costs once its question is
    // completed.
    void writesTheCostsOnceCompleted()
    {
        Test kind;
        TestSupport::KindRunner runner(
            kind, 5, RouteReading::parameters({ { u"level"_s, u"1;1"_s }, { u"section_count"_s, u"5;8"_s } }), 1);
        Core::Questions::Question *question = runner.next();
        QVERIFY(question);
        const MapStatement *map = RouteReading::map(question);
        TestSupport::SceneHost scene({ 700, 500 });
        QVERIFY(scene.show());
        QQuickItem *item = map->createVisualItem(scene.host);
        QVERIFY(item);
        QCOMPARE(QSizeF(item->implicitWidth(), item->implicitHeight()), QSizeF(638, 428));
        item->setSize({ 638, 428 });
        const QPoint origin = item->mapToScene({ 0, 0 }).toPoint();
        const QImage before = scene.grab();
        TestSupport::Candidate::complete(question);
        const QImage after = scene.grab();
        for (const auto &[point, section] : map->sections()) {
            const QRect cell(origin + centre(point) - QPoint(21, 21), QSize(42, 42));
            QVERIFY(!hasWhite(before, cell));
            QVERIFY2(
                hasWhite(after, cell), qPrintable(u"no cost written at %1, %2"_s.arg(point.first).arg(point.second)));
        }
        delete item;
    }

private:
    std::optional<TestSupport::KindEnvironment> m_environment;
};

QTEST_MAIN(MapItemSceneTest)
#include "map_item_scene_test.moc"
