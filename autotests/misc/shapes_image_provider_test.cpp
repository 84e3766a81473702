/*
 * Requests pixmaps from an image provider and checks single pixels of what it draws. An id
 * consists of a shape's name and an optional query with pen, brush and domino numbers; draw()
 * passes it on and converts the result to a fixed format. The tests then compare colours at points
 * chosen to lie clearly inside, on or outside an outline. The domino tests find their points from
 * the grid of pips and tell pips, body and question marks apart by colour.
 */
#include "misc/shapes_image_provider.h"

#include <QTest>

#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Misc::ShapesImageProvider;

namespace {

const QColor transparent(0, 0, 0, 0);
const QColor red(Qt::red);
const QColor blue(Qt::blue);
const QColor black(Qt::black);
const QColor pinColor(0x00, 0x91, 0xd9);

// The centres of the nine pip cells of a domino half: 2 + (2 + 3 x column) x 9.6 across a 96-wide body.
QPointF pipCentre(QPointF halfTopLeft, int row, int column)
{
    // A tenth of the body's width. The columns lie at 19.2, 48 and 76.8 from the half's left edge,
    // so for a half at (2, 2) they round to x = 21, 50 and 79.
    constexpr qreal cell = 9.6;
    return halfTopLeft + QPointF((2 + 3 * column) * cell, (2 + 3 * row) * cell);
}

bool isGrey(QColor color)
{
    // Accepts opaque greys from 0x51 to 0xaf, which leaves out both the black pips and the body,
    // whose channels isBody() wants at 0xe0 or more.
    return color.alpha() == 255 && qAbs(color.red() - 0x80) < 0x30 && color.red() == color.green()
        && color.green() == color.blue();
}

int greyPixels(const QImage &image, const QRect &area)
{
    // QRect's bottom() and right() are the last row and column inside it, hence <=. An area at 10
    // with a size of 80 covers 10 to 89.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += isGrey(image.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

} // namespace

class ShapesImageProviderTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void usesSixteenPixelsWithoutARequestedSize()
    {
        QSize size;
        const QPixmap pixmap = m_provider.requestPixmap(u"square"_s, &size, QSize());
        QCOMPARE(pixmap.size(), QSize(16, 16));
        QCOMPARE(size, QSize(16, 16));
        // Width and height fall back separately: the zero width becomes 16 while the height of 40
        // stays. The size pointer may be null.
        QCOMPARE(m_provider.requestPixmap(u"square"_s, nullptr, QSize(0, 40)).size(), QSize(16, 40));
    }

