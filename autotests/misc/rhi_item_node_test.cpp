/*
 * Draws a Misc::RhiItem in a real window and checks both the calls its renderer gets and the
 * pixels that come out. The item creates a renderer that clears its texture to one colour and
 * writes what it sees into a Journal. That journal belongs to the test object, and the item and
 * the renderer only point to it. init() makes a fresh journal, window and item for each test, so a
 * test sets up the item first, calls show(), and then polls the journal until the expected frames
 * have been drawn.
 */
#include "misc/rhi_item_node.h"

#include <memory>

#include <QQuickWindow>
#include <QTest>
#include <QtGui/private/qrhi_p.h>

#include "misc/rhi_item.h"
#include "misc/rhi_item_renderer.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;

namespace {

// What the renderer saw, in order, read by the test once the frame is shown.
struct Journal
{
    QStringList events;
    // This pointer and the next are kept only to be compared with later ones; the test never
    // follows them.
    QRhiRenderPassDescriptor *renderPass = nullptr;
    QRhiTexture *texture = nullptr;
    int sampleCount = 0;
    bool multisampled = false;
    // Counts createRenderer() calls. It must still be 1 after a resize, which shows that the
    // renderer was kept.
    int renderers = 0;
};

// Clears its texture to the colour of its item (premultiplied), asking for one more frame after the first.
class ClearingRenderer final : public Misc::RhiItemRenderer
{
public:
    explicit ClearingRenderer(Journal *journal)
        : m_journal(journal)
    { }

    void initialize(QRhiCommandBuffer *) override
    {
        const QSize size = renderTarget()->pixelSize();
        m_journal->events.append(u"initialize %1x%2"_s.arg(size.width()).arg(size.height()));
        m_journal->renderPass = renderTarget()->renderPassDescriptor();
        m_journal->texture = colorTexture();
        m_journal->sampleCount = renderTarget()->sampleCount();
        m_journal->multisampled = msaaColorBuffer() != nullptr;
    }

    void synchronize(Misc::RhiItem *item) override
    {
        m_journal->events.append(u"synchronize"_s);
        // A dynamic property, since ClearingItem declares none of that name. render() is not given
        // the item, so the colour has to be copied here.
        m_color = item->property("clearColor").value<QColor>();
    }

    void render(QRhiCommandBuffer *commands) override
    {
        m_journal->events.append(u"render"_s);
        // The pass draws nothing: beginning it is enough to clear the texture to m_color.
        commands->beginPass(renderTarget(), m_color, { 1.0f, 0 });
        commands->endPass();
        // Without this flag every frame would ask for another and the journal would never settle.
        // The flag lives as long as the renderer, so the frame after a resize is not followed by
        // an extra one.
        if (!m_askedAgain) {
            m_askedAgain = true;
            update();
        }
    }

private:
    Journal *m_journal;
    QColor m_color;
    bool m_askedAgain = false;
};

class ClearingItem final : public Misc::RhiItem
{
public:
    explicit ClearingItem(Journal *journal, QQuickItem *parent)
        : RhiItem(parent)
        , m_journal(journal)
    { }

protected:
    Misc::RhiItemRenderer *createRenderer() override
    {
        ++m_journal->renderers;
        return new ClearingRenderer(m_journal);
    }

private:
    Journal *m_journal;
};

} // namespace

class RhiItemNodeTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestSupport::failOnUnexpectedWarnings();
        m_journal = {};
        m_window = std::make_unique<QQuickWindow>();
        m_window->setColor(Qt::white);
        m_window->resize(120, 120);
        // The window's content item owns the item, so m_item must not be used between cleanup()
        // and the next init().
        m_item = new ClearingItem(&m_journal, m_window->contentItem());
        m_item->setSize({ 100, 60 });
        m_item->setProperty("clearColor", QColor(Qt::red));
    }

    void cleanup() { m_window.reset(); }

    void initializesBeforeSynchronizingAndAgainWhenResized()
    {
        show();
        // The renderer's own request for one more frame is served.
        QTRY_COMPARE(m_journal.events,
            QStringList({ u"initialize 100x60"_s, u"synchronize"_s, u"render"_s, u"synchronize"_s, u"render"_s }));
        QRhiRenderPassDescriptor *const renderPass = m_journal.renderPass;
        QRhiTexture *const texture = m_journal.texture;

        // Only the events are cleared: the count of renderers goes on from the first frame.
        m_journal.events.clear();
        m_item->setSize({ 80, 40 });
        QTRY_COMPARE(m_journal.events, QStringList({ u"initialize 80x40"_s, u"synchronize"_s, u"render"_s }));
        // Pipelines made for the render pass stay usable.
        QCOMPARE(m_journal.renderPass, renderPass);
        // The same address means that the texture object was kept through the resize, and not
        // replaced by another.
        QCOMPARE(m_journal.texture, texture);
        QCOMPARE(m_journal.renderers, 1);
    }

    void showsTheTextureInTheItemsPlace_data()
    {
        // Worked values: without blending, a fully transparent black replaces the white and shows
        // as black. With blending, red is 128 + 255 * (1 - 128/255) = 255, and green and blue are
        // 0 + 127 = 127.
        QTest::addColumn<bool>("alphaBlending");
        QTest::addColumn<QColor>("clearColor");
        QTest::addColumn<QColor>("shown");
        QTest::newRow("opaque") << false << QColor(Qt::red) << QColor(Qt::red);
        QTest::newRow("covering") << false << QColor(0, 0, 0, 0) << QColor(Qt::black);
        // Premultiplied: half of a red over white.
        QTest::newRow("blended") << true << QColor(128, 0, 0, 128) << QColor(255, 127, 127);
    }

    void showsTheTextureInTheItemsPlace()
    {
        QFETCH(bool, alphaBlending);
        QFETCH(QColor, clearColor);
        QFETCH(QColor, shown);
        m_item->setAlphaBlending(alphaBlending);
        m_item->setProperty("clearColor", clearColor);
        // The item now covers x from 10 to 110 and y from 10 to 70: (50, 40) lies inside, (5, 5)
        // before its corner and (50, 75) just below its lower edge.
        m_item->setPosition({ 10, 10 });
        show();
        QTRY_COMPARE(m_journal.events.count(u"render"_s), 2);
        const QImage image = m_window->grabWindow();
        const QColor inside = image.pixelColor(50, 40);
        // A difference of 2 in each channel leaves room for rounding in the blending.
        QVERIFY2(qAbs(inside.red() - shown.red()) <= 2 && qAbs(inside.green() - shown.green()) <= 2
                && qAbs(inside.blue() - shown.blue()) <= 2,
            qPrintable(inside.name()));
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));
        QCOMPARE(image.pixelColor(50, 75), QColor(Qt::white));
    }

    void drawsWithTheSamplesAsked_data()
    {
        QTest::addColumn<int>("asked");
        // 0 stands for no exact number, as the limit depends on the device.
        QTest::addColumn<int>("samples");
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("four") << 4 << 4;
        // More than the device can do: the most it can.
        QTest::newRow("too many") << 1000 << 0;
    }

    void drawsWithTheSamplesAsked()
    {
        QFETCH(int, asked);
        QFETCH(int, samples);
        m_item->setSampleCount(asked);
        show();
        // The count stays 0 until initialize() has run, so this waits for the first frame.
        QTRY_VERIFY(m_journal.sampleCount > 0);
        if (samples == 0) {
            QVERIFY(m_journal.sampleCount > 1 && m_journal.sampleCount < asked);
        } else {
            QCOMPARE(m_journal.sampleCount, samples);
        }
        QCOMPARE(m_journal.multisampled, m_journal.sampleCount > 1);
    }

private:
    // Returns once the window is exposed, which does not yet mean that a frame was recorded; the
    // tests poll the journal for that.
    void show()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    Journal m_journal;
    std::unique_ptr<QQuickWindow> m_window;
    ClearingItem *m_item = nullptr;
};

QTEST_MAIN(RhiItemNodeTest)
#include "rhi_item_node_test.moc"
