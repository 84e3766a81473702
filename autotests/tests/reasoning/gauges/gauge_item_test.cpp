// The painted gauges: every one of the eight draws its border, its faces, its needles and its hub
// where they belong, at the item's default size.
#include "tests/reasoning/gauges/gauge_item.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "core/design_feed.h"
#include "misc/design_colors.h"
#include "support/kind_environment.h"
#include "support/scene_host.h"
#include "support/unexpected_warnings.h"
#include "tests/reasoning/gauges/gauge.h"

using namespace Qt::StringLiterals;
using namespace Tests::Reasoning::Gauges;
using TestSupport::near;

namespace {

const QColor foreground(0x30, 0x30, 0x30);
const QColor disabledLow(0xb0, 0x60, 0xb0);
const QColor white(0xff, 0xff, 0xff);

QImage painted(int index, const Readings &readings)
{
    GaugeItem item(*gauges().at(std::size_t(index)), readings, nullptr);
    item.setSize(QSizeF(item.implicitWidth(), item.implicitHeight()));
    QImage image(item.size().toSize(), QImage::Format_RGB32);
    image.fill(white);
    QPainter painter(&image);
    item.paint(&painter);
    return image;
}

// Whether the pixel is the colour laid over white, at least in part, as an antialiased edge is.
bool tinted(const QColor &pixel, const QColor &colour)
{
    const auto away = [](const QColor &c) { return 3 * 255 - c.red() - c.green() - c.blue(); };
    const double t = double(away(pixel)) / away(colour);
    if (t < 0.3 || t > 1.1)
        return false;
    const auto blended = [t](int channel) { return int(255 + t * (channel - 255)); };
    return near(pixel, QColor(blended(colour.red()), blended(colour.green()), blended(colour.blue())), 40);
}

// How many pixels of the rectangle show the colour.
int pixelsTinted(const QImage &image, const QRect &rect, const QColor &colour)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += tinted(image.pixelColor(x, y), colour) ? 1 : 0;
    return count;
}

// Some pixel within a pixel of the point shows the colour.
bool touched(const QImage &image, QPoint point, const QColor &colour)
{
    return pixelsTinted(image, QRect(point - QPoint(1, 1), QSize(3, 3)), colour) > 0;
}

} // namespace

class GaugeItemTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The icons come from the test pack.
        QVERIFY(m_environment.packsRegistered());
        // The watermark, which the pixels checked keep clear of.
        QCoreApplication::setApplicationName(u"Trivola"_s);
        Core::DesignFeed::setForegroundColor(foreground);
        Core::DesignFeed::setDisabledLowColor(disabledLow);
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Each gauge with readings that keep its needles clear of the pixels checked: the border, the hub,
    // a point halfway along a needle, the middle of a zone, and what else the face shows.
    void paintsEveryGauge_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<Readings>("readings");
        QTest::addColumn<QList<QPoint>>("points");
        QTest::addColumn<QList<QColor>>("colours");
        const QColor primary = Misc::DesignColors::primaryColor();
        const QColor green = Misc::DesignColors::lightGreenColor();
        const QColor red = Misc::DesignColors::secondaryColor();
        // 120 km/h points straight up; 75-180 km/h is green around 81.6 degrees.
        QTest::newRow("speed") << 0 << Readings { { Speed, 120 } } << QList<QPoint> { { 96, 50 }, { 109, 9 } }
                               << QList<QColor> { primary, green };
        QTest::newRow("battery") << 1 << Readings { { Battery, 0 } } << QList<QPoint> { { 96, 50 } }
                                 << QList<QColor> { primary };
        // 03:30: the hour hand halfway between 3 and 4, the minute hand down, nothing up.
        QTest::newRow("clock") << 2 << Readings { { Clock, 12600 } }
                               << QList<QPoint> { { 124, 103 }, { 96, 141 }, { 96, 40 }, { 50, 96 } }
                               << QList<QColor> { primary, primary, white, white };
        // Mirrored: empty points 55 degrees below the horizontal on the right, the red zone under it.
        QTest::newRow("fuel, empty") << 3 << Readings { { Fuel, 0 } } << QList<QPoint> { { 122, 133 }, { 160, 157 } }
                                     << QList<QColor> { primary, red };
        QTest::newRow("fuel, full") << 3 << Readings { { Fuel, 100 } } << QList<QPoint> { { 122, 59 } }
                                    << QList<QColor> { primary };
        QTest::newRow("tachometer") << 4 << Readings { { Tachometer, 2000 } } << QList<QPoint> { { 96, 50 } }
                                    << QList<QColor> { primary };
        QTest::newRow("temperatures") << 5 << Readings { { OilTemperature, 50 }, { WaterTemperature, 40 } }
                                      << QList<QPoint> { { 102, 120 }, { 90, 120 } }
                                      << QList<QColor> { primary, primary };
        QTest::newRow("tire pressures") << 6 << Readings { { TirePressureBar, 0 }, { TirePressurePsi, 0 } }
                                        << QList<QPoint> { { 64, 128 } } << QList<QColor> { primary };
        // -1 bar points straight down.
        QTest::newRow("turbo") << 7 << Readings { { TurboPressure, -100 } } << QList<QPoint> { { 96, 142 } }
                               << QList<QColor> { primary };
    }

    void paintsEveryGauge()
    {
        QFETCH(int, index);
        QFETCH(Readings, readings);
        QFETCH(QList<QPoint>, points);
        QFETCH(QList<QColor>, colours);
        const QImage image = painted(index, readings);
        QCOMPARE(image.size(), QSize(GaugeItem::side, GaugeItem::side));
        QVERIFY(touched(image, { 2, 96 }, disabledLow));
        QVERIFY(near(image.pixelColor(96, 96), Qt::black));
        for (qsizetype i = 0; i < points.size(); ++i)
            QVERIFY2(near(image.pixelColor(points[i]), colours[i], 40),
                qPrintable(
                    u"%1,%2 is %3"_s.arg(points[i].x()).arg(points[i].y()).arg(image.pixelColor(points[i]).name())));
        // The outline in the foreground colour, on the left of every face but the fuel gauge's.
        if (index != 3)
            QVERIFY(touched(image, { 4, 96 }, foreground) || touched(image, { 96, 4 }, foreground));
    }

    // The icons of the temperatures and of the turbo, where the faces put them.
    void drawsTheIcons_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<Readings>("readings");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("oil can, right") << 5 << Readings { { OilTemperature, 50 }, { WaterTemperature, 40 } }
                                        << QRect(116, 85, 31, 25) << Misc::DesignColors::secondaryColor();
        QTest::newRow("coolant, left") << 5 << Readings { { OilTemperature, 50 }, { WaterTemperature, 40 } }
                                       << QRect(49, 80, 25, 25) << Misc::DesignColors::primaryColor();
        QTest::newRow("turbo, left") << 7 << Readings { { TurboPressure, -100 } } << QRect(49, 80, 25, 25)
                                     << Misc::DesignColors::yellowColor();
        QTest::newRow("no icon on the speed") << 0 << Readings { { Speed, 0 } } << QRect(49, 80, 25, 25) << QColor();
    }

    void drawsTheIcons()
    {
        QFETCH(int, index);
        QFETCH(Readings, readings);
        QFETCH(QRect, rect);
        QFETCH(QColor, colour);
        const QImage image = painted(index, readings);
        if (colour.isValid())
            QVERIFY(pixelsTinted(image, rect, colour) >= 10);
        else
            QCOMPARE(
                pixelsTinted(image, rect, foreground) + pixelsTinted(image, rect, Misc::DesignColors::primaryColor()),
                0);
    }

    // "bar" right of the centre line and "psi" left of it, near the bottom, each in its face's colour;
    // the bar scale in the primary colour inside the psi one.
    void writesTheTirePressureCaptions()
    {
        const QImage image = painted(6, { { TirePressureBar, 0 }, { TirePressurePsi, 0 } });
        QVERIFY(pixelsTinted(image, QRect(104, 150, 30, 22), Misc::DesignColors::primaryColor()) > 5);
        QVERIFY(pixelsTinted(image, QRect(58, 150, 30, 22), foreground) > 5);
        QVERIFY(pixelsTinted(image, QRect(96 - 6, 150, 12, 22), foreground) == 0);
        // The "15" of the bar scale, at -45 degrees, 0.375 of the radius out.
        QVERIFY(pixelsTinted(image, QRect(113, 113, 17, 17), Misc::DesignColors::primaryColor()) > 5);
    }

    // The product's name, faint, one line below the centre, and the unit one line above it.
    void writesTheWatermarkAndTheUnit()
    {
        const QImage image = painted(1, { { Battery, 40 } });
        QVERIFY(pixelsTinted(image, QRect(50, 110, 92, 22), disabledLow) > 5);
        QVERIFY(pixelsTinted(image, QRect(80, 62, 32, 20), foreground) > 5);
    }

private:
    TestSupport::KindEnvironment m_environment;
};

QTEST_MAIN(GaugeItemTest)
#include "gauge_item_test.moc"