    void fillsAnUnknownShapeWithBlue_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("unknown name") << u"hexagon?brushColor=red"_s;
        QTest::newRow("no name") << QString();
    }

    void fillsAnUnknownShapeWithBlue()
    {
        QFETCH(QString, id);
        // The first row asks for a red brush, yet blue is expected up to the corners: the fallback
        // ignores the query and has no inset or outline.
        const QImage image = draw(id, { 20, 10 });
        for (const QPoint point : { QPoint(0, 0), QPoint(10, 5), QPoint(19, 9) })
            QCOMPARE(image.pixelColor(point), blue);
    }

    // Each shape, filled blue inside a red outline inset by the pen's width, on a transparent pixmap.
    void drawsEachShape_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QList<QPoint>>("inside");
        QTest::addColumn<QList<QPoint>>("outline");
        QTest::addColumn<QList<QPoint>>("outside");
        // The diamond takes the full height but about the middle half of the width, so its side
        // corners are near x = 27 and 72. The vertical rectangle below has the same proportions.
        QTest::newRow("diamond") << u"diamond"_s << QList<QPoint> { { 50, 50 }, { 30, 50 }, { 50, 10 } }
                                 << QList<QPoint> { { 50, 2 }, { 27, 50 }, { 72, 50 }, { 50, 97 } }
                                 << QList<QPoint> { { 20, 50 }, { 80, 50 }, { 30, 10 }, { 0, 0 } };
        QTest::newRow("ellipse") << u"ellipse"_s << QList<QPoint> { { 50, 50 }, { 10, 50 }, { 50, 90 } }
                                 << QList<QPoint> { { 2, 50 }, { 97, 50 }, { 50, 2 } }
                                 << QList<QPoint> { { 8, 8 }, { 92, 92 }, { 0, 50 } };
        QTest::newRow("square") << u"square"_s << QList<QPoint> { { 50, 50 }, { 5, 5 }, { 94, 94 } }
                                << QList<QPoint> { { 2, 50 }, { 97, 50 }, { 50, 2 }, { 50, 97 } }
                                << QList<QPoint> { { 0, 0 }, { 99, 99 }, { 0, 50 } };
        // The tip is at the top centre and the base runs along the bottom, so the upper corners
        // stay empty.
        QTest::newRow("triangle") << u"triangle"_s << QList<QPoint> { { 50, 50 }, { 50, 94 }, { 10, 94 } }
                                  << QList<QPoint> { { 50, 97 }, { 2, 97 }, { 50, 3 } }
                                  << QList<QPoint> { { 10, 10 }, { 90, 10 }, { 0, 99 } };
        QTest::newRow("vertical rectangle")
            << u"verticalRectangle"_s << QList<QPoint> { { 50, 50 }, { 30, 5 }, { 70, 94 } }
            << QList<QPoint> { { 27, 50 }, { 73, 50 }, { 50, 2 } }
            << QList<QPoint> { { 20, 50 }, { 80, 50 }, { 0, 0 } };
    }

    void drawsEachShape()
    {
        QFETCH(QString, shape);
        QFETCH(QList<QPoint>, inside);
        QFETCH(QList<QPoint>, outline);
        QFETCH(QList<QPoint>, outside);
        // The query names no pen, so the red outline also checks the default pen colour.
        const QImage image = draw(shape + u"?brushColor=blue"_s, { 100, 100 });
        for (const QPoint point : inside)
            QVERIFY2(image.pixelColor(point) == blue, qPrintable(u"inside %1,%2"_s.arg(point.x()).arg(point.y())));
        for (const QPoint point : outline)
            QVERIFY2(image.pixelColor(point) == red, qPrintable(u"outline %1,%2"_s.arg(point.x()).arg(point.y())));
        for (const QPoint point : outside)
            QVERIFY2(
                image.pixelColor(point) == transparent, qPrintable(u"outside %1,%2"_s.arg(point.x()).arg(point.y())));
    }

    void readsThePenAndTheBrushFromTheQuery()
    {
        const QImage outlined = draw(u"triangle"_s, { 100, 100 });
        // Without a query the pen is red and there is no fill.
        QCOMPARE(outlined.pixelColor(50, 97), red);
        QCOMPARE(outlined.pixelColor(50, 60), transparent);

        // The # of the colour is written as %23, since a bare one would start a URL's fragment.
        const QImage coloured = draw(u"square?penColor=%23008000&brushColor=yellow&penWidth=6"_s, { 100, 100 });
        // A pen 6 wide, centred on an edge inset by 6, covers about 3 to 9: x = 6 is on it and x =
        // 2 is still outside.
        QCOMPARE(coloured.pixelColor(6, 50), QColor(0x00, 0x80, 0x00));
        QCOMPARE(coloured.pixelColor(50, 50), QColor(Qt::yellow));
        QCOMPARE(coloured.pixelColor(2, 50), transparent);
    }

    // No inset, and Qt's one-pixel cosmetic pen on the pixmap's border.
    void drawsAZeroWidthPenAsACosmeticOutline_data()
    {
        QTest::addColumn<QString>("penWidth");
        QTest::newRow("zero") << u"0"_s;
        // Text that is no number has to act like a width of zero, not like the default width.
        QTest::newRow("not a number") << u"wide"_s;
    }

    void drawsAZeroWidthPenAsACosmeticOutline()
    {
        QFETCH(QString, penWidth);
        const QImage image = draw(u"square?penWidth="_s + penWidth, { 100, 100 });
        // The line may cover its pixels only partly, so the test asks for some opacity and a full
        // red channel instead of plain red.
        QVERIFY(image.pixelColor(0, 50).alpha() > 0);
        QCOMPARE(image.pixelColor(0, 50).red(), 255);
        QCOMPARE(image.pixelColor(2, 50), transparent);
    }

    void drawsADominoWithItsPips()
    {
        const QImage image = draw(u"domino?penColor=black&brushColor=black&topNumber=6&bottomNumber=1"_s, { 100, 200 });
        // Upper left corners of the two halves, from which pipCentre() measures. The body is inset
        // by 2, and the lower half starts 100 further down.
        const QPointF top(2, 2);
        const QPointF bottom(2, 102);
        for (int row = 0; row < 3; ++row) {
            // A six fills the outer columns in all three rows and leaves the middle column bare.
            QCOMPARE(image.pixelColor(pipCentre(top, row, 0).toPoint()), black);
            QCOMPARE(image.pixelColor(pipCentre(top, row, 2).toPoint()), black);
            QVERIFY(isBody(image.pixelColor(pipCentre(top, row, 1).toPoint())));
        }
        QCOMPARE(image.pixelColor(pipCentre(bottom, 1, 1).toPoint()), black);
        // A one has just the centre pip; four of the other cells are sampled.
        for (const auto &[row, column] : { std::pair { 0, 0 }, { 0, 2 }, { 1, 0 }, { 2, 2 } })
            QVERIFY(isBody(image.pixelColor(pipCentre(bottom, row, column).toPoint())));
        QCOMPARE(image.pixelColor(50, 100), pinColor);
        // The divider across the middle, with the kept brush.
        QCOMPARE(image.pixelColor(20, 100), black);
        QCOMPARE(image.pixelColor(0, 0), transparent);
    }

    void drawsQuestionMarksOnADominoToGuess()
    {
        const QImage image
            = draw(u"domino?penColor=black&brushColor=black&topNumber=-1&bottomNumber=-1"_s, { 100, 200 });
        // How many pixels a glyph covers depends on the font, so a low threshold stands in for an
        // exact count.
        QVERIFY(greyPixels(image, { 10, 10, 80, 80 }) > 20);
        QVERIFY(greyPixels(image, { 10, 110, 80, 80 }) > 20);
        // Corner cells show the plain body, so the question mark replaces the pips and is not
        // added to them.
        QVERIFY(isBody(image.pixelColor(pipCentre({ 2, 2 }, 0, 0).toPoint())));
        QVERIFY(isBody(image.pixelColor(pipCentre({ 2, 102 }, 2, 2).toPoint())));
    }

    // Numbers are clamped to the faces; a half at -1 alone is blank, and so is one that is not a number.
    void clampsTheDominoNumbers_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("topPips");
        QTest::addColumn<int>("bottomPips");
        // The question marks need -1 in both halves. The bottom number is left out here, and both
        // halves stay blank.
        QTest::newRow("one half to guess") << u"topNumber=-1"_s << 0 << 0;
        // 9 is cut to 6, while 2 is in range and passes unchanged.
        QTest::newRow("above six") << u"topNumber=9&bottomNumber=2"_s << 6 << 2;
        QTest::newRow("below zero") << u"topNumber=-4&bottomNumber=3"_s << 0 << 3;
        // 4.5 is not cut to 4: the text has to be a whole integer, or the half is blank.
        QTest::newRow("not integers") << u"topNumber=two&bottomNumber=4.5"_s << 0 << 0;
    }

    void clampsTheDominoNumbers()
    {
        QFETCH(QString, query);
        QFETCH(int, topPips);
        QFETCH(int, bottomPips);
        const QImage image = draw(u"domino?penColor=black&brushColor=black&"_s + query, { 100, 200 });
        QCOMPARE(pips(image, { 2, 2 }), topPips);
        QCOMPARE(pips(image, { 2, 102 }), bottomPips);
        // No question mark either, where no pip would blur the check.
        if (topPips == 0)
            QCOMPARE(greyPixels(image, { 10, 10, 80, 80 }), 0);
    }

private:
    QImage draw(const QString &id, QSize size)
    {
        // A pixmap's own format depends on the platform. Converting gives colours with 8 bits a
        // channel that are not multiplied by alpha, as the exact comparisons need.
        return m_provider.requestPixmap(id, nullptr, size).toImage().convertToFormat(QImage::Format_ARGB32);
    }

    // The body's gradient, from white to #e8e8e8.
    static bool isBody(QColor color)
    {
        // The limit lies a little below the gradient's darkest value, 0xe8, but well above the
        // greys that isGrey() accepts.
        return color.alpha() == 255 && color.red() >= 0xe0 && color.red() == color.blue();
    }

    static int pips(const QImage &image, QPointF half)
    {
        // Counts the cells whose centre is exactly black, whatever their pattern, so the queries
        // must set a black brush.
        int count = 0;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column)
                count += image.pixelColor(pipCentre(half, row, column).toPoint()) == black ? 1 : 0;
        }
        return count;
    }

    ShapesImageProvider m_provider;
};

// Unlike a core application, this one allows QPixmap to be used.
QTEST_MAIN(ShapesImageProviderTest)
#include "shapes_image_provider_test.moc"
