/*
 * Checks that an item on the software scene graph creates no renderer and leaves the window as it
 * was, even with a sample count set and an update asked for. The test does not choose the backend
 * itself: it has to be run where Qt Quick picks the software one.
 */
#include "misc/rhi_item.h"

#include <memory>

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include "misc/rhi_item_renderer.h"
#include "support/unexpected_warnings.h"

namespace {

class CountingRenderer final : public Misc::RhiItemRenderer
{
public:
    void initialize(QRhiCommandBuffer *) override { }
    void synchronize(Misc::RhiItem *) override { }
    void render(QRhiCommandBuffer *) override { }
};

class CountingItem final : public Misc::RhiItem
{
public:
    using RhiItem::RhiItem;
    int renderers = 0;

protected:
    Misc::RhiItemRenderer *createRenderer() override
    {
        ++renderers;
        return new CountingRenderer;
    }
};

} // namespace

class RhiItemTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void drawsNothingOnTheSoftwareSceneGraph()
    {
        QQuickWindow window;
        window.setColor(Qt::white);
        window.resize(100, 100);
        auto *item = new CountingItem(window.contentItem());
        item->setSize({ 80, 80 });
        item->setSampleCount(4);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // On any other backend a renderer would be expected, so the checks below would mean
        // nothing.
        QCOMPARE(window.rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
        item->update();
        const QImage shown = window.grabWindow();
        // The point lies within the 80x80 item, so white here is the window's own colour showing
        // through.
        QCOMPARE(shown.pixelColor(40, 40), QColor(Qt::white));
        QCOMPARE(item->renderers, 0);
    }
};

QTEST_MAIN(RhiItemTest)
#include "rhi_item_test.moc"
