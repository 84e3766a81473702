/*
 * Paints a gauge in layers: a rounded frame once, then a whole face for each reading, later faces
 * over earlier ones. A face looks up its dial and range by the reading's quantity, then goes from
 * the watermark up through zones, outline, icons, unit, scales, decorations and needles to the
 * hub. The steps share the painter's pen, brush and font, so their order also decides colours and
 * weights. All of it is laid out in a square of fixed side, which paint() scales to the item.
 */
#include "tests/reasoning/gauges/gauge_item.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include "core/design_feed.h"
#include "tests/reasoning/gauges/face_geometry.h"
#include "tests/reasoning/gauges/gauge.h"

using namespace Qt::StringLiterals;

namespace Tests::Reasoning::Gauges {

namespace {

// A square cap carries the stroke half its width past each end, so an arc looks slightly longer
// than its angles.
QPen linePen(const QColor &colour, double width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// A pixmap of the icon, centred on the point, at its extent in device-independent pixels.
void drawIcon(QPainter *painter, const QIcon &icon, const QSize &size, const QPointF &centre)
{
    if (icon.isNull())
        return;
    const QPixmap pixmap = icon.pixmap(size, QIcon::Normal, QIcon::Off);
    // The pixmap can differ from the size asked for, and can hold more pixels than its extent: 48
    // x 48 pixels at a ratio of 2 cover 24 x 24. The target is therefore in the extent's units and
    // the source in pixels.
    const QSizeF extent = pixmap.deviceIndependentSize();
    painter->drawPixmap(
        QRectF(centre - QPointF(extent.width() / 2, extent.height() / 2), extent), pixmap, QRectF(pixmap.rect()));
}

void paintScales(QPainter *painter, const Dial &dial, const QRectF &area, double radius, const Gauge &gauge,
    const Reading &reading, int minimum, int maximum)
{
    // The caller must have set the label font by now, since labels are measured here and drawn
    // later with the same font and flags.
    const QFontMetricsF metrics(painter->font());
    constexpr int flags = Qt::TextSingleLine | Qt::AlignCenter;
    for (const Dial::Scale &scale : dial.scales) {
        const QPointF centre
            = area.topLeft() + QPointF(area.width() * scale.centre.x(), area.height() * scale.centre.y());
        for (const double angle : tickAngles(scale)) {
            painter->drawLine(pointAt(centre, angle, radius * scale.tickInner, dial.mirrored),
                pointAt(centre, angle, radius * scale.tickOuter, dial.mirrored));
            const QString text
                = scale.labelText({ reading.quantity, tickValue(scale, angle, minimum, maximum) }, gauge);
            if (text.isEmpty())
                continue;
            const QSizeF size = metrics.size(flags, text);
            const QPointF at = pointAt(centre, angle, radius * scale.labelRadius, dial.mirrored);
            painter->drawText(QRectF(at - QPointF(size.width() / 2, size.height() / 2), size), flags, text);
        }
    }
}

void paintFace(QPainter *painter, const QRectF &bounds, const Gauge &gauge, const Reading &reading)
{
    // at() throws for a quantity the gauge does not have, so the readings must match its dials.
    const Dial dial = gauge.dials().at(reading.quantity);
    const int minimum = gauge.minimums().at(reading.quantity);
    const int maximum = gauge.maximums().at(reading.quantity);
    const QRectF area = bounds.adjusted(4, 4, -4, -4);
    const QPointF centre = area.center();
    // For the square of 192 this is 96. Ticks, labels, needles and the hub are measured by it,
    // while the arcs follow the area, which is 184 wide.
    const double radius = centre.x();

    QFont font = painter->font();
    font.setPointSizeF(Core::DesignFeed::normalFontSize());
    QFont watermark = font;
    watermark.setWeight(QFont::Thin);
    painter->setFont(watermark);
    painter->setPen(Core::DesignFeed::disabledLowColor());
    painter->drawText(QRect(int(area.x()), int(centre.y()), int(area.width()), int(area.height())),
        Qt::AlignHCenter | Qt::AlignTop, u'\n' + QCoreApplication::applicationName());
    painter->setFont(font);

    painter->setBrush(Qt::NoBrush);
    for (const Dial::Zone &zone : dial.zones) {
        painter->setPen(linePen(zone.colour, zone.width));
        const auto [start, span] = zoneArc(dial, zone, minimum, maximum);
        // An arc is stroked along its middle, so the rectangle shrinks by half the width, 3.5 for
        // a band of 7, to put the band's outer edge on the area's border.
        painter->drawArc(area.adjusted(zone.width / 2, zone.width / 2, -zone.width / 2, -zone.width / 2), start, span);
    }

    painter->setPen(linePen(dial.colour, dial.lineWidth));
    const auto [start, span] = outlineArc(dial);
    painter->drawArc(area, start, span);

    // Placed in the area's own coordinates, which the items' areas start near the origin of.
    drawIcon(painter, dial.leftIcon, { 24, 24 }, { area.width() / 3, area.height() / 2 });
    drawIcon(painter, dial.rightIcon, { 30, 24 }, { area.width() - area.width() / 3.5, area.height() / 2 + 5 });

    font.setWeight(QFont::DemiBold);
    painter->setFont(font);
    // The closing newline adds an empty last line, which lifts the unit one line above the bottom
    // of its box, clear of the centre.
    painter->drawText(QRect(int(area.x()), int(area.y()), int(area.width()), int(centre.y())),
        Qt::AlignHCenter | Qt::AlignBottom, unitText(reading.quantity) + u'\n');

    paintScales(painter, dial, area, radius, gauge, reading, minimum, maximum);
    // Decorations inherit the dial's pen and the demi-bold font set above; the captions of the
    // tire pressure gauge rely on both.
    for (const Dial::Decoration &decoration : dial.decorations)
        decoration(painter, area);

    for (const Dial::Needle &needle : dial.needles) {
        painter->setPen(linePen(Qt::gray, 1));
        painter->setBrush(needle.colour);
        painter->drawPolygon(
            needleTriangle(dial, needle, area, radius, reading.value, minimum, maximum), Qt::OddEvenFill);
    }
    // The hub comes last so that it covers the needles' bases around the centre.
    painter->setPen(linePen(Qt::gray, 2));
    painter->setBrush(Qt::black);
    painter->drawEllipse(centre, 0.1 * radius, 0.1 * radius);
}

} // namespace

GaugeItem::GaugeItem(const Gauge &gauge, const Readings &readings, QQuickItem *visualParent)
    : QQuickPaintedItem(visualParent)
    , m_gauge(gauge)
    , m_readings(readings)
{
    setImplicitSize(side, side);
}

void GaugeItem::paintGauge(QPainter *painter, const QRectF &bounds, const Gauge &gauge, const Readings &readings)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setPen(linePen(Core::DesignFeed::disabledLowColor(), 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(bounds.adjusted(2, 2, -2, -2), 16, 16, Qt::AbsoluteSize);
    // The map yields ascending quantities, so the psi face, with the needle, lands over the bar
    // face.
    for (const auto &[quantity, value] : readings)
        paintFace(painter, bounds, gauge, { quantity, value });
}

void GaugeItem::paint(QPainter *painter)
{
    // Drawn in the square of its own size, then grown or shrunk as a whole to the item's, so that a
    // smaller gauge keeps its labels in proportion with its scales.
    const double zoom = std::min(width(), height()) / side;
    // An item of 96 x 120 gets a zoom of 0.5; the picture stays at the top left and the spare
    // height below it is empty.
    painter->scale(zoom, zoom);
    paintGauge(painter, QRectF(0, 0, side, side), m_gauge, m_readings);
}

} // namespace Tests::Reasoning::Gauges
