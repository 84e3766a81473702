// The clock dial beside each picture: its circle without ticks, and its numbers from the one at
// three o'clock, growing clockwise or counter-clockwise.
#include "tests/space/clock_dial/clock_dial_statement.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include "core/design_feed.h"
#include "support/scene_host.h"
#include "support/unexpected_warnings.h"

using Tests::Space::ClockDialItem;
using TestSupport::pixelsNear;

namespace {

const QColor foreground(0x20, 0x30, 0x40);
const QColor white(0xff, 0xff, 0xff);

QImage painted(int firstNumber, bool clockwise)
{
    ClockDialItem item(firstNumber, clockwise, nullptr);
    item.setSize(QSizeF(item.implicitWidth(), item.implicitHeight()));
    QImage image(item.size().toSize(), QImage::Format_RGB32);
    image.fill(white);
    QPainter painter(&image);
    item.paint(&painter);
    return image;
}

// The quarter of the ring outside the circle where a number stands: right, bottom, left, top.
QRect numberPlace(int i)
{
    const QPoint centres[] = { { 136, 74 }, { 74, 136 }, { 12, 74 }, { 74, 12 } };
    return { centres[i] - QPoint(12, 10), QSize(24, 20) };
}

// How many columns of the rectangle hold ink.
int inkWidth(const QImage &image, const QRect &rect)
{
    int columns = 0;
    for (int x = rect.left(); x <= rect.right(); ++x)
        columns += pixelsNear(image, QRect(x, rect.top(), 1, rect.height()), foreground, 120) > 0 ? 1 : 0;
    return columns;
}

} // namespace

class ClockDialTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Core::DesignFeed::setForegroundColor(foreground); }
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void paintsTheCircle()
    {
        const QImage image = painted(3, true);
        QCOMPARE(image.size(), QSize(ClockDialItem::side, ClockDialItem::side));
        const double radius = 0.65 * 74;
        for (const QPoint &point : { QPoint(74 + int(radius), 74), QPoint(74, 74 - int(radius)) })
            QVERIFY(pixelsNear(image, QRect(point - QPoint(1, 1), QSize(3, 3)), foreground) > 0);
        // No tick inside the circle.
        QCOMPARE(pixelsNear(image, QRect(74 + int(0.8 * radius), 72, 4, 5), foreground), 0);
        for (int i = 0; i < 4; ++i)
            QVERIFY(pixelsNear(image, numberPlace(i), foreground) > 10);
    }

    // Clockwise from 3 reads 3, 6, 9, 12 (right, bottom, left, top); counter-clockwise 3, 12, 9, 6:
    // the same numbers right and left, the two-digit 12 at the top of one and the bottom of the other.
    void runsTheNumbersItsWay()
    {
        const QImage clockwise = painted(3, true);
        const QImage counter = painted(3, false);
        QCOMPARE(clockwise.copy(numberPlace(0)), counter.copy(numberPlace(0)));
        QCOMPARE(clockwise.copy(numberPlace(2)), counter.copy(numberPlace(2)));
        QVERIFY(inkWidth(clockwise, numberPlace(1)) < inkWidth(counter, numberPlace(1)));
        QVERIFY(inkWidth(clockwise, numberPlace(3)) > inkWidth(counter, numberPlace(3)));
    }
};

QTEST_MAIN(ClockDialTest)
#include "clock_dial_test.moc"
