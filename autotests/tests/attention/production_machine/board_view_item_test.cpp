/*
 * Renders the machine's two board backgrounds into memory images and compares single pixels with
 * exact colours, with no window or scene. A Question creates the items and holds the state they
 * show: one test paints boards that have never been stepped, the other steps the machine until a
 * zone overflows and paints the same items again. Both go through one helper that sizes, paints
 * and returns the image, so every coordinate is in pixels of the implicit size.
 */
#include "tests/attention/production_machine/board_view_item.h"

#include <memory>

#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QTest>

#include "core/tests/random_source.h"
#include "support/unexpected_warnings.h"
#include "tests/attention/production_machine/question.h"

using Tests::Attention::ProductionMachine::Question;

namespace {

const QColor white(0xff, 0xff, 0xff);
const QColor zoneGrey(0xd7, 0xd7, 0xd7);
const QColor zoneRed(0xf5, 0xba, 0xbc);
const QColor grid(0xa8, 0xa8, 0xa8);
const QColor edgeRed(0xdd, 0x1a, 0x20);

// The item as it paints at its implicit size.
QImage painted(QQuickItem *item)
{
    // The cast is unchecked, so only items derived from QQuickPaintedItem may be passed, although
    // the parameter takes any QQuickItem.
    auto *painted = static_cast<QQuickPaintedItem *>(item);
    painted->setSize(QSizeF(item->implicitWidth(), item->implicitHeight()));
    QImage image(painted->size().toSize(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels. Black is none of the expected colours, so a pixel that
    // paint() leaves untouched fails its comparison.
    image.fill(Qt::black);
    QPainter painter(&image);
    painted->paint(&painter);
    return image;
}

} // namespace

class BoardViewItemTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Pixels of the two boards: the zone cells, their edges, the dotted columns and the lines.
    void paintsTheGridAndTheZones_data()
    {
        QTest::addColumn<bool>("top");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("color");
        QTest::newRow("top zone, first cell") << true << QPoint(380, 24) << zoneGrey;
        QTest::newRow("top zone, last pixel") << true << QPoint(548, 24) << zoneGrey;
        // At y 23 the dotted column at x 100 has a gap, so grey in this row tells the solid zone
        // edge from a mere dash.
        QTest::newRow("top zone edge, left") << true << QPoint(374, 23) << grid;
        QTest::newRow("top zone edge, middle") << true << QPoint(375, 23) << grid;
        QTest::newRow("top zone edge, right end") << true << QPoint(551, 23) << grid;
        QTest::newRow("past the top zone") << true << QPoint(552, 23) << white;
        QTest::newRow("top zone, line 5") << true << QPoint(380, 270) << zoneGrey;
        QTest::newRow("a dash of a column") << true << QPoint(100, 22) << grid;
        QTest::newRow("between two dashes") << true << QPoint(100, 23) << white;
        QTest::newRow("inside a cell") << true << QPoint(101, 23) << white;
        QTest::newRow("line boundary, above") << true << QPoint(101, 47) << grid;
        QTest::newRow("line boundary, below") << true << QPoint(101, 48) << grid;
        QTest::newRow("under a line boundary") << true << QPoint(101, 49) << white;
        QTest::newRow("left border") << true << QPoint(0, 101) << grid;
        QTest::newRow("right border") << true << QPoint(1025, 101) << grid;
        QTest::newRow("top border") << true << QPoint(101, 0) << grid;
        QTest::newRow("bottom border") << true << QPoint(101, 287) << grid;
        QTest::newRow("bottom zone, line 0") << false << QPoint(480, 20) << zoneGrey;
        QTest::newRow("bottom zone edge, line 0") << false << QPoint(651, 20) << grid;
        QTest::newRow("past the bottom zone, line 0") << false << QPoint(660, 20) << white;
        QTest::newRow("bottom zone, line 3") << false << QPoint(660, 164) << zoneGrey;
        QTest::newRow("bottom zone edge, line 3") << false << QPoint(699, 164) << grid;
        QTest::newRow("before the bottom zone, line 3") << false << QPoint(480, 164) << white;
    }

    void paintsTheGridAndTheZones()
    {
        QFETCH(bool, top);
        QFETCH(QPoint, pixel);
        QFETCH(QColor, color);
        Core::Tests::RandomSource random(1);
        Question question(3, 5, random);
        // Created without a parent, the item belongs to this pointer; declared after the question,
        // it is destroyed before it.
        const std::unique_ptr<QQuickItem> item(
            top ? question.createTopBoardViewItem(nullptr) : question.createBottomBoardViewItem(nullptr));
        // The pixel table relies on this size: x 1025 and y 287 are the last column and row.
        QCOMPARE(QSizeF(item->implicitWidth(), item->implicitHeight()), QSizeF(1026, 288));
        QCOMPARE(painted(item.get()).pixelColor(pixel), color);
    }

    // The board whose zone overflowed turns its zone and edges red; the other keeps grey.
    void paintsAnOverflowedZoneRed_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::newRow("seed 2") << quint64(2);
        QTest::newRow("seed 9") << quint64(9);
    }

    void paintsAnOverflowedZoneRed()
    {
        QFETCH(quint64, seed);
        Core::Tests::RandomSource random(seed);
        // With both limits 0, a single arrow in a zone is already too many, so the loop below ends
        // at the first one to enter.
        Question question(0, 0, random);
        const std::unique_ptr<QQuickItem> topItem(question.createTopBoardViewItem(nullptr));
        const std::unique_ptr<QQuickItem> bottomItem(question.createBottomBoardViewItem(nullptr));
        QCOMPARE(painted(topItem.get()).pixelColor(380, 24), zoneGrey);
        while (!question.criticalZoneOverflowed())
            question.step();
        const QImage topImage = painted(topItem.get());
        const QImage bottomImage = painted(bottomItem.get());
        // Which board overflows depends on the seed, so the expected colours follow each board's
        // own flag instead of being fixed in the table.
        const bool topRed = question.topCriticalZoneOverflowed();
        const bool bottomRed = question.bottomCriticalZoneOverflowed();
        QCOMPARE(topImage.pixelColor(380, 24), topRed ? zoneRed : zoneGrey);
        QCOMPARE(topImage.pixelColor(375, 23), topRed ? edgeRed : grid);
        QCOMPARE(bottomImage.pixelColor(660, 164), bottomRed ? zoneRed : zoneGrey);
        QCOMPARE(bottomImage.pixelColor(699, 164), bottomRed ? edgeRed : grid);
        // The grid stays grey.
        QCOMPARE(topImage.pixelColor(101, 47), grid);
    }
};

QTEST_MAIN(BoardViewItemTest)
#include "board_view_item_test.moc"
