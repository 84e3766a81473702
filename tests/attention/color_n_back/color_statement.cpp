/*
 * Holds one colour and paints it as an outlined rounded square, whose drawn side and reported size
 * come from the same constant.
 */
#include "tests/attention/color_n_back/color_statement.h"

#include <QPainter>

#include "core/design_feed.h"

namespace Tests::Attention::ColorNBack {

ColorStatement::ColorStatement(const QColor &color)
    : m_color(color)
{ }

QColor ColorStatement::color() const
{
    return m_color;
}

QSizeF ColorStatement::implicitSize() const
{
    return { side, side };
}

void ColorStatement::paint(QPainter *painter) const
{
    // The pen, brush and antialiasing set here must not leak into what the caller paints next.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QBrush(Core::DesignFeed::foregroundColor()), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(m_color);
    // AbsoluteSize makes the radii 10 units, not 10 percent of half the side.
    painter->drawRoundedRect(QRectF(0, 0, side, side), 10, 10, Qt::AbsoluteSize);
    painter->restore();
}

} // namespace Tests::Attention::ColorNBack
