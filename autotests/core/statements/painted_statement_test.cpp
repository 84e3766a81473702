/*
 * Checks statements that draw themselves with a QPainter through an item made by
 * createVisualItem(). Two small figures stand in as subclasses: one draws a coloured square, the
 * other keeps the defaults. Painting is tested first straight into an image, then in a window,
 * where the fill colour also shows. Statement and item can die in either order, so both orders are
 * exercised.
 */
#include "core/statements/painted_statement.h"

#include <QPainter>
#include <QTest>

#include "core/statements/painted_statement_item.h"
#include "support/scene_host.h"
#include "statement_fixtures.h"
#include "support/unexpected_warnings.h"

using Core::Statements::PaintedStatement;
using Core::Statements::PaintedStatementItem;
using TestSupport::near;

namespace {

// A square of the figure colour at (8, 8) on a yellow ground of 64 x 48.
class SquareFigure final : public PaintedStatement
{
public:
    QColor backgroundColor() const override { return Qt::yellow; }
    QSizeF implicitSize() const override { return { 64, 48 }; }

    void paint(QPainter *painter) const override
    {
        // paint() is const, so the hint is noted in a mutable member for the test to read
        // afterwards.
        antialiased = painter->testRenderHint(QPainter::Antialiasing);
        // Covers pixels 8 to 23 on both axes, which the sampled points in the tests rely on.
        painter->fillRect(QRect(8, 8, 16, 16), figureColor);
    }

    // Changing this does not repaint anything by itself; the test calls updateVisualItem()
    // afterwards.
    QColor figureColor = Qt::red;
    mutable bool antialiased = false;
};

// Leaves backgroundColor() alone, so that the inherited default can be checked.
class PlainFigure final : public PaintedStatement
{
public:
    QSizeF implicitSize() const override { return { 10, 10 }; }
    void paint(QPainter *) const override { }
};

// Calls the item's paint() directly, without a window. The image starts out transparent, so an
// alpha of 0 marks a pixel that was not painted. Its 64 x 48 size matches SquareFigure.
QImage paintedImage(PaintedStatementItem *item)
{
    QImage image(64, 48, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item->paint(&painter);
    return image;
}

} // namespace

class PaintedStatementTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void paintsTheFigureIntoAnImage()
    {
        SquareFigure figure;
        QQuickItem parent;
        auto *item = dynamic_cast<PaintedStatementItem *>(figure.createVisualItem(&parent));
        QVERIFY(item);
        // The parent is both the visual and the QObject parent, so the item is deleted with it.
        QCOMPARE(item->parentItem(), &parent);
        QCOMPARE(item->parent(), &parent);
        QCOMPARE(item->fillColor(), QColor(Qt::yellow));
        QCOMPARE(item->implicitWidth(), 64.0);
        QCOMPARE(item->implicitHeight(), 48.0);

        const QImage image = paintedImage(item);
        QVERIFY(figure.antialiased);
        QCOMPARE(image.pixelColor(16, 16), QColor(Qt::red));
        // paint() draws just the figure: the yellow ground is held as the item's fill colour and
        // is absent from this image.
        QCOMPARE(image.pixelColor(40, 30).alpha(), 0);
    }

    void anItemWhoseStatementIsGonePaintsNothing()
    {
        auto figure = std::make_unique<SquareFigure>();
        QQuickItem parent;
        auto *item = static_cast<PaintedStatementItem *>(figure->createVisualItem(&parent));
        // The item belongs to its parent and outlives the figure. It must cope with the missing
        // statement when asked to paint.
        figure.reset();
        const QImage image = paintedImage(item);
        QCOMPARE(image.pixelColor(16, 16).alpha(), 0);
        QCOMPARE(item->fillColor(), QColor(Qt::yellow));
    }

    void defaultsAndMissingItems()
    {
        PlainFigure figure;
        QCOMPARE(figure.backgroundColor(), QColor(Qt::transparent));
        // Nothing to repaint yet, and a vanished item is not repainted either.
        figure.updateVisualItem();
        {
            // The inner scope destroys the parent and the item with it, while the figure lives on.
            QQuickItem parent;
            QVERIFY(figure.createVisualItem(&parent));
        }
        figure.updateVisualItem();
        QTest::ignoreMessage(QtCriticalMsg, "A painted statement was asked for an item without a visual parent");
        QCOMPARE(figure.createVisualItem(nullptr), nullptr);
    }

    // Drawn by the scene graph: the fill colour around the figure, and a repaint on request.
    void rendersInAWindowAndRepaintsOnRequest()
    {
        TestSupport::SceneHost scene;
        QVERIFY(scene.show());
        SquareFigure figure;
        QQuickItem *item = figure.createVisualItem(scene.host);
        QVERIFY(item);
        // At (100, 100), window pixel (116, 116) is the item's (16, 16), inside the square, and
        // (150, 140) is its (50, 40), on the yellow ground.
        item->setPosition({ 100, 100 });
        item->setSize({ 64, 48 });

        QImage image = scene.grab();
        QVERIFY2(near(image.pixelColor(116, 116), Qt::red), qPrintable(image.pixelColor(116, 116).name()));
        QVERIFY2(near(image.pixelColor(150, 140), Qt::yellow), qPrintable(image.pixelColor(150, 140).name()));
        QVERIFY(near(image.pixelColor(50, 50), Qt::white));

        figure.figureColor = Qt::blue;
        figure.updateVisualItem();
        // The repaint happens in a later frame, so the window is grabbed until the new colour
        // appears.
        QTRY_VERIFY_WITH_TIMEOUT(near(scene.grab().pixelColor(116, 116), Qt::blue), Fixtures::waitTimeout);
    }
};

QTEST_MAIN(PaintedStatementTest)
#include "painted_statement_test.moc"
