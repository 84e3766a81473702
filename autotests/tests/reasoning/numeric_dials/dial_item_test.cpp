// A painted numeric dial: its circle, its label above the centre in its colour (the foreground's for a
// black dial, which would vanish on a dark theme), its number below in the foreground colour.
#include "tests/reasoning/numeric_dials/dial_item.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include "core/design_feed.h"
#include "support/scene_host.h"
#include "support/unexpected_warnings.h"
#include "tests/reasoning/numeric_dials/dial.h"

using namespace Qt::StringLiterals;
using Tests::Reasoning::NumericDials::Dial;
using Tests::Reasoning::NumericDials::DialItem;
using TestSupport::near;

namespace {

// Its green of 0x70, or 112, is far further from black and white than the colour tolerance of 40,
// so the three can't be mistaken for each other.
const QColor foreground(0x20, 0x70, 0x20);
const QColor white(0xff, 0xff, 0xff);

// Paints without a scene or window. No layout sizes the item here, so it takes its implicit size,
// and the image is filled first because a new QImage holds undefined pixels.
QImage painted(const QColor &colour, int value)
{
    const Dial dial({ 0, 2 }, Tests::Reasoning::NumericDials::Pressure, colour, value, nullptr);
    DialItem item(dial, nullptr);
    item.setSize(QSizeF(item.implicitWidth(), item.implicitHeight()));
    QImage image(item.size().toSize(), QImage::Format_RGB32);
    image.fill(white);
    QPainter painter(&image);
    item.paint(&painter);
    return image;
}

// The loops include bottom and right, because QRect counts them as the last row and column inside:
// a rectangle of 3 by 3 covers nine pixels.
int pixelsNear(const QImage &image, const QRect &rect, const QColor &colour)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += near(image.pixelColor(x, y), colour, 40) ? 1 : 0;
    return count;
}

// Above and below the middle line, inside the circle.
const QRect labelRows(24, 30, 100, 36);
// These rows run from 82 to 117 and the label's from 30 to 65, so the middle at 74 belongs to
// neither.
const QRect valueRows(24, 82, 100, 36);

} // namespace

class DialItemTest : public QObject
{
    Q_OBJECT

private slots:
    // The foreground colour is shared state that the painting reads, so it is set once before any
    // dial is painted.
    void initTestCase() { Core::DesignFeed::setForegroundColor(foreground); }
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void paintsTheDial_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("labelColour");
        QTest::newRow("red") << QColor(Qt::red) << QColor(Qt::red);
        QTest::newRow("royal blue") << QColor(u"royalblue"_s) << QColor(u"royalblue"_s);
        QTest::newRow("black, in the foreground colour") << QColor(Qt::black) << foreground;
    }

    void paintsTheDial()
    {
        QFETCH(QColor, colour);
        QFETCH(QColor, labelColour);
        const QImage image = painted(colour, -1250);
        QCOMPARE(image.size(), QSize(148, 148));
        // The circle of radius 0.46 x 148 around the centre, 2 pixels wide.
        for (const QPoint &point : { QPoint(74, 6), QPoint(74, 141), QPoint(6, 74), QPoint(141, 74) })
            QVERIFY2(pixelsNear(image, QRect(point - QPoint(1, 1), QSize(3, 3)), foreground) > 0,
                qPrintable(u"%1,%2"_s.arg(point.x()).arg(point.y())));
        // The dial is not filled, and neither text reaches the centre.
        QVERIFY(near(image.pixelColor(74, 74), white, 0));
        QVERIFY(pixelsNear(image, labelRows, labelColour) > 10);
        // For the black dial the label has the foreground colour too, and the number below would
        // be counted as label pixels, so the check is left out.
        if (labelColour != foreground)
            QCOMPARE(pixelsNear(image, valueRows, labelColour), 0);
        QVERIFY(pixelsNear(image, valueRows, foreground) > 10);
        // Holds for each dial, but it matters for the black one: its own colour must not show in
        // the label.
        QCOMPARE(pixelsNear(image, labelRows, Qt::black), 0);
    }

    void writesNegativeNumbersWithAMinusSign_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // The sign is the Unicode minus U+2212 followed by a space, not the hyphen that plain
        // number formatting gives.
        QTest::newRow("negative") << -1250 << u"\u2212 1250"_s;
        QTest::newRow("lowest") << -2000 << u"\u2212 2000"_s;
        QTest::newRow("zero") << 0 << u"0"_s;
        // Four digits are the least that a locale would split, as in 2,000.
        QTest::newRow("positive, no grouping") << 2000 << u"2000"_s;
    }

    void writesNegativeNumbersWithAMinusSign()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(DialItem::valueText(value), text);
    }
};

QTEST_MAIN(DialItemTest)
#include "dial_item_test.moc"
