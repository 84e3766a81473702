/*
 * Animates a path one segment at a time and paints it with fading older segments. One animation
 * runs from 0 to 1 for the current segment; its value changes trigger repaints and its end moves
 * on to the next segment. The index of the current segment is the shared state: once it equals the
 * number of segments, the path is finished and the animation controls do nothing. Completing the
 * question jumps straight to that state, and painting then marks the vertices that count.
 */
#include "tests/space/turn_counting/statement.h"

#include <algorithm>
#include <utility>

#include <QPainter>
#include <QPainterPath>

#include "core/design_feed.h"

namespace Tests::Space::TurnCounting {

namespace {

// Starts from the first point rather than an empty rectangle at the origin, which would pull (0,
// 0) into the bounds. The list must not be empty.
QRectF boundsOf(const QList<QLineF> &segments)
{
    QRectF bounds(segments.constFirst().p1(), QSizeF(0, 0));
    for (const QLineF &segment : segments) {
        for (const QPointF &point : { segment.p1(), segment.p2() }) {
            bounds.setLeft(std::min(bounds.left(), point.x()));
            bounds.setRight(std::max(bounds.right(), point.x()));
            bounds.setTop(std::min(bounds.top(), point.y()));
            bounds.setBottom(std::max(bounds.bottom(), point.y()));
        }
    }
    return bounds;
}

QColor foreground()
{
    const QColor colour = Core::DesignFeed::foregroundColor();
    return colour.isValid() ? colour : QColor(Qt::black);
}

} // namespace

// The bounds are computed from the member, since the parameter has been moved from by then. This
// relies on m_segments being declared before m_bounds.
Statement::Statement(QList<QLineF> segments, bool leftTurns, int segmentDurationMs)
    : m_leftTurns(leftTurns)
    , m_segments(std::move(segments))
    , m_bounds(boundsOf(m_segments))
{
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setDuration(segmentDurationMs);
    m_animation.setEasingCurve(QEasingCurve::OutQuad);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this] { updateVisualItem(); });
    connect(&m_animation, &QVariantAnimation::finished, this, &Statement::nextSegment);
    connect(this, &Statement::questionCompletedChanged, this, [this](bool completed) {
        if (completed)
            showAll();
    });
}

bool Statement::turnsTheAskedWay(const QList<QLineF> &segments, qsizetype k, bool leftTurns)
{
    // Measured counter-clockwise from the new segment back to the old one, so a left turn gives
    // the large angle: going right and then up is 0 - 90, or 270, and counts as left. Needs k of
    // at least 1.
    const double angle = segments.at(k).angleTo(segments.at(k - 1));
    return leftTurns ? angle > 180 : angle < 180;
}

int Statement::turnCount(const QList<QLineF> &segments, bool leftTurns)
{
    int count = 0;
    for (qsizetype k = 1; k < segments.size(); ++k)
        count += turnsTheAskedWay(segments, k, leftTurns);
    return count;
}

void Statement::start()
{
    if (m_currentSegment < m_segments.size())
        m_animation.start();
}

void Statement::pause()
{
    if (m_currentSegment < m_segments.size())
        m_animation.pause();
}

void Statement::resume()
{
    if (m_currentSegment < m_segments.size())
        m_animation.resume();
}

QSizeF Statement::implicitSize() const
{
    return { 384, 384 };
}

void Statement::paint(QPainter *painter) const
{
    const QSizeF size(painter->device()->width(), painter->device()->height());
    // Centres the path by its bounds: one spanning 0.1 to 0.5 across has its centre at 0.3 and
    // moves right by 0.2.
    const QPointF shift = QPointF(0.5, 0.5) - m_bounds.center();
    const auto place = [&](QPointF point) {
        point += shift;
        return QPointF(point.x() * size.width(), point.y() * size.height());
    };
    const bool completed = questionCompleted();
    // After the last segment the index is one past the end, so it is capped for the loop.
    const qsizetype last = std::min(m_currentSegment, m_segments.size() - 1);
    for (qsizetype b = 0; b <= last; ++b) {
        QLineF segment = m_segments.at(b);
        // Cuts the growing segment at the animated fraction. In the finished state no b equals the
        // index, and all segments keep their full length.
        if (b == m_currentSegment)
            segment.setP2(segment.p1() + (segment.p2() - segment.p1()) * m_animation.currentValue().toDouble());
        const QLineF shown(place(segment.p1()), place(segment.p2()));
        QColor colour = foreground();
        // A segment loses 8 of its opacity for each one drawn after it: three back it has 231, and
        // from 32 back it would be invisible.
        colour.setAlpha(int(std::max<qint64>(0, 255 - 8 * qint64(m_currentSegment - b))));
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // In this mode an overlap takes the opacity of the shape just drawn, so translucent
        // strokes do not build up darker joints where segments meet.
        painter->setCompositionMode(QPainter::CompositionMode_DestinationAtop);
        painter->drawLine(shown);
        if (b > 0 && completed && turnsTheAskedWay(m_segments, b, m_leftTurns)) {
            // The design's light green, "limegreen", faint.
            const QColor mark(0x32, 0xcd, 0x32, 110);
            // The mark is translucent and must blend over the line, hence the change of mode; pen,
            // brush and mode are all set again below for the dot and the arrowhead.
            painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter->setPen(Qt::NoPen);
            painter->setBrush(mark);
            painter->drawEllipse(shown.p1(), 8, 8);
        }
        painter->setBrush(colour);
        painter->setPen(QPen(colour, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter->setCompositionMode(QPainter::CompositionMode_DestinationAtop);
        if (b == 0)
            painter->drawEllipse(shown.p1(), 4, 4);
        // The arrowhead sits on the growing segment, or on the last one when the path is finished.
        // A segment that has not begun to grow has no length, and dividing by it would give no
        // direction.
        if ((b == m_currentSegment || b == m_segments.size() - 1) && shown.length() > 0) {
            const QPointF unit = (shown.p2() - shown.p1()) / shown.length();
            const QPointF normal(unit.y(), -unit.x());
            const QPointF base = shown.p2() - unit * 8;
            painter->drawPolygon(QPolygonF({ shown.p2(), base + normal * 4, base - normal * 4 }));
        }
    }
}

const QList<QLineF> &Statement::segments() const
{
    return m_segments;
}

qsizetype Statement::currentSegment() const
{
    return m_currentSegment;
}

void Statement::nextSegment()
{
    ++m_currentSegment;
    if (m_currentSegment < m_segments.size())
        m_animation.start();
}

void Statement::showAll()
{
    // The index is set after the stop, so it ends past the last segment in any case. The explicit
    // update is needed because a stopped animation reports no further values.
    m_animation.stop();
    m_currentSegment = m_segments.size();
    updateVisualItem();
}

} // namespace Tests::Space::TurnCounting
