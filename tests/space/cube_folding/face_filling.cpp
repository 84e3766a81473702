/*
 * Turns, mirrors and paints 3 × 3 dot patterns: the pattern operations pull each new dot from its
 * old position through remapped(), and paint() draws the set bits in the same row-by-row order.
 */
#include "tests/space/cube_folding/face_filling.h"

#include <QPainter>

#include "core/design_feed.h"

namespace Tests::Space::CubeFolding {

namespace {

// The pattern whose dot (row, column) is the old one at from(row, column).
template <typename From> FaceFilling::Dots remapped(FaceFilling::Dots dots, From from)
{
    FaceFilling::Dots result;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto [oldRow, oldColumn] = from(row, column);
            result[std::size_t(row * 3 + column)] = dots[std::size_t(oldRow * 3 + oldColumn)];
        }
    }
    return result;
}

} // namespace

FaceFilling::Dots FaceFilling::turned(Dots dots, bool clockwise)
{
    // The new (0, 2) reads the old (2 − 2, 0) = (0, 0), so the top left dot lands at the top
    // right.
    if (clockwise)
        return remapped(dots, [](int row, int column) { return std::pair { 2 - column, row }; });
    return remapped(dots, [](int row, int column) { return std::pair { column, 2 - row }; });
}

FaceFilling::Dots FaceFilling::mirrored(Dots dots, bool topToBottom)
{
    if (topToBottom)
        return remapped(dots, [](int row, int column) { return std::pair { 2 - row, column }; });
    return remapped(dots, [](int row, int column) { return std::pair { row, 2 - column }; });
}

void FaceFilling::paint(QPainter *painter, const QRectF &rect)
{
    const qreal width = rect.width();
    const qreal pen = 0.04 * width;
    const QColor foreground = Core::DesignFeed::foregroundColor();
    painter->setBrush(Core::DesignFeed::backgroundColor());
    painter->setPen(QPen(foreground, pen, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawRect(rect);
    // The pen is centred on the edge of rect, so half of its width lies inside and the dots start
    // after it.
    const QPointF origin = rect.topLeft() + QPointF(pen / 2, pen / 2);
    // Ten units hold three dots of two units with one-unit gaps: 1 + 2 + 1 + 2 + 1 + 2 + 1. For a
    // width of 96 the pen is 3.84 and a unit 9.216. The height is not read, so rect has to be
    // square.
    const qreal cell = (width - pen) / 10;
    painter->setBrush(foreground);
    painter->setPen(Qt::NoPen);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (dots[std::size_t(row * 3 + column)])
                painter->drawEllipse(QRectF(
                    origin.x() + (3 * column + 1) * cell, origin.y() + (3 * row + 1) * cell, 2 * cell, 2 * cell));
        }
    }
}

} // namespace Tests::Space::CubeFolding
