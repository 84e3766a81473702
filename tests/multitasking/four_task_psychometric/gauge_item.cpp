/*
 * Paints one gauge in a fixed 300 by 170 space that is scaled to the item's real size. The rails
 * and marks never change, so they are drawn once into an image and reused; the needle and frame
 * are drawn over it from the question's current state at each paint. The question asks for a
 * repaint when that state changes, and the item keeps no copy of it.
 */
#include "tests/multitasking/four_task_psychometric/gauge_item.h"

#include <QPainter>

#include "tests/multitasking/four_task_psychometric/gauges_question.h"

namespace Tests::Multitasking::FourTaskPsychometric {

namespace {

constexpr double gaugeWidth = 300;
constexpr double gaugeHeight = 170;
const QColor markColor(0xff009fe3);
const QColor railColor(0xff9e9e9e);

// The marks sit where the scoring changes: 7.5 and 90 on either side of the horizontal centre 150,
// and 4 and 51 around the vertical centre 85, close to the 4.25 and 51 of
// GaugesQuestion::scoreOf().
QImage drawTrack(int kind)
{
    QImage image(int(gaugeWidth), int(gaugeHeight), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(railColor, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    if (kind == GaugesQuestion::Horizontal) {
        painter.drawLine(QPointF(2, 42.5), QPointF(298, 42.5));
        painter.drawLine(QPointF(2, 127.5), QPointF(298, 127.5));
        for (const double x : { 142.5, 157.5, 240.0, 60.0 })
            painter.drawLine(QPointF(x, 127.5), QPointF(x, 77.5));
    } else {
        painter.drawLine(QPointF(100, 2), QPointF(100, 168));
        painter.drawLine(QPointF(200, 2), QPointF(200, 168));
        for (const double y : { 81.0, 89.0, 34.0, 136.0 })
            painter.drawLine(QPointF(100, y), QPointF(150, y));
    }
    return image;
}

} // namespace

GaugeItem::GaugeItem(QQuickItem *parent, GaugesQuestion *question, int index)
    : QQuickPaintedItem(parent)
    , m_question(question)
    , m_index(index)
{
    setImplicitSize(gaugeWidth, gaugeHeight);
    setAntialiasing(true);
    setFillColor(QColor(0xfffafdff));
    setOpaquePainting(true);
}

GaugeItem::~GaugeItem() = default;

void GaugeItem::paint(QPainter *painter)
{
    if (!m_question)
        return;
    // The kind is known only through the question, so the track is made at the first paint and
    // then kept.
    const GaugesQuestion::Gauge &gauge = m_question->gauge(m_index);
    if (m_track.isNull())
        m_track = drawTrack(gauge.kind);
    painter->save();
    painter->scale(width() / gaugeWidth, height() / gaugeHeight);
    painter->drawImage(QRectF(0, 0, gaugeWidth, gaugeHeight), m_track);
    painter->setPen(QPen(markColor, 4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    if (gauge.kind == GaugesQuestion::Horizontal) {
        // Must match the formula in scoreOf(), or the needle would not show what is scored: 0
        // gives 18, 0.5 gives 150 and 1 gives 282.
        const double x = 18 + 264 * gauge.value;
        painter->drawLine(QPointF(x, 42.5), QPointF(x, 87.5));
        painter->drawLine(QPointF(x - 9, 77.5), QPointF(x, 85.5));
        painter->drawLine(QPointF(x + 9, 77.5), QPointF(x, 85.5));
    } else {
        // Also shared with scoreOf(): 0 is the top at 18, 0.5 gives 85 and 1 gives 152, so a
        // rising value moves the needle down.
        const double y = 18 + 134 * gauge.value;
        painter->drawLine(QPointF(200, y), QPointF(155, y));
        painter->drawLine(QPointF(165, y + 9), QPointF(157, y));
        painter->drawLine(QPointF(165, y - 9), QPointF(157, y));
    }
    // Active is tested first because a taken gauge is also selected.
    const double frame = gauge.active ? 8 : gauge.selected ? 4 : 2;
    painter->setPen(QPen(
        gauge.active || gauge.selected ? markColor : railColor, frame, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    // A pen straddles its outline, so the rectangle is inset by half the width: a frame of 8
    // starts at 4 and is 292 wide, which keeps the whole stroke inside.
    painter->drawRect(QRectF(frame / 2, frame / 2, gaugeWidth - frame, gaugeHeight - frame));
    painter->restore();
}

} // namespace Tests::Multitasking::FourTaskPsychometric
